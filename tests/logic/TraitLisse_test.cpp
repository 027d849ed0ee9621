// Le trait d'un pixel lissé tracé dans les pixels d'une image : la part de
// chaque pixel que le trait couvre, ni plus (joints) ni ailleurs (bords).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "app/logic/TraitLisse.h"

namespace {

constexpr std::uint32_t BLANC = 0xFFFFFFFF;
constexpr std::uint32_t TEMOIN = 0x12345678;  // hors de l'image : jamais touché
constexpr Couleur NOIR{0, 0, 0, 255};

// Une image blanche de largeur × hauteur, dans un tampon plus large (pas)
// et bordé d'une rangée témoin dessus et dessous.
struct CImageTest {
    int largeur, hauteur, pas;
    std::vector<std::uint32_t> tampon;

    CImageTest(int l, int h, int marge = 3) : largeur(l), hauteur(h), pas(l + marge), tampon((h + 2) * (l + marge), TEMOIN)
    {
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < l; ++i) Pixel(i, j) = BLANC;
    }
    std::uint32_t& Pixel(int i, int j) { return tampon[static_cast<std::size_t>(j + 1) * pas + i]; }
    CPixels Pixels() { return {&Pixel(0, 0), largeur, hauteur, pas}; }
    // Couverture lue sur le rouge d'un trait noir sur blanc, de 0 à 1.
    double Couverture(int i, int j) { return (255 - ((Pixel(i, j) >> 16) & 0xFF)) / 255.0; }
    bool TemoinsIntacts() const
    {
        for (int j = 0; j < hauteur + 2; ++j)
            for (int i = 0; i < pas; ++i) {
                const bool dedans = j >= 1 && j <= hauteur && i < largeur;
                if (!dedans && tampon[static_cast<std::size_t>(j) * pas + i] != TEMOIN) return false;
            }
        return true;
    }
};

TEST(TraitLisse, UnRectangleAuMilieuDesPixelsNoircitSesBordsEtRienDAutre)
{
    // Les points aux coins des pixels, décalés d'un demi-pixel : le trait
    // passe au milieu des pixels de la rangée 2, de la colonne 2, etc.
    CImageTest image(20, 16);
    const std::vector<PointEcran> carre = {{2, 2}, {12, 2}, {12, 10}, {2, 10}};
    CTraitLisse trait;
    ASSERT_TRUE(trait.TracerContour(image.Pixels(), carre.data(), 4, NOIR, 0.5, 0.5));
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 20; ++i) {
            const bool bord = ((j == 2 || j == 10) && i >= 2 && i <= 12) || ((i == 2 || i == 12) && j >= 2 && j <= 10);
            EXPECT_EQ(image.Pixel(i, j), bord ? 0xFF000000 : BLANC) << i << "," << j;
        }
    EXPECT_TRUE(image.TemoinsIntacts());
}

TEST(TraitLisse, UnTraitEntreDeuxRangeesLesCouvreChacuneAMoitie)
{
    // Sans décalage, le bord du haut à y = 3 tombe entre les rangées 2 et 3.
    CImageTest image(20, 12);
    const std::vector<PointEcran> carre = {{4.5, 3}, {14.5, 3}, {14.5, 9}, {4.5, 9}};
    CTraitLisse trait;
    ASSERT_TRUE(trait.TracerContour(image.Pixels(), carre.data(), 4, NOIR));
    for (int i = 6; i <= 13; ++i) {
        EXPECT_NEAR(image.Couverture(i, 2), 0.5, 0.01) << i;
        EXPECT_NEAR(image.Couverture(i, 3), 0.5, 0.01) << i;
        EXPECT_EQ(image.Couverture(i, 1), 0) << i;
        EXPECT_EQ(image.Couverture(i, 4), 0) << i;
    }
}

TEST(TraitLisse, EnBiaisChaqueColonneRecoitLAireDuTrait)
{
    // Un trait d'un pixel de large, coupé par une colonne, y couvre une aire
    // de √(1 + pente²) : √2 à 45°, 1,25 pour une pente de ¾.
    struct Cas {
        double pente;
        double aire;
    };
    for (const Cas c : {Cas{1.0, std::sqrt(2.0)}, Cas{0.75, 1.25}, Cas{0.2, std::sqrt(1.04)}}) {
        CImageTest image(60, 60);
        // Un triangle dont le côté en biais va de (5, 5) à (45, 5 + 40 × pente).
        const std::vector<PointEcran> triangle = {{5, 5}, {45, 5 + 40 * c.pente}, {5, 5 + 40 * c.pente}};
        CTraitLisse trait;
        ASSERT_TRUE(trait.TracerContour(image.Pixels(), triangle.data(), 3, NOIR));
        for (int i = 10; i <= 25; ++i) {
            // La colonne, loin des autres côtés : seul le côté en biais la traverse.
            const double y = 5 + (i + 0.5 - 5) * c.pente;
            double somme = 0;
            for (int j = static_cast<int>(y) - 2; j <= static_cast<int>(y) + 2; ++j) somme += image.Couverture(i, j);
            EXPECT_NEAR(somme, c.aire, 0.02) << "pente " << c.pente << ", colonne " << i;
        }
    }
}

