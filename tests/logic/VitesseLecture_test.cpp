// Tests des vitesses du film : période du minuteur et lecture d'une valeur de
// la configuration.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/logic/VitesseLecture.h"

namespace {

TEST(VitesseLecture, PeriodeDuMinuteur)
{
    // 1000 ms divisées par le nombre d'événements par seconde.
    const int attendues[NB_VITESSES_LECTURE] = {4000, 2000, 1000, 500, 250, 125};
    for (int k = 0; k < NB_VITESSES_LECTURE; ++k) EXPECT_EQ(IntervalleLecture(k), attendues[k]) << k;
    EXPECT_EQ(IntervalleLecture(INDICE_VITESSE_ORIGINE), 1000);  // la lecture d'origine
    // Un indice hors de la liste est ramené à ses bornes.
    EXPECT_EQ(IntervalleLecture(-1), 4000);
    EXPECT_EQ(IntervalleLecture(99), 125);
}

TEST(VitesseLecture, ValeurLueDansLaConfiguration)
{
    struct Cas {
        double valeur;
        int indice;
    };
    const Cas cas[] = {
        {0.25, 0}, {0.5, 1}, {1, 2}, {2, 3}, {4, 4}, {8, 5},
        {3, 4},  // entre 2 et 4, au plus proche rapport : 4 / 3 < 3 / 2, donc 4
        {100, 5},    {0.01, 0},
        {0, INDICE_VITESSE_ORIGINE}, {-2, INDICE_VITESSE_ORIGINE},
        {std::numeric_limits<double>::quiet_NaN(), INDICE_VITESSE_ORIGINE},
        {std::numeric_limits<double>::infinity(), INDICE_VITESSE_ORIGINE},
    };
    for (const Cas& c : cas) EXPECT_EQ(IndiceVitesse(c.valeur), c.indice) << c.valeur;
}

}  // namespace
