// Les pictogrammes ▶ et ⏸ du bouton de lecture, calculés point par point :
// chaque pixel est couvert en partie (bords adoucis), sans dépendre des
// polices ni du thème d'icônes installés.
#include "app/wx/IconesLecture.h"

#include <algorithm>
#include <functional>

#include <wx/image.h>

namespace {

// Points d'échantillonnage par côté de pixel pour adoucir les bords.
constexpr int ECHANTILLONS = 4;

// Le pictogramme dont « dedans » dit, en coordonnées de 0 à 1 dans le carré,
// les points couverts.
wxBitmap Pictogramme(int cote, const wxColour& couleur, const std::function<bool(double, double)>& dedans)
{
    cote = std::max(cote, 4);
    wxImage image(cote, cote);
    image.SetAlpha();
    for (int y = 0; y < cote; ++y)
        for (int x = 0; x < cote; ++x) {
            int couverts = 0;
            for (int j = 0; j < ECHANTILLONS; ++j)
                for (int i = 0; i < ECHANTILLONS; ++i)
                    if (dedans((x + (i + 0.5) / ECHANTILLONS) / cote, (y + (j + 0.5) / ECHANTILLONS) / cote))
                        ++couverts;
            image.SetRGB(x, y, couleur.Red(), couleur.Green(), couleur.Blue());
            image.SetAlpha(x, y, static_cast<unsigned char>(couverts * 255 / (ECHANTILLONS * ECHANTILLONS)));
        }
    return wxBitmap(image);
}

}  // namespace

wxBitmap IconeLecture(int cote, const wxColour& couleur)
{
    // Triangle pointe à droite : base verticale de 0,2 à 0,8 de haut, à
    // 0,22 du bord gauche ; pointe à 0,82, à mi-hauteur.
    return Pictogramme(cote, couleur, [](double x, double y) {
        if (x < 0.22 || x > 0.82) return false;
        const double demiHauteur = 0.3 * (0.82 - x) / 0.6;
        return y >= 0.5 - demiHauteur && y <= 0.5 + demiHauteur;
    });
}

wxBitmap IconePause(int cote, const wxColour& couleur)
{
    // Deux barres verticales de 0,2 de large, séparées de 0,16.
    return Pictogramme(cote, couleur, [](double x, double y) {
        if (y < 0.2 || y > 0.8) return false;
        return (x >= 0.22 && x <= 0.42) || (x >= 0.58 && x <= 0.78);
    });
}
