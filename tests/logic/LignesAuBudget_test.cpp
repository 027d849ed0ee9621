// Le budget de lignes d'une étiquette de la carte lisible.
#include <gtest/gtest.h>

#include "app/logic/CarteLisible.h"
#include "app/logic/CouleursCarte.h"

namespace {

// Lignes « L<année> » datées du 1er janvier de l'année, rouges pour celles
// de l'événement affiché.
std::vector<CLigneLisible> Lignes(const std::vector<int>& annees, const std::vector<int>& rouges = {})
{
    std::vector<CLigneLisible> r;
    for (const int a : annees) {
        // A year is red when it also appears in the list of red years.
        const bool rouge = std::find(rouges.begin(), rouges.end(), a) != rouges.end();
        // Each line gets commune 7 and a date of 1 January of its year, so recency follows the
        // year; the test checks that commune 7 survives on every returned line.
        r.push_back({7, "L" + std::to_string(a), rouge ? COULEUR_ROUGE : COULEUR_FAMILLE, InstantDe(a, 1, 1)});
    }
    return r;
}

// Reduces a result to its texts so it can be compared with one expected vector.
std::vector<std::string> Textes(const std::vector<CLigneLisible>& l)
{
    std::vector<std::string> t;
    for (const CLigneLisible& x : l) t.push_back(x.texte);
    return t;
}

struct CCasBudget {
    const char* nom;
    std::vector<int> annees, rouges;
    int budget;
    std::vector<std::string> attendu;
};

// As the expected rows show, when lines exceed the budget the latest ones and any red ones are
// kept in input order, and a last line counts the rest; for example, five lines with a budget of 3
// keep 1810 and 1805 and count 3 others.
TEST(LignesAuBudget, LesPlusRecentesEtLEvenementAfficheDansLeurOrdre)
{
    const CCasBudget cas[] = {
        {"sous le budget", {1800, 1790, 1810}, {}, 3, {"L1800", "L1790", "L1810"}},
        {"au-dela", {1800, 1790, 1810, 1805, 1780}, {}, 3, {"L1810", "L1805", "\x85 et 3 autres"}},
        {"une seule de trop", {1800, 1790, 1810, 1805}, {}, 4, {"L1800", "L1790", "L1810", "L1805"}},
        {"un seul autre", {1800, 1790, 1810, 1805, 1780}, {}, 5, {"L1800", "L1790", "L1810", "L1805", "L1780"}},
        {"une de moins", {1800, 1790, 1810, 1805, 1780}, {}, 4, {"L1800", "L1810", "L1805", "\x85 et 2 autres"}},
        {"la rouge gardee", {1800, 1790, 1810, 1805, 1780}, {1780}, 3, {"L1810", "L1780", "\x85 et 3 autres"}},
        {"deux rouges au-dela du budget",
         {1800, 1790, 1810, 1805, 1780},
         {1780, 1790},
         2,
         {"L1790", "L1780", "\x85 et 3 autres"}},
        {"budget de trois", {1800, 1790, 1810, 1805}, {}, 3, {"L1810", "L1805", "\x85 et 2 autres"}},
        {"budget de deux", {1800, 1790, 1810}, {}, 2, {"L1810", "\x85 et 2 autres"}},
    };
    for (const CCasBudget& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::vector<CLigneLisible> l = Lignes(c.annees, c.rouges);
        const std::vector<CLigneLisible> r = LignesAuBudget(l.data(), static_cast<int>(l.size()), c.budget);
        EXPECT_EQ(Textes(r), c.attendu);
        // The commune is carried into every returned line, the counting line included.
        for (const CLigneLisible& x : r) EXPECT_EQ(x.commune, 7);
    }
    // « … et 1 autre » au singulier : deux lignes de trop pour un budget de
    // trois moins la ligne du reste, une seule quand deux rouges débordent.
    const std::vector<CLigneLisible> l = Lignes({1800, 1790, 1810}, {1790});
    // With a budget of 2 and one red line, 1790 is kept and the other two lines are counted.
    EXPECT_EQ(Textes(LignesAuBudget(l.data(), 3, 2)), (std::vector<std::string>{"L1790", "\x85 et 2 autres"}));
    // Two red lines with a budget of 2 are both kept in input order, exceeding the budget, and the
    // single remaining line is counted.
    const std::vector<CLigneLisible> m = Lignes({1800, 1790, 1810}, {1790, 1800});
    EXPECT_EQ(Textes(LignesAuBudget(m.data(), 3, 2)),
              (std::vector<std::string>{"L1800", "L1790", "\x85 et 1 autre"}));
}

}  // namespace
