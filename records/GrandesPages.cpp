#include "records/GrandesPages.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

// Taille d'une grande page, et part du début de chaque bloc laissée en pages
// ordinaires (ce qu'un petit fichier remplit).
constexpr std::uintptr_t GRANDE_PAGE = std::uintptr_t{2} << 20;
constexpr std::uintptr_t DEBUT_ORDINAIRE = std::uintptr_t{512} << 10;

}  // namespace

void ConseillerGrandesPages(void* debut, std::size_t taille)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    const std::uintptr_t adresse = reinterpret_cast<std::uintptr_t>(debut);
    if (taille <= DEBUT_ORDINAIRE + GRANDE_PAGE) return;
    // Seules les grandes pages entières du bloc, après son début, sont conseillées.
    const std::uintptr_t premier = (adresse + DEBUT_ORDINAIRE + GRANDE_PAGE - 1) & ~(GRANDE_PAGE - 1);
    const std::uintptr_t fin = (adresse + taille) & ~(GRANDE_PAGE - 1);
    if (fin <= premier) return;
    // Un refus (noyau sans grandes pages transparentes) ne change rien : les pages restent ordinaires.
    (void)madvise(reinterpret_cast<void*>(premier), fin - premier, MADV_HUGEPAGE);
#else
    (void)debut;
    (void)taille;
#endif
}
