// Barre d'échelle de la carte.
#include "app/logic/EchelleCarte.h"

#include <algorithm>
#include <cmath>

#include "app/logic/CouleursCarte.h"

namespace {

constexpr int TAILLE_TEXTE = 8;    // points
constexpr int MARGE = 8;           // pixels entre la boîte et le bord du panneau
constexpr int BORD = 5;            // pixels entre le bord de la boîte et son contenu
constexpr int HAUTEUR_TAQUET = 6;  // pixels des traits aux bouts de la barre
constexpr int EPAISSEUR = 2;       // pixels de la barre
constexpr int GARDE = 12;          // pixels autour d'un point à éviter
// A surface that reports a width or height this large is treated as having no edges, and no bar is
// placed on it.
constexpr int SURFACE_SANS_BORD = 1 << 29;

bool Chevauche(int ax, int ay, int al, int ah, int bx, int by, int bl, int bh)
{
    // Boxes are half-open, so two boxes that only share an edge do not overlap.
    return ax < bx + bl && bx < ax + al && ay < by + bh && by < ay + ah;
}

bool Libre(const CPlaceEchelle& p, const std::vector<CPointEvite>& points, const CPlaceLegende& legende)
{
    // A point is in the way when it falls inside the box widened by GARDE on every side, edges
    // included. The legend only counts when it has lines.
    for (const CPointEvite& q : points)
        if (q.x >= p.x - GARDE && q.x <= p.x + p.largeur + GARDE && q.y >= p.y - GARDE && q.y <= p.y + p.hauteur + GARDE)
            return false;
    return legende.nbLignes == 0 ||
           !Chevauche(p.x, p.y, p.largeur, p.hauteur, legende.x, legende.y, legende.largeur, legende.hauteur);
}

}  // namespace

int LongueurEchelleKm(double zoom, double pixelsMax)
{
    // The negated comparisons also reject NaN. An infinite zoom is rejected as well.
    if (!(zoom > 0) || !(pixelsMax > 0) || !std::isfinite(zoom)) return 0;
    const double kmMax = pixelsMax / zoom;
    if (kmMax < 1) return 0;
    // Example: zoom 0.5 px/km and pixelsMax 200 give kmMax 400 and puissance 100. 5 × 100 is too
    // long and 2 × 100 fits, so the result is 200 km. The 1e-9 tolerance keeps an exact round
    // kmMax such as 50 from losing to rounding in log10 and pow.
    double puissance = std::pow(10.0, std::floor(std::log10(kmMax)));
    for (;;) {
        for (const int f : {5, 2, 1})
            if (f * puissance <= kmMax * (1 + 1e-9)) return static_cast<int>(std::lround(f * puissance));
        puissance /= 10;
    }
}

std::string TexteEchelle(int km)
{
    std::string chiffres = std::to_string(km);
    // Les milliers séparés par une espace insécable, à la française.
    for (int i = static_cast<int>(chiffres.size()) - 3; i > 0; i -= 3) chiffres.insert(static_cast<std::size_t>(i), "\xA0");
    return chiffres + " km";
}

CPlaceEchelle PlacerEchelle(const SurfaceDessin& surface, double zoom, const std::vector<CPointEvite>& aEviter,
                            const CPlaceLegende& legende, int margeBas)
{
    CPlaceEchelle place;
    // The film banner height is taken off H, so the bottom corners sit above it.
    const int L = surface.Largeur(), H = surface.Hauteur() - std::max(0, margeBas);
    if (L >= SURFACE_SANS_BORD || H >= SURFACE_SANS_BORD || L <= 0 || H <= 0) return place;
    place.km = LongueurEchelleKm(zoom, std::min<double>(LONGUEUR_ECHELLE_MAX, L / 4.0));
    if (place.km == 0) return place;
    // The bar in pixels: 200 km at 0.5 px/km is 100 px.
    place.longueur = static_cast<int>(std::lround(place.km * zoom));
    place.texte = TexteEchelle(place.km);
    const TailleTexte t = surface.MesurerTexte(place.texte, TAILLE_TEXTE);
    // The box is as wide as the wider of the bar and the text, plus BORD on each side.
    place.largeur = std::max(place.longueur, t.largeur) + 2 * BORD;
    place.hauteur = t.hauteur + HAUTEUR_TAQUET + 2 * BORD;
    // When the box and its margins do not fit, place keeps km and texte but stays invisible.
    if (place.largeur + 2 * MARGE > L || place.hauteur + 2 * MARGE > H) return place;
    const int droite = L - MARGE - place.largeur, bas = H - MARGE - place.hauteur;
    const int coins[4][2] = {{MARGE, bas}, {droite, bas}, {MARGE, MARGE}, {droite, MARGE}};
    for (const auto& coin : coins) {
        place.x = coin[0];
        place.y = coin[1];
        if (Libre(place, aEviter, legende)) {
            place.visible = true;
            return place;
        }
    }
    // Aucun coin libre : la barre ne cache rien plutôt que de cacher l'événement.
    return place;
}

void DessinerEchelle(SurfaceDessin& surface, const CPlaceEchelle& p)
{
    if (!p.visible) return;
    surface.Rectangle(p.x, p.y, p.largeur, p.hauteur, COULEUR_FOND_LEGENDE, false);
    const int x0 = p.x + BORD, x1 = x0 + p.longueur;
    // The text is measured again with the same size as in PlacerEchelle, so the bar falls where
    // the box height left room for it.
    const TailleTexte t = surface.MesurerTexte(p.texte, TAILLE_TEXTE);
    surface.Texte(p.texte, x0, p.y + BORD, COULEUR_TEXTE_LEGENDE, TAILLE_TEXTE);
    // The bar lies under the text. The two end ticks rise HAUTEUR_TAQUET pixels from it.
    const int yBarre = p.y + BORD + t.hauteur + HAUTEUR_TAQUET - 1;
    surface.Ligne(x0, yBarre, x1, yBarre, COULEUR_TEXTE_LEGENDE, EPAISSEUR);
    surface.Ligne(x0, yBarre - HAUTEUR_TAQUET, x0, yBarre, COULEUR_TEXTE_LEGENDE, 1);
    surface.Ligne(x1, yBarre - HAUTEUR_TAQUET, x1, yBarre, COULEUR_TEXTE_LEGENDE, 1);
}
