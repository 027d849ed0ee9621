// Placement glouton des étiquettes sans chevauchement, et regroupement des
// communes restées sans étiquette en « +N ».
#include "app/logic/PlacementEtiquettes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

#include "records/Tronquer.h"

namespace {

constexpr int ECART = 3;       // pixels entre le point de la commune et son étiquette
constexpr int TAILLE_CASE = 64;  // pixels : côté des cases de la grille des places prises
// Au plus tant de cases par côté : sur une très grande surface (une surface
// qui ne dessine rien se dit sans limite), les cases s'agrandissent au lieu de
// se multiplier, et la grille garde une taille bornée.
constexpr int CASES_PAR_COTE_MAX = 256;

// Côté des cases pour une étendue de la surface.
int CoteCase(int etendue)
{
    const int cote = etendue / CASES_PAR_COTE_MAX + 1;
    return std::max(TAILLE_CASE, cote);
}

int NombreCases(int etendue, int cote)
{
    if (etendue <= 0) return 1;
    return std::clamp(etendue / cote + 1, 1, CASES_PAR_COTE_MAX + 1);
}

// Les rectangles déjà posés, rangés dans une grille de cases : une place
// libre se vérifie contre les seuls rectangles des cases qu'elle couvre.
class COccupation {
public:
    COccupation(int largeur, int hauteur)
        : m_coteX(CoteCase(largeur)),
          m_coteY(CoteCase(hauteur)),
          m_colonnes(NombreCases(largeur, m_coteX)),
          m_lignes(NombreCases(hauteur, m_coteY)),
          m_cases(static_cast<std::size_t>(m_colonnes) * m_lignes)
    {
    }

    bool Libre(const CRectangle& r) const
    {
        int c0, c1, l0, l1;
        Cases(r, c0, c1, l0, l1);
        for (int l = l0; l <= l1; ++l)
            for (int c = c0; c <= c1; ++c)
                for (const int i : m_cases[static_cast<std::size_t>(l) * m_colonnes + c])
                    if (m_rectangles[i].Touche(r)) return false;
        return true;
    }

    void Prendre(const CRectangle& r)
    {
        const int i = static_cast<int>(m_rectangles.size());
        m_rectangles.push_back(r);
        int c0, c1, l0, l1;
        Cases(r, c0, c1, l0, l1);
        for (int l = l0; l <= l1; ++l)
            for (int c = c0; c <= c1; ++c) m_cases[static_cast<std::size_t>(l) * m_colonnes + c].push_back(i);
    }

private:
    void Cases(const CRectangle& r, int& c0, int& c1, int& l0, int& l1) const
    {
        // En 64 bits : un rectangle posé au bord d'une surface immense ne
        // déborde pas.
        const auto indice = [](std::int64_t v, int cote, int nombre) {
            return static_cast<int>(std::clamp<std::int64_t>(v / cote, 0, nombre - 1));
        };
        c0 = indice(r.x, m_coteX, m_colonnes);
        c1 = indice(static_cast<std::int64_t>(r.x) + r.largeur - 1, m_coteX, m_colonnes);
        l0 = indice(r.y, m_coteY, m_lignes);
        l1 = indice(static_cast<std::int64_t>(r.y) + r.hauteur - 1, m_coteY, m_lignes);
    }

