#include "film/EncodageParallele.h"

#include <cstring>
#include <utility>

CEncodageParallele::CEncodageParallele(Ajout ajouter)
    : m_ajouter(std::move(ajouter)), m_fil([this] { Boucle(); })
{
}

CEncodageParallele::~CEncodageParallele()
{
    {
        std::unique_lock<std::mutex> verrou(m_verrou);
        AttendreLibre(verrou);
        m_fin = true;
    }
    m_signal.notify_all();
    m_fil.join();
}

void CEncodageParallele::AttendreLibre(std::unique_lock<std::mutex>& verrou)
{
    m_signal.wait(verrou, [this] { return !m_aFaire; });
}

std::string CEncodageParallele::Ajouter(const std::uint8_t* pixels, int pas, int hauteur, int nbImages)
{
    {
        std::unique_lock<std::mutex> verrou(m_verrou);
        AttendreLibre(verrou);
        if (!m_erreur.empty()) return m_erreur;
        const std::size_t taille = static_cast<std::size_t>(pas) * static_cast<std::size_t>(hauteur);
        m_pixels.resize(taille);
        if (taille > 0) std::memcpy(m_pixels.data(), pixels, taille);
        m_pas = pas;
        m_nbImages = nbImages;
        m_aFaire = true;
    }
    m_signal.notify_all();
    return {};
}

std::string CEncodageParallele::Terminer()
{
    std::unique_lock<std::mutex> verrou(m_verrou);
    AttendreLibre(verrou);
    return m_erreur;
}

void CEncodageParallele::Boucle()
{
    std::unique_lock<std::mutex> verrou(m_verrou);
    for (;;) {
        m_signal.wait(verrou, [this] { return m_aFaire || m_fin; });
        if (!m_aFaire) return;
        // Les pixels ne bougent pas tant que m_aFaire est vrai : l'encodage
        // se fait hors du verrou, pendant que l'image suivante se dessine.
        verrou.unlock();
        std::string erreur = m_ajouter(m_pixels.data(), m_pas, m_nbImages);
        verrou.lock();
        if (m_erreur.empty()) m_erreur = std::move(erreur);
        m_aFaire = false;
        m_signal.notify_all();
    }
}
