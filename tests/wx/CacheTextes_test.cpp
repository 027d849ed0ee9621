// Le cache des étiquettes reste dans sa borne en écartant les étiquettes
// servies il y a le plus longtemps, une à une : celles de la carte affichée
// restent gardées.
#include <gtest/gtest.h>

#include <string>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>

#include "app/wx/CacheTextes.h"

namespace {

// Mesure les textes dans l'ordre, sur le contexte cairo d'une petite image ;
// rend le nombre d'étiquettes écartées à chaque texte.
std::vector<std::size_t> Servir(CCacheTextes& cache, const std::vector<std::string>& textes)
{
    wxBitmap image(64, 32);
    wxMemoryDC dc(image);
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    EXPECT_NE(gc, nullptr);
    std::vector<std::size_t> ecartees;
    if (gc == nullptr) return ecartees;
    for (const std::string& texte : textes) {
        int largeur = 0, hauteur = 0;
        cache.Mesurer(gc->GetNativeContext(), texte, 10, largeur, hauteur);
        ecartees.push_back(cache.NbVidages());
    }
    return ecartees;
}

TEST(CacheTextes, EcarteLEtiquetteServieIlYALePlusLongtemps)
{
    CCacheTextes cache(3);
    // A, B, C remplissent le cache ; A resservie ; D écarte B, la plus ancienne ;
    // A et C sont encore là ; B revient et écarte D (servie avant A et C).
    const std::vector<std::size_t> ecartees = Servir(cache, {"A", "B", "C", "A", "D", "A", "C", "B", "A", "C", "B"});
    const std::vector<std::size_t> attendu = {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2};
    EXPECT_EQ(ecartees, attendu);
    EXPECT_EQ(cache.NbEntrees(), 3u);
}

TEST(CacheTextes, LaMemoireResteDansSaBorne)
{
    constexpr std::size_t BORNE = 64 * 1024;  // octets : quelques dizaines d'étiquettes
    CCacheTextes cache(100000, BORNE);
    std::vector<std::string> textes;
    for (int i = 0; i < 2000; ++i) textes.push_back("Commune " + std::to_string(i) + "[29](3-2-1)");
    const std::vector<std::size_t> ecartees = Servir(cache, textes);
    EXPECT_LE(cache.NbOctets(), BORNE);
    EXPECT_GT(cache.NbOctets(), BORNE / 2);  // rempli, pas vidé d'un coup
    EXPECT_GT(ecartees.back(), 1000u);
    EXPECT_LT(cache.NbEntrees(), 2000u - 1000u);
}

}  // namespace
