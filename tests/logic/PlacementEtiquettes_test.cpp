// Tests du placement des étiquettes de la carte lisible : aucune étiquette
// posée n'en chevauche une autre, chaque commune est étiquetée ou comptée dans
// un « +N », le résultat ne dépend que des entrées.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/logic/PlacementEtiquettes.h"

namespace {

constexpr int LARGEUR_GROUPE = 22, HAUTEUR_GROUPE = 12;  // « +999 » à 7 points, estimé

// Générateur congruentiel : chaque scène est la même à chaque exécution.
class CHasard {
public:
    explicit CHasard(std::uint64_t graine) : m_etat(graine) {}
    int Entre(int a, int b)
    {
        m_etat = m_etat * 6364136223846793005ULL + 1442695040888963407ULL;
        return a + static_cast<int>((m_etat >> 33) % static_cast<std::uint64_t>(b - a + 1));
    }

private:
    std::uint64_t m_etat;
};

struct CScene {
    const char* nom;
    int nombre;          // communes
    int largeur, hauteur;  // surface
    int etendue;         // les points tombent dans un carré de ce côté, au centre
    int lignesMax;       // lignes d'étiquettes par commune, au plus
    std::uint64_t graine;
};

std::vector<CEtiquetteAPlacer> Etiquettes(const CScene& sc)
{
    CHasard h(sc.graine);
    std::vector<CEtiquetteAPlacer> e(sc.nombre);
    const int x0 = (sc.largeur - sc.etendue) / 2, y0 = (sc.hauteur - sc.etendue) / 2;
    for (CEtiquetteAPlacer& p : e) {
        p.x = x0 + h.Entre(0, sc.etendue * 10) / 10.0;
        p.y = y0 + h.Entre(0, sc.etendue * 10) / 10.0;
        p.largeurNom = h.Entre(40, 140);
        p.hauteurNom = h.Entre(13, 30);
        const int lignes = h.Entre(0, sc.lignesMax);
        p.largeur = std::max(p.largeurNom, lignes > 0 ? h.Entre(60, 220) : 0);
        p.hauteur = p.hauteurNom + 13 * lignes;
        p.priorite = h.Entre(1, 500);
    }
    return e;
}

// Distance du point au rectangle (nulle dedans).
double DistanceAuRectangle(double x, double y, const CRectangle& r)
{
    const double dx = std::max({r.x - x, 0.0, x - (r.x + r.largeur)});
    const double dy = std::max({r.y - y, 0.0, y - (r.y + r.hauteur)});
    return std::hypot(dx, dy);
}

// Le pixel touche le bord du rectangle, à un pixel près.
bool SurLeBord(int x, int y, const CRectangle& r)
{
    const bool dansX = x >= r.x - 1 && x <= r.x + r.largeur + 1;
    const bool dansY = y >= r.y - 1 && y <= r.y + r.hauteur + 1;
    const bool bordX = std::abs(x - r.x) <= 1 || std::abs(x - (r.x + r.largeur)) <= 1;
    const bool bordY = std::abs(y - r.y) <= 1 || std::abs(y - (r.y + r.hauteur)) <= 1;
    return dansX && dansY && (bordX || bordY);
}

class PlacementScene : public ::testing::TestWithParam<CScene> {};

TEST_P(PlacementScene, SansChevauchementEtChaqueCommuneComptee)
{
    const CScene& sc = GetParam();
    const std::vector<CEtiquetteAPlacer> e = Etiquettes(sc);
    const CResultatPlacement r = PlacerEtiquettes(e, sc.largeur, sc.hauteur, LARGEUR_GROUPE, HAUTEUR_GROUPE);
    ASSERT_EQ(r.etiquettes.size(), e.size());

    std::vector<CRectangle> poses;
    std::vector<int> comptes(r.groupes.size(), 0);
    int masquees = 0;
    for (std::size_t i = 0; i < e.size(); ++i) {
        const CEtiquettePlacee& p = r.etiquettes[i];
        SCOPED_TRACE("commune " + std::to_string(i));
        if (p.etat == EtatEtiquette::Masquee) {
            ASSERT_GE(p.groupe, 0);
            ASSERT_LT(p.groupe, static_cast<int>(r.groupes.size()));
            ++comptes[p.groupe];
            ++masquees;
            continue;
        }
        EXPECT_EQ(p.groupe, -1);
        const bool complete = p.etat == EtatEtiquette::Complete;
        EXPECT_EQ(p.rect.largeur, complete ? e[i].largeur : e[i].largeurNom);
        EXPECT_EQ(p.rect.hauteur, complete ? e[i].hauteur : e[i].hauteurNom);
        EXPECT_TRUE(p.rect.x >= 0 && p.rect.y >= 0 && p.rect.x + p.rect.largeur <= sc.largeur &&
                    p.rect.y + p.rect.hauteur <= sc.hauteur);
        // L'étiquette touche presque son point, ou un trait de rappel va du
        // bord de la croix au bord de l'étiquette, qui reste à quelques
        // dizaines de pixels.
        const double d = DistanceAuRectangle(e[i].x, e[i].y, p.rect);
        if (!p.rappel) {
            EXPECT_LE(d, DISTANCE_TRAIT_RAPPEL);
        } else {
            EXPECT_GT(d, DISTANCE_TRAIT_RAPPEL);
            EXPECT_LE(d, ECARTS_ANNEAUX[NB_ANNEAUX - 1] * 1.5 + 8);
            EXPECT_LE(std::hypot(p.trait.x1 - e[i].x, p.trait.y1 - e[i].y), 7);
            EXPECT_TRUE(SurLeBord(p.trait.x2, p.trait.y2, p.rect)) << p.trait.x2 << "," << p.trait.y2;
        }
        poses.push_back(p.rect);
    }
    for (std::size_t g = 0; g < r.groupes.size(); ++g) {
        EXPECT_GT(r.groupes[g].nombre, 0);
        EXPECT_EQ(r.groupes[g].nombre, comptes[g]) << "groupe " << g;
        if (!r.groupes[g].force) poses.push_back(r.groupes[g].rect);
    }
    for (std::size_t a = 0; a < poses.size(); ++a)
        for (std::size_t b = a + 1; b < poses.size(); ++b)
            ASSERT_FALSE(poses[a].Touche(poses[b])) << "rectangles " << a << " et " << b;

    // Déterministe : la même scène donne le même résultat.
    const CResultatPlacement r2 = PlacerEtiquettes(e, sc.largeur, sc.hauteur, LARGEUR_GROUPE, HAUTEUR_GROUPE);
    ASSERT_EQ(r2.groupes.size(), r.groupes.size());
    for (std::size_t i = 0; i < e.size(); ++i) {
        EXPECT_EQ(r2.etiquettes[i].etat, r.etiquettes[i].etat);
        EXPECT_EQ(r2.etiquettes[i].rect.x, r.etiquettes[i].rect.x);
        EXPECT_EQ(r2.etiquettes[i].rect.y, r.etiquettes[i].rect.y);
        EXPECT_EQ(r2.etiquettes[i].groupe, r.etiquettes[i].groupe);
    }
    if (sc.etendue <= 100) EXPECT_GT(masquees, 0) << "la scène dense doit masquer des communes";
}

INSTANTIATE_TEST_SUITE_P(Scenes, PlacementScene,
                         ::testing::Values(CScene{"clairsemee", 40, 1600, 900, 1400, 0, 1},
                                           CScene{"region_dense", 400, 1600, 900, 300, 3, 2},
                                           CScene{"tres_dense", 2000, 1600, 900, 100, 5, 3},
                                           CScene{"petite_surface", 300, 200, 150, 180, 2, 4},
                                           CScene{"toutes_au_meme_point", 50, 800, 600, 0, 1, 5},
                                           // Une surface qui ne dessine rien se dit sans limite.
                                           CScene{"surface_sans_limite", 300, 1 << 30, 1 << 30, 1400, 2, 6}),
                         [](const ::testing::TestParamInfo<CScene>& i) { return std::string(i.param.nom); });

TEST(PlacementEtiquettes, LaPlusPeupleeGardeLaPremierePlace)
{
    // Deux communes au même point : la plus lourde passe d'abord, même donnée
    // en second, et prend la place au-dessus à droite ; l'autre ne peut pas
    // prendre celle de droite, à cheval sur la première : elle passe dessous.
    std::vector<CEtiquetteAPlacer> e(2);
    for (CEtiquetteAPlacer& p : e) {
        p.x = 400;
        p.y = 300;
        p.largeur = p.largeurNom = 80;
        p.hauteur = p.hauteurNom = 14;
    }
    e[0].priorite = 5;
    e[1].priorite = 50;
    const CResultatPlacement r = PlacerEtiquettes(e, 800, 600, LARGEUR_GROUPE, HAUTEUR_GROUPE);
    const CRectangle premiere = PositionCandidate(400, 300, 80, 14, 0);
    ASSERT_TRUE(premiere.Touche(PositionCandidate(400, 300, 80, 14, 1)));
    const CRectangle seconde = PositionCandidate(400, 300, 80, 14, 2);
    EXPECT_EQ(r.etiquettes[1].rect.x, premiere.x);
    EXPECT_EQ(r.etiquettes[1].rect.y, premiere.y);
    EXPECT_EQ(r.etiquettes[0].rect.x, seconde.x);
    EXPECT_EQ(r.etiquettes[0].rect.y, seconde.y);
    EXPECT_TRUE(r.groupes.empty());
}

TEST(PlacementEtiquettes, LoinDeLaCroixSeulementQuandTouteLaPlaceProcheEstPrise)
{
    // Douze communes au même point, étiquettes identiques : les premières
    // prennent les places contre la croix, sans trait ; les suivantes, plus
    // loin, avec un trait de rappel. Aucune n'est masquée : il reste de la
    // place plus loin.
    std::vector<CEtiquetteAPlacer> e(12);
    for (int k = 0; k < 12; ++k) {
        e[k].x = 400.5;
        e[k].y = 300.5;
        e[k].largeur = e[k].largeurNom = 60;
        e[k].hauteur = e[k].hauteurNom = 12;
        e[k].priorite = 100 - k;
    }
    const CResultatPlacement r = PlacerEtiquettes(e, 800, 600, LARGEUR_GROUPE, HAUTEUR_GROUPE);
    int proches = 0;
    bool traitVu = false;
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(k);
        const CEtiquettePlacee& p = r.etiquettes[k];
        ASSERT_NE(p.etat, EtatEtiquette::Masquee);
        // Dans l'ordre des priorités, les proches d'abord.
        if (!p.rappel) {
            EXPECT_FALSE(traitVu);
            ++proches;
        }
        traitVu = traitVu || p.rappel;
        EXPECT_EQ(p.rappel, DistanceAuRectangle(e[k].x, e[k].y, p.rect) > DISTANCE_TRAIT_RAPPEL);
    }
    EXPECT_GE(proches, 3);
    EXPECT_TRUE(traitVu);
    EXPECT_TRUE(r.groupes.empty());
}

