// La langue de l'utilisateur dans la fenêtre : la locale de l'environnement
// adoptée (GTK parle français), les résumés du chargement accordés et leurs
// nombres groupés sous le catalogue français, identiques au noyau sous C ;
// la configuration écrite pareil dans les deux langues.
#include <gtest/gtest.h>

#include <libintl.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <wx/fileconf.h>

#include "app/wx/MesureFenetre.h"
#include "app/wx/TraductionMessages.h"
#include "app/wx/Traduction.h"

namespace {

namespace fs = std::filesystem;

// Change la langue de l'environnement, adopte sa locale et son catalogue ;
// revient aux textes sources à la fin.
class Langue : public ::testing::Test {
protected:
    void Choisir(const char* lang)
    {
        ::setenv("LANGUAGE", "", 1);
        ::setenv("LC_ALL", "", 1);
        ::setenv("LC_MESSAGES", "", 1);
        ::setenv("LANG", lang, 1);
        m_adoptee = AdopterLocaleEnvironnement();
        InstallerTraductions({wxString::FromUTF8(KAVREL_CATALOGUES)});
    }
    void TearDown() override
    {
        ::setenv("LANG", "C", 1);
        ::setenv("LC_ALL", "C", 1);
        std::setlocale(LC_ALL, "C");
        InstallerTraductions({wxString::FromUTF8(KAVREL_CATALOGUES)});
    }
    bool m_adoptee = false;
};

std::string Utf8(const wxString& s)
{
    return s.ToStdString(wxConvUTF8);
}

TEST_F(Langue, GtkParleLaLangueDeLEnvironnement)
{
    Choisir("fr_FR.UTF-8");
    ASSERT_TRUE(m_adoptee) << "locale fr_FR.UTF-8 absente : tools/installer-dependances.sh la génère";
    // Le bouton d'origine « Annuler » des dialogues de GTK (catalogue gtk30).
    EXPECT_STREQ(dgettext("gtk30", "_Cancel"), "A_nnuler");
    Choisir("C");
    EXPECT_STREQ(dgettext("gtk30", "_Cancel"), "_Cancel");
}

// Le noyau écrit « %i familles » ; la fenêtre montre la forme accordée.
struct CasMessage {
    const char* noyau;
    const char* francais;
};

TEST_F(Langue, ResumesAccordesEtMilliersEnFrancais)
{
    // U+202F : espace fine insécable entre les milliers.
    const CasMessage cas[] = {
        {"0 lieux indeterminés sur 9", "0 lieu indéterminé sur 9"},
        {"1 lieux indeterminés sur 131", "1 lieu indéterminé sur 131"},
        {"12 lieux indeterminés sur 3999", "12 lieux indéterminés sur 3999"},
        {"9 individus\n1 familles\n150355 événements\n1 lieux",
         "9 individus\n1 famille\n150\u202F355 événements\n1 lieu"},
        {"1 unions\n2 naissances\n1 décès\n0 dates incohérentes\n1 individus sur 40 indeterminés",
         "1 union\n2 naissances\n1 décès\n0 date incohérente\n1 individu indéterminé sur 40"},
        {"Capacité dépassée : 1 individus ignorés", "Capacité dépassée : 1 individu ignoré"},
        // Une phrase du noyau que le catalogue complète.
        {"Impossible de déterminer la syntaxe des lieux indiqués",
         "Impossible de déterminer la syntaxe des lieux indiqués : aucun lieu du fichier ne nomme une commune."},
        // Ce que le film laisse de côté : le noyau accorde déjà, la fenêtre groupe les milliers.
        {"12034 événements sans date ne sont pas dans le film\n1 événement à la date illisible n'est pas dans le film",
         "12\u202F034 événements sans date ne sont pas dans le film\n"
         "1 événement à la date illisible n'est pas dans le film"},
        {"10053 décès estimés après aujourd'hui sont laissés sans date (personnes peut-être en vie)",
         "10\u202F053 décès estimés après aujourd'hui sont laissés sans date (personnes peut-être en vie)"},
        // Une ligne qu'aucun format ne décrit passe telle quelle.
        {"Jeu de caractères inconnu : KOI8, lu comme Windows-1252",
         "Jeu de caractères inconnu : KOI8, lu comme Windows-1252"},
    };
    Choisir("fr_FR.UTF-8");
    for (const CasMessage& c : cas) {
        SCOPED_TRACE(c.noyau);
        EXPECT_EQ(Utf8(TraduireMessage(wxString::FromUTF8(c.noyau))), c.francais);
    }
    EXPECT_EQ(Utf8(TraduireTitre(wxT("Message"))), "Kavrel");
    // Les dates s'écrivent en français sous le catalogue français.
    EXPECT_TRUE(CatalogueFrancais());
    // Aucun titre ne garde de lettre d'accès du catalogue.
    EXPECT_EQ(Utf8(TraduireTitre(wxT("About"))), "À propos de Kavrel");

    // Sous C, exactement le texte du noyau.
    Choisir("C");
    for (const CasMessage& c : cas) EXPECT_EQ(Utf8(TraduireMessage(wxString::FromUTF8(c.noyau))), c.noyau);
    EXPECT_EQ(Utf8(TraduireTitre(wxT("Message"))), "Message");
    EXPECT_FALSE(CatalogueFrancais());
}

std::string ContenuDe(const fs::path& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream contenu;
    contenu << f.rdbuf();
    return contenu.str();
}

// La configuration (vitesse 0,25 événement par seconde) s'écrit avec un
// point décimal et se relit pareil dans les deux langues.
TEST_F(Langue, ConfigurationIdentiqueEnFrancaisEtEnC)
{
    const fs::path dossier = fs::temp_directory_path() / ("kavrel-langue-" + std::to_string(::getpid()));
    fs::create_directories(dossier);
    std::string contenus[2];
    const char* langues[2] = {"C", "fr_FR.UTF-8"};
    for (int k = 0; k < 2; ++k) {
        Choisir(langues[k]);
        const fs::path fichier = dossier / (std::string("kavrel-") + std::to_string(k) + ".conf");
        {
            wxFileConfig config(wxT("kavrel"), wxEmptyString, wxString(fichier.string()), wxEmptyString,
                                wxCONFIG_USE_LOCAL_FILE);
            config.Write(wxT("/Affichage/Vitesse"), 0.25);
            config.Flush();
            EXPECT_DOUBLE_EQ(config.ReadDouble(wxT("/Affichage/Vitesse"), 1.0), 0.25);
        }
        contenus[k] = ContenuDe(fichier);
    }
    fs::remove_all(dossier);
    EXPECT_NE(contenus[0].find("0.25"), std::string::npos) << contenus[0];
    EXPECT_EQ(contenus[1], contenus[0]);
}

// Les repères de mesure sont lus par des scripts : un point décimal, même
// quand la fenêtre a adopté la locale française (où printf met une virgule).
TEST_F(Langue, MesuresAuPointDecimalEnFrancais)
{
    Choisir("fr_FR.UTF-8");
    ASSERT_TRUE(m_adoptee) << "locale fr_FR.UTF-8 absente : tools/installer-dependances.sh la génère";
    char parPrintf[32];
    std::snprintf(parPrintf, sizeof parPrintf, "%.1f", 1234.56);
    ASSERT_STREQ(parPrintf, "1234,6") << "la locale adoptée n'écrit pas de virgule : le test ne prouverait rien";
    struct Cas {
        double millisecondes;
        const char* attendu;
    };
    for (const Cas& c : {Cas{1234.56, "1234.6"}, Cas{0.04, "0.0"}, Cas{7, "7.0"}, Cas{86.35, "86.3"}})
        EXPECT_EQ(mesure_fenetre::TexteMillisecondes(c.millisecondes), c.attendu) << c.millisecondes;
}

}  // namespace
