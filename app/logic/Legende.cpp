// La boîte de légende de la carte, dessinée par-dessus tout le reste.
#include "app/logic/Legende.h"

#include <algorithm>

#include "app/logic/CouleursCarte.h"

namespace {

constexpr int TAILLE_LEGENDE = 8;  // points
constexpr int MARGE = 8;           // pixels entre la boîte et le bord du panneau
constexpr int BORD = 6;            // pixels entre le bord de la boîte et le texte
// A width or height at or above this marks a surface without edges; PlacerLegende then returns
// zero lines.
constexpr int SURFACE_SANS_BORD = 1 << 29;

}  // namespace

// Order matters: PlacerLegende drops lines from the end, so the first two are always kept if the
// box fits, and the optional groups line, added last, is the first to go.
std::vector<CLigneLegende> LignesLegende(bool avecGroupes, bool datesEnFrancais)
{
    std::vector<CLigneLegende> lignes = {
        {"Quimper[29](3-2-1) : commune[d\xE9partement](familles-enfants-isol\xE9s)", COULEUR_COMMUNE},
        {"01/05/1850 Yves KERJEAN/Anne(+) : famille, (+) conjoint d\xE9" "c\xE9" "d\xE9", COULEUR_FAMILLE},
        {datesEnFrancais ? "  v. 1852 (est.) Marie : enfant ; v. : vers, (est.) : date estim\xE9" "e"
                         : "  12/03/1852(EST) Marie : enfant, (EST) date estim\xE9" "e",
         COULEUR_ENFANT},
        {"Personne seule, sans conjoint ni parent vivant", COULEUR_ISOLE},
        {"En rouge : l'\xE9v\xE9nement affich\xE9", COULEUR_ROUGE},
        {"Nom gris : commune repli\xE9" "e (espace ou double-clic)", COULEUR_REPLIE},
    };
    if (avecGroupes)
        lignes.push_back({"+N : communes sans \xE9tiquette (survoler leur croix)", COULEUR_GROUPE_MASQUE});
    return lignes;
}

namespace {

struct CMesureLegende {
    int largeur = 0, hauteurLigne = 0;
};

// The box is as wide as the widest of the first nb lines, and every line gets the height of the
// tallest one.
CMesureLegende Mesurer(const SurfaceDessin& surface, const std::vector<CLigneLegende>& lignes, int nb, int taille)
{
    CMesureLegende m;
    for (int k = 0; k < nb; ++k) {
        const TailleTexte t = surface.MesurerTexte(lignes[k].texte, taille);
        m.largeur = std::max(m.largeur, t.largeur);
        m.hauteurLigne = std::max(m.hauteurLigne, t.hauteur);
    }
    return m;
}

// Un point tombe-t-il sous la boîte (avec une marge pour la croix et le repère) ?
bool Cache(const CPlaceLegende& p, const std::vector<CPointEvite>& points)
{
    // With GARDE at 12, a point within 12 pixels of any side of the box counts as hidden.
    constexpr int GARDE = 12;  // pixels
    for (const CPointEvite& q : points)
        if (q.x >= p.x - GARDE && q.x <= p.x + p.largeur + GARDE && q.y >= p.y - GARDE &&
            q.y <= p.y + p.hauteur + GARDE)
            return true;
    return false;
}

}  // namespace

CPlaceLegende PlacerLegende(const SurfaceDessin& surface, const std::vector<CLigneLegende>& lignes,
                            const std::vector<CPointEvite>& aEviter, int margeBas)
{
    CPlaceLegende place;
    const int L = surface.Largeur();
    // An unbounded surface has no corner, so the place stays at zero lines and DessinerLegende
    // draws nothing.
    if (L >= SURFACE_SANS_BORD || surface.Hauteur() >= SURFACE_SANS_BORD) return place;
    // La hauteur de la carte visible, au-dessus du bandeau.
    const int H = surface.Hauteur() - std::max(0, margeBas);
    if (L <= 0 || H <= 0) return place;
    // For example, an 800×600 map gives 120000, so a 292×84 box (24528) passes.
    const double quart = static_cast<double>(L) * H / 4;
    // Au moins les deux premières lignes (le texte des communes et des
    // familles), sinon rien.
    for (int taille = TAILLE_LEGENDE; taille >= TAILLE_LEGENDE - 1 && place.nbLignes == 0; --taille) {
        // At 8 points only the full set is tried: if it fails, the next pass hits the break. At 7
        // points nb falls from all lines down to 2.
        for (int nb = static_cast<int>(lignes.size()); nb >= 2; --nb) {
            const CMesureLegende m = Mesurer(surface, lignes, nb, taille);
            const int largeur = m.largeur + 2 * BORD, hauteur = m.hauteurLigne * nb + 2 * BORD;
            const bool dernierEssai = taille == TAILLE_LEGENDE - 1;
            // À 8 points, toutes les lignes ou rien : la police rapetisse d'abord.
            if (!dernierEssai && nb < static_cast<int>(lignes.size())) break;
            // The area must stay strictly under a quarter, and MARGE must fit on both sides in
            // each direction.
            if (static_cast<double>(largeur) * hauteur >= quart || largeur + 2 * MARGE > L ||
                hauteur + 2 * MARGE > H)
                continue;
            place = {0, 0, largeur, hauteur, taille, m.hauteurLigne, nb};
            break;
        }
    }
    if (place.nbLignes == 0) return place;
    // bas is measured from H, not from the surface height, so a bottom corner stays above the
    // band.
    const int droite = L - MARGE - place.largeur, bas = H - MARGE - place.hauteur;
    const int coins[4][2] = {{droite, MARGE}, {MARGE, MARGE}, {droite, bas}, {MARGE, bas}};
    for (const auto& coin : coins) {
        place.x = coin[0];
        place.y = coin[1];
        if (!Cache(place, aEviter)) return place;
    }
    // If every corner hides a point, the legend goes back to the top-right corner.
    place.x = droite;
    place.y = MARGE;
    return place;
}

void DessinerLegende(SurfaceDessin& surface, bool avecGroupes, const std::vector<CPointEvite>& aEviter,
                     bool datesEnFrancais, int margeBas)
{
    const std::vector<CLigneLegende> lignes = LignesLegende(avecGroupes, datesEnFrancais);
    const CPlaceLegende p = PlacerLegende(surface, lignes, aEviter, margeBas);
    if (p.nbLignes == 0) return;
    surface.Rectangle(p.x, p.y, p.largeur, p.hauteur, COULEUR_FOND_LEGENDE);
    // The text starts BORD pixels inside the box, and each line moves down by the shared line
    // height.
    int ligneY = p.y + BORD;
    for (int k = 0; k < p.nbLignes; ++k) {
        surface.Texte(lignes[k].texte, p.x + BORD, ligneY, lignes[k].couleur, p.taille);
        ligneY += p.hauteurLigne;
    }
}
