// Le fond de la carte : la mer sous toute la surface, les terres voisines
// bordées, la France grossière sans trait, tout cela avant les départements ;
// sans fichier des terres, la carte reste celle d'avant.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/logic/Carte.h"
#include "app/logic/CouleursCarte.h"
#include "app/logic/FondTerres.h"
#include "support/DossierTemporaire.h"
#include "support/SessionCadrage.h"
#include "support/SurfaceEnregistreuse.h"

namespace {

// Deux terres en km de Lambert II étendu : un voisin à l'est de la « France »
// du petit répertoire (x de 0 à 1000 dans le repère), la France grossière,
// et une île lointaine hors de toute vue de ces tests.
constexpr const char* TERRES = "code;nom;points\n"
                               "756;Suisse;1060,2200 1260,2200 1260,2000 1060,2000\n"
                               "250;France;60,2700 1060,2700 1060,1700 60,1700\n"
                               "826;Loin;5000,9000 5100,9000 5100,8900\n";

class FondTerres : public ::testing::Test {
protected:
    CSessionCadrage sc{0, 0, 1000, 1000};
    DossierTemporaire dossier;
    COptionsCarte options;

    std::vector<CAppelDessin> Dessiner(SurfaceEnregistreuse& surface)
    {
        DessinerCarte(sc.s, surface, options);
        return surface.m_appels;
    }
};

TEST_F(FondTerres, MerPuisTerresPuisDepartements)
{
    sc.s.m_terres.Reprendre(dossier.Ecrire("Terres.csv", TERRES));
    sc.s.m_zoom = 0.5;
    SurfaceEnregistreuse surface(800, 600);
    const std::vector<CAppelDessin> appels = Dessiner(surface);
    ASSERT_GE(appels.size(), 5u);
    EXPECT_EQ(appels[0].type, TypeAppel::Effacer);

    // La mer : un rectangle qui couvre toute la surface, sans trait.
    const CAppelDessin& mer = appels[1];
    ASSERT_EQ(mer.type, TypeAppel::Fond);
    EXPECT_EQ(mer.couleur, COULEUR_MER);
    EXPECT_EQ(mer.trait.a, 0);
    ASSERT_EQ(mer.points.size(), 4u);
    const auto px = [&](int x) { return mer.echelle * (x - mer.origineX); };
    const auto py = [&](int y) { return mer.echelle * (y - mer.origineY); };
    const auto [xmin, xmax] = std::minmax_element(mer.points.begin(), mer.points.end(),
                                                  [](const PointCarte& a, const PointCarte& b) { return a.x < b.x; });
    const auto [ymin, ymax] = std::minmax_element(mer.points.begin(), mer.points.end(),
                                                  [](const PointCarte& a, const PointCarte& b) { return a.y < b.y; });
    EXPECT_LE(px(xmin->x), 0);
    EXPECT_GE(px(xmax->x), 800);
    EXPECT_LE(py(ymin->y), 0);
    EXPECT_GE(py(ymax->y), 600);

    // Les deux terres visibles (la lointaine n'est pas envoyée), dans
    // l'ordre du fichier : le voisin bordé, la France sans trait.
    ASSERT_EQ(appels[2].type, TypeAppel::Fond);
    ASSERT_EQ(appels[3].type, TypeAppel::Fond);
    EXPECT_EQ(appels[2].couleur, COULEUR_TERRE_VOISINE);
    EXPECT_EQ(appels[2].trait, COULEUR_FRONTIERE);
    EXPECT_EQ(appels[2].points[0].x, 1000);  // 1060 − 60
    EXPECT_EQ(appels[2].points[0].y, 500);   // 2700 − 2200
    EXPECT_EQ(appels[3].trait.a, 0);
    // Puis le contour de la « France », par-dessus.
    EXPECT_EQ(appels[4].type, TypeAppel::Polygone);
    EXPECT_EQ(appels[4].couleur, COULEUR_DEPARTEMENT);
    EXPECT_EQ(std::count_if(appels.begin(), appels.end(), [](const CAppelDessin& a) { return a.type == TypeAppel::Fond; }),
              3);
}

TEST_F(FondTerres, UneVueAuLoinNEnvoiePasLesTerresQuElleNeMontrePas)
{
    sc.s.m_terres.Reprendre(dossier.Ecrire("Terres.csv", TERRES));
    sc.s.m_zoom = 1;
    sc.s.m_decalageX = 3000;  // au large, à l'est de tout
    sc.s.m_decalageY = 0;
    SurfaceEnregistreuse surface(400, 300);
    const std::vector<CAppelDessin> fond = [&] {
        Dessiner(surface);
        return surface.Appels(TypeAppel::Fond);
    }();
    ASSERT_EQ(fond.size(), 1u);  // la mer seule
    EXPECT_EQ(fond[0].couleur, COULEUR_MER);
}

// De près, le fond passe par les points non arrondis, à l'origine exacte ; la
// France grossière n'y est dessinée que si un voisin est en vue (elle comble
// alors l'écart à la frontière) : ailleurs, ses côtes grossières déborderaient
// des départements dans la mer.
TEST_F(FondTerres, DePresLaFranceGrossiereSeulementPresDUnVoisin)
{
    sc.s.m_terres.Reprendre(dossier.Ecrire("Terres.csv", TERRES));
    sc.s.m_zoom = 10;
    struct Cas {
        const char* nom;
        double decalageX, decalageY;
        std::vector<Couleur> fond;  // remplissages envoyés, dans l'ordre
    };
    const Cas cas[] = {
        {"au milieu de la France", 400.5, 300.25, {COULEUR_MER}},
        {"à la frontière suisse", 950.5, 450.25, {COULEUR_MER, COULEUR_TERRE_VOISINE, COULEUR_TERRE_VOISINE}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        sc.s.m_decalageX = c.decalageX;
        sc.s.m_decalageY = c.decalageY;
        SurfaceEnregistreuse surface(800, 600);
        Dessiner(surface);
        EXPECT_TRUE(surface.Appels(TypeAppel::Fond).empty());
        std::vector<Couleur> fond;
        for (const CAppelDessin& a : surface.Appels(TypeAppel::PolygonePrecis)) {
            if (a.couleur == COULEUR_DEPARTEMENT) continue;
            fond.push_back(a.couleur);
            EXPECT_EQ(a.origineFineX, c.decalageX);
            EXPECT_EQ(a.origineFineY, c.decalageY);
        }
        EXPECT_EQ(fond, c.fond);
    }
}

// Fichier absent ou abîmé : même dessin qu'avant, sans mer ; les lignes
// bonnes d'un fichier abîmé sont dessinées.
TEST_F(FondTerres, FichierAbsentOuAbimeLaCarteSeDessineCommeAvant)
{
    SurfaceEnregistreuse sansFichier(800, 600);
    sc.s.m_terres.Reprendre(dossier.Fichier("Terres.csv"));
    Dessiner(sansFichier);
    EXPECT_TRUE(sansFichier.Appels(TypeAppel::Fond).empty());

    SurfaceEnregistreuse avant(800, 600);
    sc.s.m_terres.Reprendre("");
    Dessiner(avant);
    EXPECT_EQ(sansFichier.Journal(), avant.Journal());

    SurfaceEnregistreuse abime(800, 600);
    sc.s.m_terres.Reprendre(dossier.Ecrire("Abime.csv", std::string("code;nom;points\n\x01\x02;;\n756;Suisse;1060,2200 "
                                                                    "1260,2200 12") +
                                                            std::string(3, '\0') + "\n"
                                                                                   "250;France;60,2700 1060,2700 1060,1700\n"));
    Dessiner(abime);
    const std::vector<CAppelDessin> fond = abime.Appels(TypeAppel::Fond);
    ASSERT_EQ(fond.size(), 2u);  // la mer et la France
    EXPECT_EQ(fond[1].points.size(), 3u);
    EXPECT_EQ(abime.Appels(TypeAppel::Polygone).size(), avant.Appels(TypeAppel::Polygone).size());
}

}  // namespace

namespace {

// De près, les contours gardent un trait d'un pixel ; à l'échelle de toute la
// France, le trait de la carte ordinaire.
TEST(TraitDesContours, FinAuDelaDUnPixelParKm)
{
    CSessionCadrage sc;
    COptionsCarte options;
    struct {
        double zoom;
        bool fin;
    } cas[] = {{0.5, false}, {1, false}, {1.2, true}, {4, true}};
    for (const auto& c : cas) {
        sc.s.m_zoom = c.zoom;
        SurfaceEnregistreuse surface(800, 600);
        DessinerCarte(sc.s, surface, options);
        EXPECT_EQ(surface.m_traitContoursFin, c.fin) << "zoom " << c.zoom;
    }
}

}  // namespace
