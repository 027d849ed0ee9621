// La ligne d'avancement du film et les options du film tirées de la commande.
#include <gtest/gtest.h>

#include "cli/OptionsAnalyse.h"
#include "cli/SortieCarte.h"
#include "cli/SortieFilm.h"
#include "support/SessionCadrage.h"

namespace {

// One progress case: events done, total events, seconds elapsed and the exact expected line.
struct CCasAvancement {
    int faits, total;
    double secondes;
    const char* attendu;
};

// Lets gtest name a failing parameter as "faits/total" instead of dumping the struct's bytes.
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

// The percentage is truncated: 40/96 is 41.67 % and prints as 41, and 1/1000 prints 0 %. For
// 1/1000, one event took 0.5 s, so the 999 left take 499.5 s, shown as 500. At 0 done or all done,
// no remaining time is printed.
INSTANTIATE_TEST_SUITE_P(
    Cas, Avancement,
    ::testing::Values(CCasAvancement{0, 96, 0, "Film : 0 % (0/96 \xC3\xA9v\xC3\xA9nements)"},
                      // 40 événements en 2 s : les 56 autres en 2,8 s, arrondi à 3.
                      CCasAvancement{40, 96, 2.0, "Film : 41 % (40/96 \xC3\xA9v\xC3\xA9nements), encore 3 s"},
                      CCasAvancement{1, 1000, 0.5, "Film : 0 % (1/1000 \xC3\xA9v\xC3\xA9nements), encore 500 s"},
                      CCasAvancement{96, 96, 4.0, "Film : 100 % (96/96 \xC3\xA9v\xC3\xA9nements)"}));

TEST(OptionsFilmDe, ReprendLesOptionsDeLaCommande)
{
    // Only some fields are set. The others keep their defaults, so au stays empty and enfants,
    // isoles and lisible stay false in the result.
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
    // The marker image path is the donnees directory followed by "/cross.png".
    EXPECT_EQ(f.repere, "donnees/cross.png");
    // Sans --taille : 1280 × 720.
    a.largeur.reset();
    a.hauteur.reset();
    // After the size is cleared, the film falls back to 1280 by 720.
    EXPECT_EQ(OptionsFilmDe(a).largeur, 1280);
    EXPECT_EQ(OptionsFilmDe(a).hauteur, 720);
}

// --film : la caméra suit l'action, sauf cadrage demandé ; --zoom ou
// --decalage l'emportent sur tout cadrage.
TEST(OptionsFilmDe, CadrageDuFilm)
{
    struct Cas {
        bool vueDonnee;
        std::optional<CadrageFilm> demande;
        CadrageFilm attendu;
    };
    // With no view given, the film uses the requested cadrage, or Suivre when there is none. Once
    // vueDonnee is set the result is Vue, even over an explicit Suivre.
    for (const Cas c : {Cas{false, std::nullopt, CadrageFilm::Suivre}, Cas{false, CadrageFilm::Famille, CadrageFilm::Famille},
                        Cas{false, CadrageFilm::France, CadrageFilm::France}, Cas{true, std::nullopt, CadrageFilm::Vue},
                        Cas{true, CadrageFilm::Suivre, CadrageFilm::Vue}}) {
        COptionsAnalyse a;
        a.film = "f.mp4";
        a.vueDonnee = c.vueDonnee;
        a.cadrage = c.demande;
        EXPECT_EQ(OptionsFilmDe(a).cadrage, c.attendu);
    }
}

// --carte avec --png ou --svg : la famille pour le PNG, la vue de départ
// pour le SVG seul, toute la France sur demande, la vue donnée avant tout.
TEST(VueDeLaCarte, SelonLesOptions)
{
    // Two events at separate communes give a family extent smaller than France, which the
    // ASSERT_NE below checks so the cases can tell the two views apart.
    CSessionCadrage sc{0, 0, 1000, 1000};
    sc.Evenement(1800, &sc.Commune(29232, 110, 350));
    sc.Evenement(1810, &sc.Commune(29019, 40, 300));
    struct Cas {
        const char* nom;
        bool png, vueDonnee;
        std::optional<CadrageFilm> cadrage;
        CVueCarte attendue;
    };
    const CVueCarte depart{0.5, 0, 0};
    const CVueCarte donnee{2, 30, 40};
    const CVueCarte famille = VueFamille(sc.s, 1270, 870);
    const CVueCarte france = VueFrance(sc.s, 1270, 870);
    ASSERT_NE(famille, france);
    // The PNG defaults to the family view, and Suivre also gives the family view for a still map.
    // A given view wins even over France.
    const Cas cas[] = {
        {"svg seul", false, false, std::nullopt, depart},
        {"png", true, false, std::nullopt, famille},
        {"svg famille", false, false, CadrageFilm::Famille, famille},
        {"png france", true, false, CadrageFilm::France, france},
        {"png suivre", true, false, CadrageFilm::Suivre, famille},
        {"png vue donnee", true, true, CadrageFilm::France, donnee},
    };
    for (const Cas& c : cas) {
        COptionsAnalyse a;
        a.carte = InstantDe(1850, 1, 1);
        a.svg = "c.svg";
        if (c.png) a.png = "c.png";
        a.vueDonnee = c.vueDonnee;
        // Zoom 2 and offsets 30,40 match donnee. Without them the options keep 0.5, 0, 0, which is
        // depart.
        if (c.vueDonnee) {
            a.zoom = 2;
            a.decalageX = 30;
            a.decalageY = 40;
        }
        a.cadrage = c.cadrage;
        EXPECT_EQ(VueDeLaCarte(sc.s, a), c.attendue) << c.nom;
    }
}

}  // namespace
