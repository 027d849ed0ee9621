/*
 * Builds the caption strip shown at the bottom of each film frame and paints it over the image.
 * TextesBandeau assembles the three lines of text from the event display and the map's population.
 * HauteurBandeau sizes the strip from the frame height. DessinerBandeau fills the strip, draws a
 * one-pixel rule along its top edge, then writes the title on the first line, the place on the
 * left of the second line and the population right-aligned on that same line, with every size
 * derived from the strip height.
 */
#include "film/BandeauFilm.h"

#include <algorithm>

#include "app/logic/Lecture.h"
#include "film/SurfaceImage.h"

namespace {

// Blanc crème à peine transparent : la carte se devine dessous.
constexpr Couleur COULEUR_BANDEAU{250, 247, 240, 230};
constexpr Couleur COULEUR_TRAIT{120, 110, 100, 255};
constexpr Couleur COULEUR_TITRE{40, 30, 25, 255};
constexpr Couleur COULEUR_LIEU{90, 70, 60, 255};

}  // namespace

CTextesBandeau TextesBandeau(const CAffichageEvenement& affichage, int population)
{
    CTextesBandeau textes;
    textes.titre = affichage.date;
    // With an empty description the title is the date alone, without a separator.
    if (!affichage.description.empty()) {
        textes.titre += " \x97 ";  // tiret cadratin
        textes.titre += affichage.description;
    }
    textes.lieu = affichage.lieu;
    textes.population = "Population : " + std::to_string(population);
    return textes;
}

int HauteurBandeau(int hauteurImage)
{
    // One ninth of the frame height, never below 36 pixels: a 720-pixel frame gets 80, and any
    // frame under 333 pixels gets the 36-pixel floor.
    return std::max(36, hauteurImage / 9);
}

void DessinerBandeau(SurfaceImage& surface, const CTextesBandeau& textes)
{
    const int h = surface.Hauteur();
    const int w = surface.Largeur();
    const int hb = HauteurBandeau(h);
    const int haut = h - hb;
    surface.Remplir(0, haut, w, hb, COULEUR_BANDEAU);
    surface.Remplir(0, haut, w, 1, COULEUR_TRAIT);
    // Tailles en points proportionnelles à la hauteur du bandeau (80 pixels
    // pour une image de 720 : 16 et 12 points).
    const int tailleTitre = std::max(6, hb / 5);
    const int tailleLieu = std::max(5, hb * 3 / 20);
    // For an 80-pixel strip this gives a margin of 10 pixels.
    const int marge = std::max(4, hb / 8);
    surface.Texte(textes.titre, marge, haut + marge, COULEUR_TITRE, tailleTitre);
    // The second line starts half-way down the strip, plus half a margin: for an 80-pixel strip,
    // 45 pixels below its top.
    const int ligne2 = haut + hb / 2 + marge / 2;
    surface.Texte(textes.lieu, marge, ligne2, COULEUR_LIEU, tailleLieu);
    // The measured width places the population text so that it ends one margin before the right
    // edge.
    const int largeurPopulation = surface.MesurerTexte(textes.population, tailleLieu).largeur;
    surface.Texte(textes.population, w - marge - largeurPopulation, ligne2, COULEUR_TITRE, tailleLieu);
}
