// Transcodage vers UTF-8 par iconv.
#include "gedcom/TranscodageIconv.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>

namespace {

constexpr char REMPLACEMENT[] = "\xEF\xBF\xBD";  // U+FFFD en UTF-8

}  // namespace

bool TranscrireVersUtf8(std::string_view texte, const char* jeu, std::string& sortie)
{
    sortie.clear();
    iconv_t cd = iconv_open("UTF-8", jeu);
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    // Au plus trois octets UTF-8 par octet d'un jeu à un octet : la place est
    // réservée une fois (elle grandit pour un jeu à plusieurs octets).
    sortie.resize(texte.size() * 3 + 16);
    char* entree = const_cast<char*>(texte.data());
    std::size_t resteEntree = texte.size();
    char* ecrit = sortie.data();
    std::size_t resteSortie = sortie.size();
    while (resteEntree > 0) {
        if (iconv(cd, &entree, &resteEntree, &ecrit, &resteSortie) != static_cast<std::size_t>(-1)) break;
        if (errno == E2BIG) {
            const std::size_t dejaEcrit = static_cast<std::size_t>(ecrit - sortie.data());
            sortie.resize(sortie.size() * 2);
            ecrit = sortie.data() + dejaEcrit;
            resteSortie = sortie.size() - dejaEcrit;
            continue;
        }
        // Suite interdite (EILSEQ) ou tronquée en fin de texte (EINVAL).
        const std::size_t saut = errno == EINVAL ? resteEntree : 1;
        if (resteSortie < sizeof REMPLACEMENT) {
            const std::size_t dejaEcrit = static_cast<std::size_t>(ecrit - sortie.data());
            sortie.resize(sortie.size() + 64);
            ecrit = sortie.data() + dejaEcrit;
            resteSortie = sortie.size() - dejaEcrit;
        }
        std::memcpy(ecrit, REMPLACEMENT, 3);
        ecrit += 3;
        resteSortie -= 3;
        entree += saut;
        resteEntree -= saut;
    }
    sortie.resize(static_cast<std::size_t>(ecrit - sortie.data()));
    iconv_close(cd);
    return true;
}