    int m_coteX, m_coteY;
    int m_colonnes, m_lignes;
    std::vector<std::vector<int>> m_cases;
    std::vector<CRectangle> m_rectangles;
};

// Le sens dans lequel chaque position candidate s'écarte de la croix.
constexpr int DIRECTIONS[NB_POSITIONS_CANDIDATES][2] = {{1, -1}, {1, 0},  {1, 1},  {-1, -1},
                                                        {-1, 0}, {-1, 1}, {0, -1}, {0, 1}};

bool DansLaSurface(const CRectangle& r, int largeur, int hauteur)
{
    return r.x >= 0 && r.y >= 0 && static_cast<std::int64_t>(r.x) + r.largeur <= largeur &&
           static_cast<std::int64_t>(r.y) + r.hauteur <= hauteur;
}

// La croix d'une commune, telle que les étiquettes des autres la laissent voir.
CRectangle BoiteCroix(double x, double y)
{
    constexpr int DEMI = 3;
    return {Tronquer(std::floor(x)) - DEMI, Tronquer(std::floor(y)) - DEMI, 2 * DEMI, 2 * DEMI};
}

// La première position candidate à cet écart de la croix, dans la surface,
// libre d'étiquettes et sans cacher la croix d'une commune étiquetée, ou faux.
bool ChercherPlace(const COccupation& occupation, const COccupation& croix, double x, double y, int largeur,
                   int hauteur, int ecart, int largeurSurface, int hauteurSurface, CRectangle& place)
{
    if (largeur <= 0 || hauteur <= 0) return false;
    for (int n = 0; n < NB_POSITIONS_CANDIDATES; ++n) {
        const CRectangle r = PositionEcartee(x, y, largeur, hauteur, n, ecart);
        if (!DansLaSurface(r, largeurSurface, hauteurSurface) || !occupation.Libre(r) || !croix.Libre(r)) continue;
        place = r;
        return true;
    }
    return false;
}

// Le « +N » posé sur le point même d'une commune.
CRectangle GroupeSurLePoint(double x, double y, int largeur, int hauteur)
{
    return {Tronquer(std::floor(x)) - largeur / 2, Tronquer(std::floor(y)) - hauteur / 2, largeur, hauteur};
}

// Place d'un « +N » : sur le point même de la commune qui l'ouvre (il est
// écrit à la place des communes qu'il compte, donc sur terre et non dans la
// mer voisine), puis autour, collé au point ou repoussé de 10, 20… pixels,
// là où la terre est sous lui.
bool ChercherPlaceGroupe(const COccupation& occupation, double x, double y, int largeur, int hauteur,
                         int largeurSurface, int hauteurSurface, const TerreSous& surTerre, CRectangle& place)
{
    const CRectangle dessus = GroupeSurLePoint(x, y, largeur, hauteur);
    if (DansLaSurface(dessus, largeurSurface, hauteurSurface) && occupation.Libre(dessus)) {
        place = dessus;
        return true;
    }
    // Jusqu'au-delà des étiquettes écartées de leur croix, qui peuvent
    // entourer un point très peuplé ; plus loin encore quand la mer est
    // proche et que seule la terre convient.
    const int distanceMax = ECARTS_ANNEAUX[NB_ANNEAUX - 1] + (surTerre ? 70 : 20);
    for (int d = 0; d <= distanceMax; d += 10) {
        for (int n = 0; n < NB_POSITIONS_CANDIDATES; ++n) {
            const CRectangle r = PositionEcartee(x, y, largeur, hauteur, n, d);
            if (!DansLaSurface(r, largeurSurface, hauteurSurface) || !occupation.Libre(r)) continue;
            if (surTerre && !surTerre(r.x + r.largeur / 2.0, r.y + r.hauteur / 2.0)) continue;
            place = r;
            return true;
        }
    }
    return false;
}

double Distance2(double x1, double y1, double x2, double y2)
{
    return (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2);
}

}  // namespace

CRectangle PositionCandidate(double x, double y, int largeur, int hauteur, int numero)
{
    const int px = Tronquer(std::floor(x));
    const int py = Tronquer(std::floor(y));
    switch (numero) {
    case 0:  // au-dessus à droite
        return {px + 1, py - hauteur - ECART, largeur, hauteur};
    case 1:  // à droite
        return {px + ECART + 2, py - hauteur / 2, largeur, hauteur};
    case 2:  // au-dessous à droite
        return {px + 1, py + ECART, largeur, hauteur};
    case 3:  // au-dessus à gauche
        return {px - largeur, py - hauteur - ECART, largeur, hauteur};
    case 4:  // à gauche
        return {px - largeur - ECART - 2, py - hauteur / 2, largeur, hauteur};
    case 5:  // au-dessous à gauche
        return {px - largeur, py + ECART, largeur, hauteur};
    case 6:  // centré au-dessus
        return {px - largeur / 2, py - hauteur - ECART - 2, largeur, hauteur};
    default:  // centré au-dessous
        return {px - largeur / 2, py + ECART + 2, largeur, hauteur};
    }
}

CRectangle PositionEcartee(double x, double y, int largeur, int hauteur, int numero, int ecart)
{
    CRectangle r = PositionCandidate(x, y, largeur, hauteur, numero);
    const int n = std::clamp(numero, 0, NB_POSITIONS_CANDIDATES - 1);
    r.x += ecart * DIRECTIONS[n][0];
    r.y += ecart * DIRECTIONS[n][1];
    return r;
}

bool TraitRappel(double x, double y, const CRectangle& r, CTraitRappel& trait)
{
    // Le point de l'étiquette le plus proche de la croix.
    const double bx = std::clamp(x, static_cast<double>(r.x), static_cast<double>(r.x) + r.largeur);
    const double by = std::clamp(y, static_cast<double>(r.y), static_cast<double>(r.y) + r.hauteur);
    const double d = std::hypot(bx - x, by - y);
    if (!(d > DISTANCE_TRAIT_RAPPEL)) return false;
    // Le trait part du bord de la croix (3 pixels de demi-branche), pas de
    // son centre : la croix reste nette.
    constexpr double DEPART = 5;
    trait.x1 = Tronquer(std::floor(x + (bx - x) * DEPART / d));
    trait.y1 = Tronquer(std::floor(y + (by - y) * DEPART / d));
    trait.x2 = Tronquer(std::floor(bx));
    trait.y2 = Tronquer(std::floor(by));
    return true;
}

