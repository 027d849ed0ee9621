// La généalogie d'exemple livrée avec le programme, chargée comme le fait la
// fenêtre : c'est le premier fichier qu'ouvre un nouvel utilisateur, chaque lieu
// doit trouver sa commune et aucune date ne doit être signalée incohérente.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/logic/CSessionKavrel.h"
#include "support/RetourEnregistreur.h"

namespace {

namespace fs = std::filesystem;

const fs::path CHEMIN_EXEMPLE = fs::path(KAVREL_FIXTURES) / ".." / ".." / "examples" / "famille-bretonne.ged";

std::string ContenuDe(const fs::path& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream contenu;
    contenu << f.rdbuf();
    return contenu.str();
}

// Copie de l'exemple dans un dossier neuf : le chargement y écrit ses deux rapports.
class ExempleFamilleBretonne : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dossier = fs::temp_directory_path() /
                    ("kavrel-exemple-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        fs::remove_all(m_dossier);
        fs::create_directories(m_dossier);
        m_copie = m_dossier / "famille-bretonne.ged";
        fs::copy_file(CHEMIN_EXEMPLE, m_copie);
    }
    void TearDown() override { fs::remove_all(m_dossier); }

    fs::path m_dossier;
    fs::path m_copie;
};

TEST_F(ExempleFamilleBretonne, ChaqueLieuTrouveSaCommuneEtLesDatesSontCoherentes)
{
    RetourEnregistreur retour;
    const HorlogeFixe horloge(InstantDe(2026, 1, 1));
    CSessionKavrel session(retour, horloge);
    ASSERT_TRUE(session.Charger(KAVREL_DONNEES).empty());

    const CResultatChargement resultat = session.ChargerFichier(m_copie.string());
    ASSERT_EQ(resultat.issue, IssueChargement::Termine);

    // 42 individus, 12 familles, 9 communes ; 96 événements lus, plus les 8 décès
    // que le fichier ne donne pas et que le lecteur crée.
    EXPECT_EQ(session.m_NbIndividus, 42);
    EXPECT_EQ(session.m_NbUnions, 12);
    EXPECT_EQ(session.m_NbLieux, 9);
    EXPECT_EQ(session.m_NbEvenements, 104);
    EXPECT_TRUE(session.m_gedcom.m_Utf8);

    // Chaque lieu est écrit « Commune, code INSEE, … » : la commune trouvée est
    // celle du code, jamais la commune par défaut.
    for (int i = 0; i < session.m_NbLieux; ++i) {
        const CLieu& lieu = session.m_lieux[i];
        SCOPED_TRACE(lieu.m_Champs[0]);
        ASSERT_NE(lieu.m_Commune, nullptr);
        EXPECT_EQ(lieu.m_Commune->m_CodeInsee, std::stoi(lieu.m_Champs[1]));
    }
    EXPECT_EQ(ContenuDe(m_dossier / "LieuxIndetermines.txt"), "");

    EXPECT_EQ(session.m_estimationDates.nbIncoherentes, 0);
    EXPECT_EQ(session.m_estimationDates.nbIndetermines, 0);
    EXPECT_EQ(ContenuDe(m_dossier / "DatesIncoherentes.txt"), "");

    // Les accents UTF-8 passent en Windows-1252 ; le décès d'Hervé, daté du
    // 18 brumaire an VIII, tombe le 9 novembre 1799.
    const CIndividu& anne = session.m_individus[5];
    EXPECT_EQ(anne.m_Nom, "Gu\xE9zennec");
    const CIndividu& herve = session.m_individus[6];
    EXPECT_EQ(herve.m_Prenoms, "Herv\xE9");
    ASSERT_NE(herve.m_Deces, nullptr);
    EXPECT_EQ(herve.m_Deces->m_Date.m_Qualite, DATE_LE);
    EXPECT_EQ(herve.m_Deces->m_Date.m_Date, InstantDe(1799, 11, 9));

    // Le film commence à la naissance d'Yves Le Bihan, vers 1702.
    EXPECT_EQ(resultat.anneeMin, 1702);
    EXPECT_EQ(session.m_ordreEvenements[0], session.m_individus[0].m_Naissance);
}

}  // namespace
