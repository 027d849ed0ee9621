// La barre d'échelle : une longueur ronde selon le zoom, posée dans un coin
// libre (ni sur l'événement, ni sous la légende, ni sous le bandeau du film).
#include <gtest/gtest.h>

#include <string>

#include "app/logic/Carte.h"
#include "app/logic/EchelleCarte.h"
#include "support/SessionCadrage.h"
#include "support/SurfaceEnregistreuse.h"

namespace {

struct CCasEchelle {
    double zoom;       // pixels par km
    double pixelsMax;  // longueur permise
    int km;            // longueur ronde attendue
};

TEST(EchelleCarte, LongueurRondeQuiTientDansLaPlace)
{
    const CCasEchelle cas[] = {
        {0.5, 200, 200}, {1, 200, 200},  {0.6, 200, 200}, {0.3, 200, 500}, {1.9, 200, 100}, {2.5, 200, 50},
        {3, 200, 50},    {16, 200, 10},  {0.05, 200, 2000}, {200, 200, 1},  {250, 200, 0},  {4, 200, 50},
        {10, 100, 10},   {0.5, 99, 100}, {0, 200, 0},
    };
    for (const CCasEchelle& c : cas) {
        EXPECT_EQ(LongueurEchelleKm(c.zoom, c.pixelsMax), c.km) << "zoom " << c.zoom << ", " << c.pixelsMax << " px";
        // La barre tient dans la place donnée.
        EXPECT_LE(c.km * c.zoom, c.pixelsMax + 1e-9);
    }
}

TEST(EchelleCarte, TexteALaFrancaise)
{
    EXPECT_EQ(TexteEchelle(50), "50 km");
    EXPECT_EQ(TexteEchelle(2000), "2\xA0" "000 km");
}

class PlaceEchelle : public ::testing::Test {
protected:
    SurfaceEnregistreuse surface{800, 600};
    CPlaceLegende sansLegende;
};

TEST_F(PlaceEchelle, EnBasAGaucheAvecUneBarreALEchelle)
{
    const CPlaceEchelle p = PlacerEchelle(surface, 2.5, {}, sansLegende);
    ASSERT_TRUE(p.visible);
    EXPECT_EQ(p.km, 50);
    EXPECT_NEAR(p.longueur, 125, 1);
    EXPECT_LT(p.x, 400 - p.largeur);
    EXPECT_GT(p.y, 300);
    EXPECT_LE(p.y + p.hauteur, 600);
    EXPECT_GE(p.largeur, p.longueur);
}

TEST_F(PlaceEchelle, QuitteLeCoinDeLEvenementPuisCeluiDeLaLegende)
{
    const CPlaceEchelle bg = PlacerEchelle(surface, 1, {}, sansLegende);
    ASSERT_TRUE(bg.visible);
    // L'événement sous la barre : elle passe en bas à droite.
    const CPointEvite evenement{bg.x + bg.largeur / 2.0, bg.y + bg.hauteur / 2.0};
    const CPlaceEchelle bd = PlacerEchelle(surface, 1, {evenement}, sansLegende);
    ASSERT_TRUE(bd.visible);
    EXPECT_GT(bd.x, 400);
    EXPECT_EQ(bd.y, bg.y);
    // La légende en bas à droite : la barre monte en haut à gauche.
    CPlaceLegende legende;
    legende.nbLignes = 3;
    legende.x = bd.x - 20;
    legende.y = bd.y - 20;
    legende.largeur = 800 - legende.x;
    legende.hauteur = 600 - legende.y;
    const CPlaceEchelle hg = PlacerEchelle(surface, 1, {evenement}, legende);
    ASSERT_TRUE(hg.visible);
    EXPECT_EQ(hg.x, bg.x);
    EXPECT_LT(hg.y + hg.hauteur, 300);
}

TEST_F(PlaceEchelle, AuDessusDuBandeauEtAbsenteDUnPanneauMinuscule)
{
    const CPlaceEchelle p = PlacerEchelle(surface, 1, {}, sansLegende, 100);
    ASSERT_TRUE(p.visible);
    EXPECT_LE(p.y + p.hauteur, 500);
    SurfaceEnregistreuse minuscule(40, 30);
    EXPECT_FALSE(PlacerEchelle(minuscule, 1, {}, sansLegende).visible);
    // Une surface sans bord n'a pas de coin.
    SurfaceEnregistreuse sansBord;
    EXPECT_FALSE(PlacerEchelle(sansBord, 1, {}, sansLegende).visible);
}

// Dans la carte : la barre et son texte, à la longueur du zoom de la vue.
TEST(EchelleCarteDessin, LaCarteLaDessineQuandOnLaDemande)
{
    CSessionCadrage sc;
    sc.s.m_zoom = 2.5;
    COptionsCarte options;
    SurfaceEnregistreuse sans(800, 600);
    DessinerCarte(sc.s, sans, options);
    EXPECT_TRUE(sans.TextesCommencantPar("50 km").empty());

    options.echelle = true;
    SurfaceEnregistreuse avec(800, 600);
    DessinerCarte(sc.s, avec, options);
    ASSERT_EQ(avec.TextesCommencantPar("50 km").size(), 1u);
    bool barre = false;
    for (const CAppelDessin& l : avec.Appels(TypeAppel::Ligne))
        if (l.y == l.y2 && std::abs(std::abs(l.x2 - l.x) - 125) <= 1) barre = true;
    EXPECT_TRUE(barre) << avec.Journal();
}

}  // namespace
