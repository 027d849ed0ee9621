#pragma once
// L'encodage des images du film sur un second fil, pendant que les suivantes
// se dessinent : la conversion des couleurs et l'encodeur prennent à peu près
// autant de temps que le dessin, et les deux se font alors ensemble.
//
// Les images attendent dans une file de quelques places : une image qui se
// dessine vite (la caméra au repos, le fond recopié) mais s'encode lentement
// (une image clé) laisse de l'avance au dessin pour les images de la caméra
// en mouvement, lentes à dessiner et vite encodées.
//
// Les images arrivent à l'encodeur dans l'ordre où elles sont données, avec
// leurs pixels tels qu'ils étaient au moment de les donner : le film écrit est
// le même qu'avec un seul fil.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class CEncodageParallele {
public:
    // ajouter(pixels, pas, nbImages) encode une image répétée nbImages fois et
    // rend un message d'erreur, vide si tout va bien.
    using Ajout = std::function<std::string(const std::uint8_t*, int, int)>;

    // Au plus ce nombre d'octets d'images en attente, et au moins deux
    // places : une qui s'encode, une qui se remplit.
    static constexpr std::size_t OCTETS_EN_ATTENTE = 32u << 20;
    static constexpr std::size_t PLACES_MAX = 8;

    explicit CEncodageParallele(Ajout ajouter);
    // Attend la fin des images données (l'encodeur peut être fermé ensuite).
    ~CEncodageParallele();
    CEncodageParallele(const CEncodageParallele&) = delete;
    CEncodageParallele& operator=(const CEncodageParallele&) = delete;

    // Copie les hauteur lignes de pas octets dans une place libre de la file,
    // après en avoir attendu une, et les confie au second fil. Rend l'erreur
    // d'une image précédente si elle est déjà connue : plus rien n'est alors
    // encodé, ni les images qui attendaient derrière elle.
    std::string Ajouter(const std::uint8_t* pixels, int pas, int hauteur, int nbImages);
    // Attend la fin de la dernière image ; rend la première erreur.
    std::string Terminer();

private:
    struct CImage {
        std::vector<std::uint8_t> pixels;
        int pas = 0;
        int nbImages = 0;
    };

    void Boucle();

    Ajout m_ajouter;
    std::mutex m_verrou;
    std::condition_variable m_signal;
    // File circulaire : m_nbEnAttente images à partir de m_premiere (celle
    // qui s'encode en compte).
    std::vector<CImage> m_images;
    std::size_t m_premiere = 0;
    std::size_t m_nbEnAttente = 0;
    bool m_fin = false;
    std::string m_erreur;
    std::thread m_fil;  // dernier membre : démarré quand tout le reste existe
};
