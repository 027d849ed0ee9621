// La caméra du film : chemin doux et borné, l'événement montré toujours dans
// le cadre, immobile tant que l'action y reste.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "app/logic/CameraFilm.h"
#include "support/SessionCadrage.h"

namespace {

constexpr int L = 1280, H = 720;

// Le point de l'événement k est-il dans l'image ?
bool DansLeCadre(const CVueCarte& v, const CCommune& c)
{
    const double x = v.PixelX(XCarte(c.m_X)), y = v.PixelY(YCarte(c.m_Y));
    return x >= 0 && x <= L && y >= 0 && y <= H;
}

struct CFilmCamera {
    std::vector<CVueCarte> vues;  // une par image
    std::vector<int> evenement;   // l'événement de chaque image
    int coupes = 0;
};

// Joue la caméra sur tout le film, image par image.
CFilmCamera Jouer(CSessionCadrage& sc, double vitesse, int ips)
{
    std::vector<int> positions(sc.s.m_NbEvenements);
    std::iota(positions.begin(), positions.end(), 0);
    CCameraFilm camera(sc.s, positions, L, H, vitesse, ips);
    CFilmCamera film;
    for (int k = 0; k < static_cast<int>(positions.size()); ++k) {
        const int nb = static_cast<int>(std::llround((k + 1) * ips / vitesse) - std::llround(k * ips / vitesse));
        for (int i = 0; i < nb; ++i) {
            film.vues.push_back(camera.Image(k));
            film.evenement.push_back(k);
        }
    }
    film.coupes = camera.NbCoupes();
    return film;
}

// Une famille qui va et vient entre trois régions éloignées : deux événements
// à Brest, trois à Strasbourg, un à Marseille, deux à Brest…
class CameraFilm : public ::testing::Test {
protected:
    CSessionCadrage sc{0, 0, 1000, 1000};
    CCommune* brest = &sc.Commune(29019, 40, 300);
    CCommune* strasbourg = &sc.Commune(67482, 950, 250);
    CCommune* marseille = &sc.Commune(13055, 800, 950);
    CCommune* quimper = &sc.Commune(29232, 110, 350);