TEST(TraitLisse, LesJointsNeNoircissentPas)
{
    // La même droite en deux points ou en cent points serrés : la même image.
    CImageTest deux(40, 20), cent(40, 20);
    std::vector<PointEcran> serres;
    for (int k = 0; k <= 100; ++k) serres.push_back({3 + 0.3 * k, 4 + 0.09 * k});
    serres.push_back({3, 15});
    const std::vector<PointEcran> simples = {{3, 4}, {33, 13}, {3, 15}};
    CTraitLisse trait;
    ASSERT_TRUE(trait.TracerContour(deux.Pixels(), simples.data(), 3, NOIR));
    ASSERT_TRUE(trait.TracerContour(cent.Pixels(), serres.data(), static_cast<int>(serres.size()), NOIR));
    for (int j = 0; j < 20; ++j)
        for (int i = 0; i < 40; ++i) EXPECT_NEAR(cent.Couverture(i, j), deux.Couverture(i, j), 0.02) << i << "," << j;
}

TEST(TraitLisse, RienNEstEcritHorsDeLImage)
{
    // Des côtés qui viennent de très loin et traversent l'image, d'autres qui
    // restent dehors, et des points non finis (ignorés avec leurs côtés) :
    // l'image est touchée dedans seulement.
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<PointEcran> points = {{-1e9, 7}, {1e9, 7}, {nan, 4}, {15, 1e12}, {15, -1e12}, {inf, 0}, {-5, -5}};
    CImageTest image(30, 14);
    CTraitLisse trait;
    ASSERT_TRUE(trait.TracerContour(image.Pixels(), points.data(), static_cast<int>(points.size()), NOIR, 0.5, 0.5));
    EXPECT_TRUE(image.TemoinsIntacts());
    // La rangée 7 et la colonne 15 en entier, rien d'autre.
    for (int j = 0; j < 14; ++j)
        for (int i = 0; i < 30; ++i)
            EXPECT_EQ(image.Couverture(i, j), i == 15 || j == 7 ? 1.0 : 0.0) << i << "," << j;
}

TEST(TraitLisse, UneCouleurTranslucideSeMeleAuFond)
{
    // Rouge à moitié opaque, trait entier sur un pixel blanc : prémultiplié,
    // le rouge reste plein et le vert et le bleu tombent de moitié.
    CImageTest image(10, 10);
    const std::vector<PointEcran> carre = {{1, 1}, {8, 1}, {8, 8}, {1, 8}};
    CTraitLisse trait;
    ASSERT_TRUE(trait.TracerContour(image.Pixels(), carre.data(), 4, Couleur{255, 0, 0, 128}, 0.5, 0.5));
    const std::uint32_t p = image.Pixel(4, 1);
    EXPECT_EQ(p >> 24, 255u);
    EXPECT_EQ((p >> 16) & 0xFF, 255u);
    EXPECT_NEAR(static_cast<int>((p >> 8) & 0xFF), 127, 1);
    EXPECT_NEAR(static_cast<int>(p & 0xFF), 127, 1);
}

TEST(TraitLisse, UneImageTropGrandeEstRefuseeSansEtreTouchee)
{
    // Plus de 2³² mots : refusée (le dessin passe alors par un autre chemin).
    std::vector<std::uint32_t> tampon(16, BLANC);
    const CPixels enorme{tampon.data(), 4, 3, std::numeric_limits<int>::max()};
    const std::vector<PointEcran> carre = {{0, 0}, {3, 0}, {3, 2}};
    CTraitLisse trait;
    EXPECT_FALSE(trait.TracerContour(enorme, carre.data(), 3, NOIR));
    EXPECT_FALSE(trait.TracerContour(CPixels{}, carre.data(), 3, NOIR));
    for (const std::uint32_t p : tampon) EXPECT_EQ(p, BLANC);
}

}  // namespace
