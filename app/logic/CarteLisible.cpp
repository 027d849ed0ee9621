// Les communes de la carte lisible : mesure, placement et dessin.
#include "app/logic/CarteLisible.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/logic/CouleursCarte.h"
#include "app/logic/PlacementEtiquettes.h"
#include "records/Tronquer.h"

namespace {

constexpr int TAILLE_ETIQUETTE = 8;  // points, étiquettes des enregistrements
constexpr int DEMI_CROIX = 3;        // pixels
constexpr int EPAISSEUR_CROIX = 2;   // pixels
constexpr int BORD_SURVOL = 3;       // pixels autour de l'étiquette survolée
constexpr int BORD_HALO = 1;         // pixels de halo autour d'une étiquette placée

// La croix d'une commune ; celle d'une commune sans étiquette est plus fine.
void Croix(SurfaceDessin& surface, double x, double y, int epaisseur)
{
    const int px = Tronquer(x);
    const int py = Tronquer(y);
    surface.Ligne(Tronquer(x - DEMI_CROIX), py, Tronquer(x + DEMI_CROIX), py, COULEUR_ROUGE, epaisseur);
    surface.Ligne(px, Tronquer(y - DEMI_CROIX), px, Tronquer(y + DEMI_CROIX), COULEUR_ROUGE, epaisseur);
}

// Étendue du nom et de l'étiquette complète d'une commune.
struct CEtendue {
    TailleTexte nom;
    int largeur = 0;
    int hauteur = 0;
};

CEtendue Mesurer(const SurfaceDessin& surface, const CCommuneLisible& c, const std::vector<CLigneLisible>& lignes,
                 int hauteurLigne)
{
    CEtendue e;
    e.nom = surface.MesurerTexte(c.nom, c.taille);
    e.largeur = e.nom.largeur;
    e.hauteur = e.nom.hauteur + c.nbLignes * hauteurLigne;
    for (int k = 0; k < c.nbLignes; ++k)
        e.largeur = std::max(e.largeur, surface.MesurerTexte(lignes[c.premiereLigne + k].texte, TAILLE_ETIQUETTE).largeur);
    return e;
}

void Ecrire(SurfaceDessin& surface, const CCommuneLisible& c, const std::vector<CLigneLisible>& lignes,
            const CRectangle& r, int hauteurNom, int hauteurLigne, bool complete)
{
    surface.Rectangle(r.x - BORD_HALO, r.y - BORD_HALO, r.largeur + 2 * BORD_HALO, r.hauteur + 2 * BORD_HALO,
                      COULEUR_VOILE_ETIQUETTE, false);
    surface.Texte(c.nom, r.x, r.y, c.couleur, c.taille);
    if (!complete) return;
    int y = r.y + hauteurNom;
    for (int k = 0; k < c.nbLignes; ++k, y += hauteurLigne) {
        const CLigneLisible& l = lignes[c.premiereLigne + k];
        surface.Texte(l.texte, r.x, y, l.couleur, TAILLE_ETIQUETTE);
    }
}

// Un anneau autour du point de la commune de l'événement affiché : il se
// voit parmi les croix, à toute densité.
void Anneau(SurfaceDessin& surface, double x, double y)
{
    constexpr int RAYON = 9, SEGMENTS = 20, EPAISSEUR = 3;
    constexpr double PI = 3.14159265358979323846;
    for (int k = 0; k < SEGMENTS; ++k) {
        const double a = 2 * PI * k / SEGMENTS, b = 2 * PI * (k + 1) / SEGMENTS;
        surface.Ligne(Tronquer(x + RAYON * std::cos(a)), Tronquer(y + RAYON * std::sin(a)),
                      Tronquer(x + RAYON * std::cos(b)), Tronquer(y + RAYON * std::sin(b)), COULEUR_ROUGE, EPAISSEUR);
    }
}

}  // namespace

std::vector<CLigneLisible> LignesAuBudget(const CLigneLisible* lignes, int nb, int budget)
{
    if (nb <= budget || budget < 1) return {lignes, lignes + std::max(0, nb)};
    std::vector<int> ordre(nb);
    for (int k = 0; k < nb; ++k) ordre[k] = k;
    // L'événement affiché d'abord, puis du plus récent au plus ancien.
    std::stable_sort(ordre.begin(), ordre.end(), [&](int a, int b) {
        const bool ra = lignes[a].couleur == COULEUR_ROUGE, rb = lignes[b].couleur == COULEUR_ROUGE;
        if (ra != rb) return ra;
        return lignes[a].date > lignes[b].date;
    });
    int gardees = budget - 1;
    while (gardees < nb && lignes[ordre[gardees]].couleur == COULEUR_ROUGE) ++gardees;
    std::vector<bool> garder(nb, false);
    for (int k = 0; k < gardees; ++k) garder[ordre[k]] = true;
    std::vector<CLigneLisible> r;
    for (int k = 0; k < nb; ++k)
        if (garder[k]) r.push_back(lignes[k]);
    if (gardees < nb) {
        CLigneLisible autres;
        autres.commune = lignes[0].commune;
        autres.texte = "\x85 et " + std::to_string(nb - gardees) + (nb - gardees > 1 ? " autres" : " autre");
        autres.couleur = COULEUR_GROUPE_MASQUE;
        r.push_back(autres);
    }
    return r;
}