    void Peupler()
    {
        CCommune* suite[] = {brest, quimper, strasbourg, strasbourg, strasbourg, marseille, brest, quimper,
                             quimper, quimper, quimper, quimper, quimper, marseille, marseille, strasbourg};
        int annee = 1800;
        for (CCommune* c : suite) sc.Evenement(annee++, c);
    }
};

TEST_F(CameraFilm, CheminDouxBorneEtEvenementToujoursDansLeCadre)
{
    Peupler();
    struct Cas {
        double vitesse;
        int ips;
    };
    for (const Cas c : {Cas{1, 25}, Cas{0.5, 25}, Cas{2, 30}, Cas{4, 25}}) {
        SCOPED_TRACE("vitesse " + std::to_string(c.vitesse) + ", " + std::to_string(c.ips) + " images/s");
        const CFilmCamera film = Jouer(sc, c.vitesse, c.ips);
        EXPECT_EQ(film.coupes, 0);
        const CVueCarte france = VueFrance(sc.s, L, H);
        int immobiles = 0;
        for (std::size_t i = 0; i < film.vues.size(); ++i) {
            const CVueCarte& v = film.vues[i];
            const int k = film.evenement[i];
            ASSERT_TRUE(DansLeCadre(v, *sc.s.m_ordreEvenements[k]->m_Lieu->m_Commune)) << "image " << i;
            EXPECT_GE(v.zoom, france.zoom - 1e-9);
            EXPECT_LE(v.zoom, ZOOM_CAMERA_MAX + 1e-9);
            if (i == 0) continue;
            EXPECT_LE(SautEntreVues(film.vues[i - 1], v, L, H), SAUT_MAX + 1e-9) << "image " << i;
            if (film.vues[i - 1] == v) ++immobiles;
        }
        // L'action se pose : la plupart des images sont immobiles.
        EXPECT_GT(immobiles, static_cast<int>(film.vues.size()) / 3);
    }
}

TEST_F(CameraFilm, MouvementAdouciLentAuDepartEtAlArrivee)
{
    Peupler();
    const CFilmCamera film = Jouer(sc, 1, 25);
    // Le premier mouvement : les sauts croissent puis décroissent.
    std::vector<double> sauts;
    bool commence = false;
    for (std::size_t i = 1; i < film.vues.size(); ++i) {
        const double s = SautEntreVues(film.vues[i - 1], film.vues[i], L, H);
        if (s > 0) commence = true;
        else if (commence) break;
        if (commence) sauts.push_back(s);
    }
    ASSERT_GE(sauts.size(), 5u);
    const double pic = *std::max_element(sauts.begin(), sauts.end());
    EXPECT_LT(sauts.front(), pic / 2);
    EXPECT_LT(sauts.back(), pic / 2);
    // Environ une seconde, davantage quand la borne du saut freine.
    EXPECT_GE(sauts.size(), 15u);
    EXPECT_LE(sauts.size(), 80u);
}

TEST_F(CameraFilm, ImmobileQuandToutSePasseAuMemeEndroit)
{
    CCommune* pluguffan = &sc.Commune(29216, 103, 352);
    for (int i = 0; i < 12; ++i) sc.Evenement(1800 + i, i % 2 ? quimper : pluguffan);
    sc.Evenement(1820, nullptr);  // sans lieu : la caméra ne bouge pas
    const CFilmCamera film = Jouer(sc, 1, 25);
    for (std::size_t i = 1; i < film.vues.size(); ++i) ASSERT_EQ(film.vues[i], film.vues[0]) << "image " << i;
    // Pluguffan et Quimper, à 7 km l'un de l'autre, tiendraient de plus près
    // dans une image de 1280 × 720 : la caméra s'arrête à son zoom le plus
    // fort, où ils restent à plus de 80 pixels l'un de l'autre.
    EXPECT_EQ(film.vues[0].zoom, ZOOM_CAMERA_MAX);
    EXPECT_GT(std::hypot(film.vues[0].PixelX(110) - film.vues[0].PixelX(103),
                         film.vues[0].PixelY(350) - film.vues[0].PixelY(352)),
              80);
}

TEST_F(CameraFilm, ActionTropRapideRejointeDUnCoupSansQuitterLeCadre)
{
    // Huit événements par seconde à 10 images par seconde, d'un bout à
    // l'autre de la France : la fenêtre de temps englobe tout, la caméra
    // reste large ; jamais l'événement hors du cadre.
    for (int i = 0; i < 40; ++i) sc.Evenement(1800 + i, i % 3 == 0 ? brest : i % 3 == 1 ? strasbourg : marseille);
    const CFilmCamera film = Jouer(sc, 8, 10);
    for (std::size_t i = 0; i < film.vues.size(); ++i)
        ASSERT_TRUE(DansLeCadre(film.vues[i], *sc.s.m_ordreEvenements[film.evenement[i]]->m_Lieu->m_Commune));
    int sautsTropGrands = 0;
    for (std::size_t i = 1; i < film.vues.size(); ++i)
        if (SautEntreVues(film.vues[i - 1], film.vues[i], L, H) > SAUT_MAX + 1e-9) ++sautsTropGrands;
    EXPECT_LE(sautsTropGrands, film.coupes);
}

TEST(CadrageFilm, LireLesQuatreCadrages)
{
    struct Cas {
        const char* texte;
        std::optional<CadrageFilm> attendu;
    };
    for (const Cas c : {Cas{"vue", CadrageFilm::Vue}, Cas{"france", CadrageFilm::France},
                        Cas{"famille", CadrageFilm::Famille}, Cas{"suivre", CadrageFilm::Suivre},
                        Cas{"Famille", std::nullopt}, Cas{"", std::nullopt}, Cas{"suivre ", std::nullopt}})
        EXPECT_EQ(LireCadrage(c.texte), c.attendu) << c.texte;
}

TEST(CadrageFilm, SautEntreVues)
{
    const CVueCarte a{2, 100, 100};
    EXPECT_EQ(SautEntreVues(a, a, L, H), 0);
    // 64 pixels vers la droite : un vingtième de 1280.
    EXPECT_NEAR(SautEntreVues(a, CVueCarte{2, 68, 100}, L, H), 0.05, 1e-12);
    // 72 pixels vers le bas : un dixième de 720.
    EXPECT_NEAR(SautEntreVues(a, CVueCarte{2, 100, 64}, L, H), 0.1, 1e-12);
    // Zoom ×1,1 autour du coin haut gauche : le coin bas droit bouge de 10 %.
    EXPECT_NEAR(SautEntreVues(a, CVueCarte{2.2, 100, 100}, L, H), 0.1, 1e-12);
}

}  // namespace
