// La boîte de légende de la carte, dessinée par-dessus tout le reste.
#include "app/logic/Legende.h"

#include <algorithm>

#include "app/logic/CouleursCarte.h"

namespace {

constexpr int TAILLE_LEGENDE = 8;  // points
constexpr int MARGE = 8;           // pixels entre la boîte et le bord du panneau
constexpr int BORD = 6;            // pixels entre le bord de la boîte et le texte
constexpr int SURFACE_SANS_BORD = 1 << 29;

}  // namespace

std::vector<CLigneLegende> LignesLegende(bool avecGroupes)
{
    std::vector<CLigneLegende> lignes = {
        {"Quimper[29](3-2-1) : commune[d\xE9partement](familles-enfants-isol\xE9s)", COULEUR_COMMUNE},
        {"01/05/1850 Yves KERJEAN/Anne(+) : famille, (+) conjoint d\xE9" "c\xE9" "d\xE9", COULEUR_FAMILLE},
        {"  12/03/1852(EST) Marie : enfant, (EST) date estim\xE9" "e", COULEUR_ENFANT},
        {"Personne seule, sans conjoint ni parent vivant", COULEUR_ISOLE},
        {"En rouge : l'\xE9v\xE9nement affich\xE9", COULEUR_ROUGE},
        {"Nom gris : commune repli\xE9" "e (espace ou double-clic)", COULEUR_REPLIE},
    };
    if (avecGroupes)
        lignes.push_back({"+N : communes sans \xE9tiquette (survoler leur croix)", COULEUR_GROUPE_MASQUE});
    return lignes;
}

void DessinerLegende(SurfaceDessin& surface, bool avecGroupes)
{
    if (surface.Largeur() >= SURFACE_SANS_BORD || surface.Hauteur() >= SURFACE_SANS_BORD) return;
    const std::vector<CLigneLegende> lignes = LignesLegende(avecGroupes);
    int largeur = 0;
    int hauteurLigne = 0;
    for (const CLigneLegende& l : lignes) {
        const TailleTexte t = surface.MesurerTexte(l.texte, TAILLE_LEGENDE);
        largeur = std::max(largeur, t.largeur);
        hauteurLigne = std::max(hauteurLigne, t.hauteur);
    }
    const int largeurBoite = largeur + 2 * BORD;
    const int hauteurBoite = hauteurLigne * static_cast<int>(lignes.size()) + 2 * BORD;
    const int x = surface.Largeur() - MARGE - largeurBoite;
    const int y = MARGE;
    surface.Rectangle(x, y, largeurBoite, hauteurBoite, COULEUR_FOND_LEGENDE);
    int ligneY = y + BORD;
    for (const CLigneLegende& l : lignes) {
        surface.Texte(l.texte, x + BORD, ligneY, l.couleur, TAILLE_LEGENDE);
        ligneY += hauteurLigne;
    }
}
