// La ligne d'avancement du film et les options du film tirées de la commande.
#include <gtest/gtest.h>

#include "cli/OptionsAnalyse.h"
#include "cli/SortieFilm.h"

namespace {

struct CCasAvancement {
    int faits, total;
    double secondes;
    const char* attendu;
};

void PrintTo(const CCasAvancement& c, std::ostream* os)
{
    *os << c.faits << "/" << c.total;
}

class Avancement : public ::testing::TestWithParam<CCasAvancement> {};

TEST_P(Avancement, PourcentageEvenementsEtTempsRestant)
{
    const CCasAvancement& c = GetParam();
    EXPECT_EQ(TexteAvancement(c.faits, c.total, c.secondes), c.attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, Avancement,
    ::testing::Values(CCasAvancement{0, 96, 0, "Film : 0 % (0/96 \xC3\xA9v\xC3\xA9nements)"},
                      // 40 événements en 2 s : les 56 autres en 2,8 s, arrondi à 3.
                      CCasAvancement{40, 96, 2.0, "Film : 41 % (40/96 \xC3\xA9v\xC3\xA9nements), encore 3 s"},
                      CCasAvancement{1, 1000, 0.5, "Film : 0 % (1/1000 \xC3\xA9v\xC3\xA9nements), encore 500 s"},
                      CCasAvancement{96, 96, 4.0, "Film : 100 % (96/96 \xC3\xA9v\xC3\xA9nements)"}));

TEST(OptionsFilmDe, ReprendLesOptionsDeLaCommande)
{
    COptionsAnalyse a;
    a.film = "f.mp4";
    a.du = InstantDe(1850, 1, 1);
    a.vitesse = 4;
    a.largeur = 640;
    a.hauteur = 360;
    a.imagesParSeconde = 30;
    a.familles = a.departements = a.legende = true;
    a.zoom = 2;
    a.decalageX = 10;
    a.decalageY = -5;
    a.donnees = "donnees";
    const COptionsFilm f = OptionsFilmDe(a);
    EXPECT_EQ(f.du, a.du);
    EXPECT_FALSE(f.au.has_value());
    EXPECT_EQ(f.vitesse, 4);
    EXPECT_EQ(f.largeur, 640);
    EXPECT_EQ(f.hauteur, 360);
    EXPECT_EQ(f.imagesParSeconde, 30);
    EXPECT_TRUE(f.carte.familles && f.carte.departements);
    EXPECT_TRUE(f.carte.legende);
    EXPECT_FALSE(f.carte.enfants || f.carte.isoles || f.carte.lisible);
    EXPECT_EQ(f.zoom, 2);
    EXPECT_EQ(f.decalageX, 10);
    EXPECT_EQ(f.decalageY, -5);
    EXPECT_EQ(f.repere, "donnees/cross.png");
    // Sans --taille : 1280 × 720.
    a.largeur.reset();
    a.hauteur.reset();
    EXPECT_EQ(OptionsFilmDe(a).largeur, 1280);
    EXPECT_EQ(OptionsFilmDe(a).hauteur, 720);
}

}  // namespace
