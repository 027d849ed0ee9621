// L'encodage sur un second fil : mêmes images, dans le même ordre, avec les
// pixels du moment où elles ont été données ; la première erreur revient aux
// appels suivants et arrête tout, même les images qui attendaient.
#include "film/EncodageParallele.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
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
    // La deuxième image échoue, mais seulement quand le test le permet : les
    // images suivantes attendent alors dans la file.
    std::mutex verrou;
    std::condition_variable signal;
    bool permis = false;
    std::vector<int> encodees;
    CEncodageParallele encodage([&](const std::uint8_t* p, int, int) {
        std::unique_lock<std::mutex> v(verrou);
        encodees.push_back(p[0]);
        if (p[0] != 2) return std::string();
        signal.wait(v, [&] { return permis; });
        return std::string("disque plein");
    });
    for (std::uint8_t k = 1; k <= 4; ++k) {
        const std::vector<std::uint8_t> image(4, k);
        EXPECT_EQ(encodage.Ajouter(image.data(), 2, 2, 1), "") << "image " << int(k);
    }
    {
        std::lock_guard<std::mutex> v(verrou);
        permis = true;
    }
    signal.notify_all();
    EXPECT_EQ(encodage.Terminer(), "disque plein");
    // Les images 3 et 4, qui attendaient derrière celle en échec, ne sont pas encodées.
    EXPECT_EQ(encodees, (std::vector<int>{1, 2}));
    const std::vector<std::uint8_t> image(4, 5);
    EXPECT_EQ(encodage.Ajouter(image.data(), 2, 2, 1), "disque plein");
    EXPECT_EQ(encodage.Terminer(), "disque plein");
    EXPECT_EQ(encodees, (std::vector<int>{1, 2}));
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
