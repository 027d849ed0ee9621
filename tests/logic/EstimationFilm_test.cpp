// Durée, taille et seuil de confirmation d'un film exporté.
#include "app/logic/EstimationFilm.h"

#include <gtest/gtest.h>

namespace {

TEST(EstimationFilm, DureeEtConfirmation)
{
    struct Cas {
        int n;
        double vitesse;
        int largeur, hauteur;
        double secondes;
        bool aConfirmer;
    };
    const Cas cas[] = {
        // L'exemple : 104 événements à 1 par seconde.
        {104, 1, 1280, 720, 104, false},
        // 1800-1900 de la généalogie de 60 000 personnes à 8 par seconde : près de deux heures.
        {54666, 8, 1280, 720, 54666.0 / 8, true},
        // Juste sous trente minutes, petite image : pas de question.
        {1799, 1, 640, 360, 1799, false},
        {1801, 1, 640, 360, 1801, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.n);
        const CEstimationFilm e = EstimerFilm(c.n, c.vitesse, c.largeur, c.hauteur, 25);
        EXPECT_EQ(e.nbEvenements, c.n);
        EXPECT_DOUBLE_EQ(e.secondes, c.secondes);
        EXPECT_EQ(e.aConfirmer, c.aConfirmer);
    }
}

TEST(EstimationFilm, TailleProcheDesMesures)
{
    // Mesuré : l'exemple (104 événements, carte clairsemée) pèse 6,3 Mo en
    // 1280 × 720 ; 54 666 événements d'une carte dense, environ 8 Go.
    // L'estimation est haute mais du même ordre.
    const CEstimationFilm exemple = EstimerFilm(104, 8, 1280, 720, 25);
    EXPECT_GT(exemple.octets, 6'000'000);
    EXPECT_LT(exemple.octets, 20'000'000);
    const CEstimationFilm dense = EstimerFilm(54666, 8, 1280, 720, 25);
    EXPECT_GT(dense.octets, 6'000'000'000);
    EXPECT_LT(dense.octets, 12'000'000'000);
    EXPECT_TRUE(dense.aConfirmer);
    // Plus de deux gigaoctets suffit à demander, même court.
    EXPECT_TRUE(EstimerFilm(12000, 8, 1920, 1080, 25).aConfirmer);
    EXPECT_LT(EstimerFilm(12000, 8, 1920, 1080, 25).secondes, 30 * 60);
}

TEST(EstimationFilm, Textes)
{
    struct CasDuree {
        double secondes;
        const char* texte;
    };
    for (const CasDuree c : {CasDuree{45, "45 s"}, CasDuree{750, "12 min 30 s"}, CasDuree{720, "12 min"},
                             CasDuree{6833.25, "1 h 53 min"}, CasDuree{0.4, "0 s"}}) {
        EXPECT_EQ(TexteDuree(c.secondes), c.texte);
    }
    struct CasTaille {
        std::int64_t octets;
        const char* texte;
    };
    for (const CasTaille c : {CasTaille{999, "999 octets"}, CasTaille{850'000, "850 Ko"}, CasTaille{6'270'248, "6,3 Mo"},
                              CasTaille{8'084'531'000, "8,1 Go"}, CasTaille{2'000'000'000, "2 Go"},
                              CasTaille{12'400'000, "12 Mo"}}) {
        EXPECT_EQ(TexteTaille(c.octets), c.texte);
    }
    CEstimationFilm e;
    e.nbEvenements = 54666;
    e.secondes = 6833.25;
    e.octets = 8'084'531'000;
    EXPECT_EQ(TexteEstimationFilm(e), "54\xA0" "666 \xE9v\xE9nements, 1 h 53 min de film, environ 8,1 Go");
    e.nbEvenements = 1;
    e.secondes = 1;
    e.octets = 150'000;
    EXPECT_EQ(TexteEstimationFilm(e), "1 \xE9v\xE9nement, 1 s de film, environ 150 Ko");
}

}  // namespace
