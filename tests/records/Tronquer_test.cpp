/*
 * Runs Tronquer over a parameterised table of doubles. Values inside the int range truncate toward
 * zero, and values past either end, infinities included, saturate at INT_MAX or INT_MIN. NaN gives
 * 0.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "records/Tronquer.h"

namespace {

struct CasTronquer {
    const char* nom;
    double valeur;
    int attendu;
};

// Without this overload, gtest would print each parameter as raw bytes; this prints its name
// instead.
void PrintTo(const CasTronquer& c, std::ostream* os) { *os << c.nom; }

constexpr double INF = std::numeric_limits<double>::infinity();

// Tronqué vers zéro comme la conversion du langage dans la plage d'un int ;
// saturé au-delà ; NaN donne 0.
const CasTronquer kCas[] = {
    {"Positif", 2.9, 2},
    {"Negatif", -2.9, -2},
    {"Zero", -0.0, 0},
    {"JusteSousLeMax", 2147483646.99, 2147483646},
    {"Max", 2147483647.0, INT_MAX},
    {"DemiAuDelaDuMax", 2147483647.5, INT_MAX},
    {"Min", -2147483648.0, INT_MIN},
    {"DemiEnDecaDuMin", -2147483648.5, INT_MIN},
    {"TresGrand", 1e10, INT_MAX},
    {"TresPetit", -1e10, INT_MIN},
    {"PlusInfini", INF, INT_MAX},
    {"MoinsInfini", -INF, INT_MIN},
    {"NaN", std::nan(""), 0},
};

class TronquerSature : public ::testing::TestWithParam<CasTronquer> {};

TEST_P(TronquerSature, Table)
{
    EXPECT_EQ(Tronquer(GetParam().valeur), GetParam().attendu);
}

// The name generator uses nom, so each instance reads as Table/TronquerSature.Table/NaN and so on.
INSTANTIATE_TEST_SUITE_P(Table, TronquerSature, ::testing::ValuesIn(kCas),
                         [](const ::testing::TestParamInfo<CasTronquer>& info) { return std::string(info.param.nom); });

}  // namespace