TEST(PlacementEtiquettes, TraitDeRappelAuDelaDuSeuilSeulement)
{
    // Le point (100, 100) et une étiquette de 40 × 10 dont le bord le plus
    // proche est à la distance donnée, dans plusieurs directions.
    struct Cas {
        const char* nom;
        CRectangle r;
        bool trait;
        int x2, y2;  // le bout du trait, sur le bord de l'étiquette
    } cas[] = {
        {"contre la croix, au-dessus à droite", {101, 87, 40, 10}, false, 0, 0},
        {"à droite, au seuil", {108, 95, 40, 10}, false, 0, 0},
        {"à droite, loin", {120, 95, 40, 10}, true, 120, 100},
        {"au-dessous, loin", {80, 130, 40, 10}, true, 100, 130},
        {"en diagonale, loin", {50, 50, 40, 10}, true, 90, 60},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        CTraitRappel t;
        ASSERT_EQ(TraitRappel(100, 100, c.r, t), c.trait);
        if (!c.trait) continue;
        EXPECT_EQ(t.x2, c.x2);
        EXPECT_EQ(t.y2, c.y2);
        // Le trait part du bord de la croix, vers l'étiquette.
        const double depart = std::hypot(t.x1 - 100, t.y1 - 100);
        EXPECT_GE(depart, 3.5);
        EXPECT_LE(depart, 6.5);
        EXPECT_GT((t.x2 - 100) * (t.x1 - 100) + (t.y2 - 100) * (t.y1 - 100), 0);
    }
}

