// Le redessin partiel sur des surfaces qui ne gardent pas d'image (fichier,
// enregistreur) : chaque dessin y est complet et envoie exactement les appels
// du dessin direct, dans le même ordre.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "app/logic/CSessionKavrel.h"
#include "app/logic/CadrageVue.h"
#include "app/logic/Carte.h"
#include "app/logic/CouleursCarte.h"
#include "app/logic/RedessinCarte.h"
#include "support/SurfaceEnregistreuse.h"

namespace {

namespace fs = std::filesystem;

// L'exemple de la famille bretonne chargé depuis une copie (le chargement
// écrit ses rapports à côté), à une date où ses familles vivent.
class RedessinSansImage : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dossier = fs::temp_directory_path() /
                    ("kavrel-redessin-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        fs::create_directories(m_dossier);
        const fs::path copie = m_dossier / "famille-bretonne.ged";
        fs::copy_file(fs::path(KAVREL_FIXTURES) / ".." / ".." / "examples" / "famille-bretonne.ged", copie);
        m_session = std::make_unique<CSessionKavrel>(m_retour, m_horloge);
        ASSERT_TRUE(m_session->Charger(KAVREL_DONNEES).empty());
        ASSERT_EQ(m_session->ChargerFichier(copie.string()).issue, IssueChargement::Termine);
        m_session->m_dateCourante = InstantDe(1890, 6, 1);
        m_session->m_zoom = 4.0;
        m_session->m_decalageX = 50;
        m_session->m_decalageY = 280;
        m_options.familles = m_options.enfants = m_options.isoles = m_options.departements = true;
    }
    void TearDown() override { fs::remove_all(m_dossier); }

    RetourMuet m_retour;
    HorlogeFixe m_horloge{InstantDe(2026, 1, 1)};
    std::unique_ptr<CSessionKavrel> m_session;
    COptionsCarte m_options;
    fs::path m_dossier;
};

// Une surface de 900 × 700 pixels, puis une surface sans limite (comme celle
// des tests de la carte) : le redessin ne bâtit pas de cases pour elle.
struct CTailleSurface {
    const char* nom;
    bool bornee;
};

class RedessinSurfaces : public RedessinSansImage, public ::testing::WithParamInterface<CTailleSurface> {
protected:
    std::unique_ptr<SurfaceEnregistreuse> Surface() const
    {
        return GetParam().bornee ? std::make_unique<SurfaceEnregistreuse>(900, 700)
                                 : std::make_unique<SurfaceEnregistreuse>();
    }
};

void PrintTo(const CTailleSurface& t, std::ostream* os)
{
    *os << t.nom;
}

TEST_P(RedessinSurfaces, ChaqueDessinEstCompletEtFidele)
{
    // De loin, les contours au km ; de près, les contours précis.
    for (const double zoom : {1.5, 4.0}) {
        SCOPED_TRACE("zoom " + std::to_string(zoom));
        m_session->m_zoom = zoom;
        m_options.enfants = true;
        const bool precis = zoom > ZOOM_CONTOURS_PRECIS;
        const std::unique_ptr<SurfaceEnregistreuse> directe = Surface();
        const int population = DessinerCarte(*m_session, *directe, m_options);
        ASSERT_GT(directe->Appels(TypeAppel::Texte).size(), 5u) << "la scène n'a pas d'étiquettes";
        const std::vector<CAppelDessin> fond = directe->Appels(precis ? TypeAppel::PolygonePrecis : TypeAppel::Fond);
        ASSERT_FALSE(fond.empty()) << "la scène n'a ni mer ni terres voisines";
        EXPECT_EQ(fond.front().couleur, COULEUR_MER);

        CRedessinCarte redessin;
        // Trois dessins de la même scène, puis un avec une case décochée : la
        // surface ne garde rien, chaque dessin lui envoie tout.
        for (int k = 0; k < 4; ++k) {
            if (k == 3) m_options.enfants = false;
            const std::unique_ptr<SurfaceEnregistreuse> attendue = Surface();
            const int populationAttendue = DessinerCarte(*m_session, *attendue, m_options);
            const std::unique_ptr<SurfaceEnregistreuse> surface = Surface();
            EXPECT_EQ(redessin.Dessiner(*m_session, *surface, m_options), populationAttendue);
            EXPECT_FALSE(redessin.Bilan().partiel) << "dessin " << k;
            EXPECT_EQ(surface->Journal(), attendue->Journal()) << "dessin " << k;
            EXPECT_EQ(redessin.Bilan().operations, redessin.Bilan().rejoues);
        }
        EXPECT_GT(population, 0);
    }
}

const CTailleSurface TAILLES[] = {{"Bornee", true}, {"SansLimite", false}};

INSTANTIATE_TEST_SUITE_P(Surfaces, RedessinSurfaces, ::testing::ValuesIn(TAILLES),
                         [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
