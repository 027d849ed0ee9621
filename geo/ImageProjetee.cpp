/*
 * Gives a read-only view of a file's bytes, either by mapping the file with mmap or by reading it
 * whole into an owned string. Both factories point m_debut and m_taille at whichever storage holds
 * the bytes. The destructor unmaps only when m_projetee marks a mapping.
 */
#include "geo/ImageProjetee.h"

#include <cstdint>

#include "records/LectureTexte.h"

#if __has_include(<sys/mman.h>)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
// Mapping is compiled only where sys/mman.h exists; otherwise Ouvrir always reads the file whole.
#define KAVREL_PROJECTION 1
#endif

std::shared_ptr<const CImageProjetee> CImageProjetee::Copier(std::string_view octets)
{
    std::shared_ptr<CImageProjetee> image(new CImageProjetee());
    image->m_copie.assign(octets);
    image->m_debut = image->m_copie.data();
    image->m_taille = image->m_copie.size();
    return image;
}

std::shared_ptr<const CImageProjetee> CImageProjetee::Ouvrir(const std::string& chemin, std::size_t tailleMax)
{
    std::shared_ptr<CImageProjetee> image(new CImageProjetee());
#ifdef KAVREL_PROJECTION
    // O_NONBLOCK keeps open from waiting on a FIFO, which fstat then rejects.
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat etat {};
    if (::fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode) || static_cast<std::uintmax_t>(etat.st_size) > tailleMax) {
        ::close(fd);
        return nullptr;
    }
    if (etat.st_size > 0) {
        void* p = ::mmap(nullptr, static_cast<std::size_t>(etat.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (p != MAP_FAILED) {
            image->m_debut = static_cast<const char*>(p);
            image->m_taille = static_cast<std::size_t>(etat.st_size);
            image->m_projetee = true;
        }
    }
    ::close(fd);
    // An empty file is returned without mapping, since mmap rejects zero length. A failed mapping
    // falls through to the full read.
    if (image->m_projetee || etat.st_size == 0) return image;
#endif
    if (!LireFichierEntier(chemin, image->m_copie) || image->m_copie.size() > tailleMax) return nullptr;
    image->m_debut = image->m_copie.data();
    image->m_taille = image->m_copie.size();
    return image;
}

CImageProjetee::~CImageProjetee()
{
#ifdef KAVREL_PROJECTION
    if (m_projetee) ::munmap(const_cast<char*>(m_debut), m_taille);
#endif
}
