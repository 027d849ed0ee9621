#pragma once
// L'encodage d'une image du film sur un second fil, pendant que la suivante
// se dessine : la conversion des couleurs et l'encodeur prennent à peu près
// autant de temps que le dessin, et les deux se font alors ensemble.
//
// Les images arrivent à l'encodeur dans l'ordre où elles sont données, avec
// leurs pixels tels qu'ils étaient au moment de les donner : le film écrit est
// le même qu'avec un seul fil.
#include <condition_variable>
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

    explicit CEncodageParallele(Ajout ajouter);
    // Attend la fin de l'image en cours (l'encodeur peut être fermé ensuite).
    ~CEncodageParallele();
    CEncodageParallele(const CEncodageParallele&) = delete;
    CEncodageParallele& operator=(const CEncodageParallele&) = delete;

    // Copie les hauteur lignes de pas octets et les confie au second fil, après
    // avoir attendu la fin de l'image précédente. Rend l'erreur d'une image
    // précédente s'il y en a eu une : plus rien n'est alors encodé.
    std::string Ajouter(const std::uint8_t* pixels, int pas, int hauteur, int nbImages);
    // Attend la fin de la dernière image ; rend la première erreur.
    std::string Terminer();

private:
    void Boucle();
    // Verrou tenu : attend que le second fil soit libre.
    void AttendreLibre(std::unique_lock<std::mutex>& verrou);

    Ajout m_ajouter;
    std::mutex m_verrou;
    std::condition_variable m_signal;
    std::vector<std::uint8_t> m_pixels;
    int m_pas = 0;
    int m_nbImages = 0;
    bool m_aFaire = false;
    bool m_fin = false;
    std::string m_erreur;
    std::thread m_fil;  // dernier membre : démarré quand tout le reste existe
};
