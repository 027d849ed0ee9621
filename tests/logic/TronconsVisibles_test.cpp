// Les morceaux d'un contour qui passent dans l'image : seuls eux sont tracés.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/logic/TronconsVisibles.h"

namespace {

// Les morceaux décrits « début+nombre », dans l'ordre rendu.
std::string Decrire(const std::vector<CTronconContour>& troncons)
{
    std::string texte;
    for (const CTronconContour& t : troncons)
        texte += (texte.empty() ? "" : " ") + std::to_string(t.debut) + "+" + std::to_string(t.nbPoints);
    return texte;
}

TEST(TronconsVisibles, SeulsLesSegmentsQuiTouchentLeCadre)
{
    // Cadre de 100 × 100 pixels, marge de 2.
    struct Cas {
        const char* nom;
        std::vector<PointEcran> points;
        bool entier;
        const char* troncons;
    };
    const std::vector<Cas> cas = {
        {"dans le cadre", {{10, 10}, {90, 10}, {90, 90}, {10, 90}}, true, ""},
        {"dans la marge", {{-1, -1}, {101, -1}, {101, 101}, {-1, 101}}, true, ""},
        {"entièrement dehors", {{200, 200}, {300, 200}, {300, 300}}, false, ""},
        // Le segment 1 → 2 traverse le cadre sans qu'aucun de ses bouts y soit.
        {"un segment qui traverse", {{-50, -50}, {-50, 50}, {150, 50}, {150, -50}}, false, "1+2"},
        // Le morceau visible enjambe la fin du tableau : 3 → 0 → 1.
        {"autour du premier point",
         {{50, 50}, {50, 150}, {250, 150}, {250, -50}},
         false,
         "3+3"},
        {"deux morceaux",
         {{50, 50}, {300, 50}, {300, 60}, {50, 60}, {-300, 60}, {-300, 50}},
         false,
         "2+3 5+3"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::vector<CTronconContour> troncons = {{7, 7}};  // vidé d'abord
        EXPECT_EQ(TronconsVisibles(c.points.data(), static_cast<int>(c.points.size()), 100, 100, 2, troncons), c.entier);
        EXPECT_EQ(Decrire(troncons), c.troncons);
    }
}

}  // namespace