void DessinerCommunesLisibles(SurfaceDessin& surface, const std::vector<CCommuneLisible>& communes,
                              const std::vector<CLigneLisible>& lignes, const TerreSous& surTerre)
{
    const int hauteurLigne = surface.MesurerTexte("Ag", TAILLE_ETIQUETTE).hauteur;
    const TailleTexte tailleGroupe = surface.MesurerTexte("+999", TAILLE_GROUPE_MASQUE);

    std::vector<CEtendue> etendues;
    etendues.reserve(communes.size());
    std::vector<CEtiquetteAPlacer> aPlacer;
    std::vector<int> placees;  // indice dans communes de chaque entrée de aPlacer
    aPlacer.reserve(communes.size());
    placees.reserve(communes.size());
    for (std::size_t i = 0; i < communes.size(); ++i) {
        const CCommuneLisible& c = communes[i];
        etendues.push_back(Mesurer(surface, c, lignes, hauteurLigne));
        // La commune survolée est écrite à part, par-dessus : elle ne prend
        // la place de personne et n'est comptée dans aucun « +N ».
        if (c.survol) continue;
        const CEtendue& e = etendues.back();
        CEtiquetteAPlacer p;
        p.x = c.x;
        p.y = c.y;
        p.largeur = e.largeur;
        p.hauteur = e.hauteur;
        p.largeurNom = e.nom.largeur;
        p.hauteurNom = e.nom.hauteur;
        p.priorite = c.priorite;
        aPlacer.push_back(p);
        placees.push_back(static_cast<int>(i));
    }
    const CResultatPlacement placement =
        PlacerEtiquettes(aPlacer, surface.Largeur(), surface.Hauteur(), tailleGroupe.largeur, tailleGroupe.hauteur,
                         surTerre);

    // Les croix d'abord, les étiquettes par-dessus.
    std::vector<bool> etiquetee(communes.size(), false);
    for (std::size_t k = 0; k < placees.size(); ++k)
        etiquetee[placees[k]] = placement.etiquettes[k].etat != EtatEtiquette::Masquee;
    for (std::size_t i = 0; i < communes.size(); ++i)
        Croix(surface, communes[i].x, communes[i].y, etiquetee[i] || communes[i].survol ? EPAISSEUR_CROIX : 1);

    // Les traits de rappel des étiquettes posées loin de leur croix, sous
    // les étiquettes.
    for (const CEtiquettePlacee& p : placement.etiquettes)
        if (p.etat != EtatEtiquette::Masquee && p.rappel)
            surface.Ligne(p.trait.x1, p.trait.y1, p.trait.x2, p.trait.y2, COULEUR_TRAIT_RAPPEL, 1);

    for (std::size_t k = 0; k < placees.size(); ++k) {
        const CEtiquettePlacee& p = placement.etiquettes[k];
        if (p.etat == EtatEtiquette::Masquee) continue;
        const int i = placees[k];
        Ecrire(surface, communes[i], lignes, p.rect, etendues[i].nom.hauteur, hauteurLigne,
               p.etat == EtatEtiquette::Complete);
    }

    for (const CGroupeMasque& g : placement.groupes)
        surface.Texte("+" + std::to_string(g.nombre), g.rect.x, g.rect.y, COULEUR_GROUPE_MASQUE,
                      TAILLE_GROUPE_MASQUE);

    // L'événement affiché : un anneau autour de sa commune, et son étiquette
    // récrite par-dessus tout ce qui l'entoure.
    for (std::size_t k = 0; k < placees.size(); ++k) {
        const CCommuneLisible& c = communes[placees[k]];
        if (!c.marque) continue;
        Anneau(surface, c.x, c.y);
        const CEtiquettePlacee& p = placement.etiquettes[k];
        if (p.etat != EtatEtiquette::Masquee && p.rappel)
            surface.Ligne(p.trait.x1, p.trait.y1, p.trait.x2, p.trait.y2, COULEUR_ROUGE, 1);
        if (p.etat != EtatEtiquette::Masquee)
            Ecrire(surface, c, lignes, p.rect, etendues[placees[k]].nom.hauteur, hauteurLigne,
                   p.etat == EtatEtiquette::Complete);
    }

    // La commune survolée : toute son étiquette sur un fond clair, à la
    // première place candidate ramenée dans la surface.
    for (std::size_t i = 0; i < communes.size(); ++i) {
        const CCommuneLisible& c = communes[i];
        if (!c.survol) continue;
        const CEtendue& e = etendues[i];
        CRectangle r = PositionCandidate(c.x, c.y, e.largeur, e.hauteur, 0);
        r.x = std::clamp(r.x, BORD_SURVOL, std::max(BORD_SURVOL, surface.Largeur() - e.largeur - BORD_SURVOL));
        r.y = std::clamp(r.y, BORD_SURVOL, std::max(BORD_SURVOL, surface.Hauteur() - e.hauteur - BORD_SURVOL));
        surface.Rectangle(r.x - BORD_SURVOL, r.y - BORD_SURVOL, e.largeur + 2 * BORD_SURVOL,
                          e.hauteur + 2 * BORD_SURVOL, COULEUR_FOND_LEGENDE);
        Ecrire(surface, c, lignes, r, e.nom.hauteur, hauteurLigne, true);
    }
}