CResultatPlacement PlacerEtiquettes(const std::vector<CEtiquetteAPlacer>& etiquettes, int largeurSurface,
                                    int hauteurSurface, int largeurGroupe, int hauteurGroupe, const TerreSous& surTerre)
{
    CResultatPlacement resultat;
    resultat.etiquettes.resize(etiquettes.size());

    std::vector<int> ordre(etiquettes.size());
    std::iota(ordre.begin(), ordre.end(), 0);
    std::stable_sort(ordre.begin(), ordre.end(),
                     [&](int a, int b) { return etiquettes[a].priorite > etiquettes[b].priorite; });

    // Les étiquettes posées (et les « +N »), et à part les croix des communes
    // étiquetées : une étiquette ne cache jamais la croix d'une autre, mais
    // deux croix voisines peuvent se toucher.
    COccupation occupation(largeurSurface, hauteurSurface);
    COccupation croix(largeurSurface, hauteurSurface);
    for (const int i : ordre) {
        const CEtiquetteAPlacer& e = etiquettes[i];
        CEtiquettePlacee& p = resultat.etiquettes[i];
        // Une commune dont le cœur de la croix est déjà sous une étiquette
        // n'a pas la sienne : le lecteur ne verrait pas où elle mène.
        const CRectangle boite = BoiteCroix(e.x, e.y);
        const CRectangle coeur{boite.x + 2, boite.y + 2, boite.largeur - 4, boite.hauteur - 4};
        if (!occupation.Libre(coeur)) continue;
        // Au plus près de la croix d'abord : l'étiquette complète, puis le
        // nom seul, contre la croix ; puis les mêmes un peu plus loin.
        const bool nomDifferent = e.largeurNom != e.largeur || e.hauteurNom != e.hauteur;
        for (int a = 0; a < NB_ANNEAUX && p.etat == EtatEtiquette::Masquee; ++a) {
            const int ecart = ECARTS_ANNEAUX[a];
            if (ChercherPlace(occupation, croix, e.x, e.y, e.largeur, e.hauteur, ecart, largeurSurface,
                              hauteurSurface, p.rect))
                p.etat = EtatEtiquette::Complete;
            else if (nomDifferent && ChercherPlace(occupation, croix, e.x, e.y, e.largeurNom, e.hauteurNom, ecart,
                                                   largeurSurface, hauteurSurface, p.rect))
                p.etat = EtatEtiquette::NomSeul;
        }
        if (p.etat == EtatEtiquette::Masquee) continue;
        occupation.Prendre(p.rect);
        croix.Prendre(boite);
        p.rappel = TraitRappel(e.x, e.y, p.rect, p.trait);
    }

    // Les communes sans étiquette, dans le même ordre : chacune rejoint le
    // « +N » ouvert le plus proche dans le rayon, ou en ouvre un à une place
    // libre (sur son point ou tout contre) ; sans place libre, elle rejoint le plus proche quelle que soit la
    // distance, et s'il n'y en a aucun, le sien est posé quand même.
    constexpr double RAYON2 = static_cast<double>(RAYON_GROUPE_MASQUE) * RAYON_GROUPE_MASQUE;
    for (const int i : ordre) {
        CEtiquettePlacee& p = resultat.etiquettes[i];
        if (p.etat != EtatEtiquette::Masquee) continue;
        const CEtiquetteAPlacer& e = etiquettes[i];
        int plusProche = -1;
        double d2Min = 0;
        for (int g = 0; g < static_cast<int>(resultat.groupes.size()); ++g) {
            const double d2 = Distance2(e.x, e.y, resultat.groupes[g].x, resultat.groupes[g].y);
            if (plusProche < 0 || d2 < d2Min) {
                plusProche = g;
                d2Min = d2;
            }
        }
        if (plusProche < 0 || d2Min > RAYON2) {
            CGroupeMasque groupe;
            groupe.x = e.x;
            groupe.y = e.y;
            const bool libre = ChercherPlaceGroupe(occupation, e.x, e.y, largeurGroupe, hauteurGroupe,
                                                   largeurSurface, hauteurSurface, surTerre, groupe.rect);
            if (libre || plusProche < 0) {
                if (!libre) {
                    // Avec la terre connue, sur le point de la commune, qui
                    // y est ; sinon à la place ordinaire d'un nom.
                    groupe.rect = surTerre ? GroupeSurLePoint(e.x, e.y, largeurGroupe, hauteurGroupe)
                                           : PositionCandidate(e.x, e.y, largeurGroupe, hauteurGroupe, 0);
                    groupe.force = true;
                }
                occupation.Prendre(groupe.rect);
                plusProche = static_cast<int>(resultat.groupes.size());
                resultat.groupes.push_back(groupe);
            }
        }
        resultat.groupes[plusProche].nombre += 1;
        p.groupe = plusProche;
    }
    return resultat;
}
