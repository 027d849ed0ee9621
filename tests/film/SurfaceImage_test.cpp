// La surface des images du film : un contour dont la plus grande part sort de
// l'image (la côte d'un département vue de près) se dessine comme s'il était
// tracé en entier.
#include "film/SurfaceImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr Couleur REMPLISSAGE{230, 230, 230, 255};
constexpr Couleur TRAIT{70, 70, 70, 255};

// Un contour dentelé de 240 points autour de (0, 0), rayon de 60 à 100.
std::vector<PointPrecis> Dentelle()
{
    std::vector<PointPrecis> points;
    for (int k = 0; k < 240; ++k) {
        const double a = 2 * 3.14159265358979323846 * k / 240;
        const double r = (k % 2 == 0 ? 100 : 60) + 7.3 * std::sin(5 * a);
        points.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return points;
}

TEST(SurfaceImage, UnContourQuiSortDeLImageSeDessineCommeEnEntier)
{
    const std::vector<PointPrecis> points = Dentelle();
    const int nb = static_cast<int>(points.size());
    // Tout entier dans la grande image, centré en (200, 200).
    SurfaceImage grande(400, 400);
    grande.PolygonePrecis(points.data(), nb, 1.0, -200, -200, REMPLISSAGE, TRAIT);
    // La petite montre la part (230, 180)–(350, 270) de la grande : le bord
    // droit du contour, le reste hors de l'image.
    constexpr int DX = 230, DY = 180, L = 120, H = 90;
    SurfaceImage petite(L, H);
    petite.PolygonePrecis(points.data(), nb, 1.0, -200 + DX, -200 + DY, REMPLISSAGE, TRAIT);

    const std::uint8_t* g = grande.Pixels();
    const std::uint8_t* p = petite.Pixels();
    // Sur les pixels du bord de l'image, le remplissage de cairo tombe un peu
    // autrement qu'au milieu d'une image plus grande : ils ne sont pas comparés.
    int differents = 0, traits = 0;
    for (int y = 1; y < H - 1; ++y)
        for (int x = 1; x < L - 1; ++x) {
            const std::uint8_t* a = p + y * petite.Pas() + 4 * x;
            const std::uint8_t* b = g + (y + DY) * grande.Pas() + 4 * (x + DX);
            if (a[0] != b[0] || a[1] != b[1] || a[2] != b[2]) ++differents;
            if (a[0] < 150) ++traits;  // du trait, foncé
        }
    EXPECT_EQ(differents, 0);
    // La part montrée contient bien du bord.
    EXPECT_GT(traits, 50);
}

}  // namespace
