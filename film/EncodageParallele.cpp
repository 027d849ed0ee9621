#include "film/EncodageParallele.h"

#include <algorithm>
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
        m_signal.wait(verrou, [this] { return m_nbEnAttente == 0; });
        m_fin = true;
    }
    m_signal.notify_all();
    m_fil.join();
}

std::string CEncodageParallele::Ajouter(const std::uint8_t* pixels, int pas, int hauteur, int nbImages)
{
    const std::size_t taille = static_cast<std::size_t>(pas) * static_cast<std::size_t>(hauteur);
    CImage* place = nullptr;
    {
        std::unique_lock<std::mutex> verrou(m_verrou);
        if (m_images.empty()) {
            const std::size_t places = std::clamp<std::size_t>(OCTETS_EN_ATTENTE / std::max<std::size_t>(taille, 1), 2,
                                                               PLACES_MAX);
            m_images.resize(places);
        }
        m_signal.wait(verrou, [this] { return m_nbEnAttente < m_images.size() || !m_erreur.empty(); });
        if (!m_erreur.empty()) return m_erreur;
        place = &m_images[(m_premiere + m_nbEnAttente) % m_images.size()];
    }
    // La place est hors de la file : le second fil n'y touche pas pendant la copie.
    place->pixels.resize(taille);
    if (taille > 0) std::memcpy(place->pixels.data(), pixels, taille);
    place->pas = pas;
    place->nbImages = nbImages;
    {
        std::lock_guard<std::mutex> verrou(m_verrou);
        // Une erreur pendant la copie : la file a été vidée, cette image
        // n'y entre pas.
        if (!m_erreur.empty()) return m_erreur;
        ++m_nbEnAttente;
    }
    m_signal.notify_all();
    return {};
}

std::string CEncodageParallele::Terminer()
{
    std::unique_lock<std::mutex> verrou(m_verrou);
    m_signal.wait(verrou, [this] { return m_nbEnAttente == 0; });
    return m_erreur;
}

void CEncodageParallele::Boucle()
{
    std::unique_lock<std::mutex> verrou(m_verrou);
    for (;;) {
        m_signal.wait(verrou, [this] { return m_nbEnAttente > 0 || m_fin; });
        if (m_nbEnAttente == 0) return;
        // L'image en tête ne bouge pas tant qu'elle est comptée dans la file :
        // l'encodage se fait hors du verrou, pendant que les suivantes se dessinent.
        const CImage& image = m_images[m_premiere];
        verrou.unlock();
        std::string erreur = m_ajouter(image.pixels.data(), image.pas, image.nbImages);
        verrou.lock();
        if (!erreur.empty()) {
            if (m_erreur.empty()) m_erreur = std::move(erreur);
            // Rien n'est encodé après une erreur, pas même ce qui attendait.
            m_nbEnAttente = 0;
        } else {
            m_premiere = (m_premiere + 1) % m_images.size();
            --m_nbEnAttente;
        }
        m_signal.notify_all();
    }
}