TEST(PlacementEtiquettes, LeNomSeulQuandLesLignesNeTiennentPas)
{
    // 500 pixels de lignes dans une surface de 300 de haut : le nom seul.
    std::vector<CEtiquetteAPlacer> e(1);
    e[0].x = 100;
    e[0].y = 150;
    e[0].largeur = 120;
    e[0].hauteur = 500;
    e[0].largeurNom = 90;
    e[0].hauteurNom = 14;
    const CResultatPlacement r = PlacerEtiquettes(e, 400, 300, LARGEUR_GROUPE, HAUTEUR_GROUPE);
    EXPECT_EQ(r.etiquettes[0].etat, EtatEtiquette::NomSeul);
    EXPECT_EQ(r.etiquettes[0].rect.hauteur, 14);
}

TEST(PlacementEtiquettes, LesMasqueesVoisinesPartagentUnPlusN)
{
    // Une grande étiquette occupe le centre ; dix communes serrées autour ne
    // tiennent pas (étiquettes plus larges que la surface) : un seul « +10 »
    // près d'elles. Une onzième, loin, ouvre le sien.
    std::vector<CEtiquetteAPlacer> e;
    for (int k = 0; k < 10; ++k) {
        CEtiquetteAPlacer p;
        p.x = 300 + k;
        p.y = 200 + k;
        p.largeur = p.largeurNom = 900;
        p.hauteur = p.hauteurNom = 14;
        p.priorite = 10 - k;
        e.push_back(p);
    }
    CEtiquetteAPlacer loin = e[0];
    loin.x = 700;
    loin.y = 500;
    e.push_back(loin);
    const CResultatPlacement r = PlacerEtiquettes(e, 800, 600, LARGEUR_GROUPE, HAUTEUR_GROUPE);
    ASSERT_EQ(r.groupes.size(), 2u);
    EXPECT_EQ(r.groupes[0].nombre, 10);
    EXPECT_EQ(r.groupes[1].nombre, 1);
    for (int k = 0; k < 10; ++k) EXPECT_EQ(r.etiquettes[k].groupe, 0);
    EXPECT_EQ(r.etiquettes[10].groupe, 1);
    EXPECT_FALSE(r.groupes[0].rect.Touche(r.groupes[1].rect));
}

TEST(PlacementEtiquettes, SansCommuneRienAPlacer)
{
    const CResultatPlacement r = PlacerEtiquettes({}, 800, 600, LARGEUR_GROUPE, HAUTEUR_GROUPE);
    EXPECT_TRUE(r.etiquettes.empty());
    EXPECT_TRUE(r.groupes.empty());
}

}  // namespace
