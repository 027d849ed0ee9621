// L'encodage sur un second fil : mêmes images, dans le même ordre, avec les
// pixels du moment où elles ont été données ; la première erreur revient à
// l'appel suivant et arrête tout.
#include "film/EncodageParallele.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace {

struct CAppel {
    std::vector<std::uint8_t> pixels;
    int pas, nbImages;
};

TEST(EncodageParallele, ImagesDansLOrdreAvecLeursPixelsDuMoment)
{
    std::vector<CAppel> appels;
    {
        CEncodageParallele encodage([&appels](const std::uint8_t* p, int pas, int nb) {
            appels.push_back({std::vector<std::uint8_t>(p, p + pas * 2), pas, nb});
            return std::string();
        });
        std::vector<std::uint8_t> image(8);
        for (int k = 0; k < 50; ++k) {
            for (auto& o : image) o = static_cast<std::uint8_t>(k);
            ASSERT_EQ(encodage.Ajouter(image.data(), 4, 2, k + 1), "");
            // L'appelant redessine aussitôt dans la même mémoire.
            for (auto& o : image) o = 255;
        }
        EXPECT_EQ(encodage.Terminer(), "");
        ASSERT_EQ(appels.size(), 50u);
    }
    for (int k = 0; k < 50; ++k) {
        EXPECT_EQ(appels[k].nbImages, k + 1);
        EXPECT_EQ(appels[k].pas, 4);
        EXPECT_EQ(appels[k].pixels, std::vector<std::uint8_t>(8, static_cast<std::uint8_t>(k))) << "image " << k;
    }
}

TEST(EncodageParallele, PremiereErreurRenduePuisPlusRienEncode)
{
    int nbAppels = 0;
    CEncodageParallele encodage([&nbAppels](const std::uint8_t*, int, int) {
        ++nbAppels;
        return nbAppels == 2 ? std::string("disque plein") : std::string();
    });
    const std::vector<std::uint8_t> image(4, 1);
    EXPECT_EQ(encodage.Ajouter(image.data(), 2, 2, 1), "");
    EXPECT_EQ(encodage.Ajouter(image.data(), 2, 2, 1), "");
    // La deuxième image a échoué sur le second fil : la troisième n'est pas encodée.
    EXPECT_EQ(encodage.Ajouter(image.data(), 2, 2, 1), "disque plein");
    EXPECT_EQ(encodage.Terminer(), "disque plein");
    EXPECT_EQ(nbAppels, 2);
}

TEST(EncodageParallele, DetruitSansTerminerAttendLImageEnCours)
{
    bool fini = false;
    {
        CEncodageParallele encodage([&fini](const std::uint8_t*, int, int) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            fini = true;
            return std::string();
        });
        const std::vector<std::uint8_t> image(4, 1);
        EXPECT_EQ(encodage.Ajouter(image.data(), 2, 2, 1), "");
    }
    EXPECT_TRUE(fini);
}

}  // namespace
