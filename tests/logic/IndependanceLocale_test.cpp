// Les fichiers que Kavrel écrit ne dépendent pas de la langue de
// l'utilisateur : la fenêtre adopte la locale de l'environnement (virgule
// décimale, noms des mois… en français), mais les rapports, le dessin SVG de
// la carte et les textes des dates restent octet pour octet ceux de la
// locale « C ».
#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/logic/CSessionKavrel.h"
#include "app/logic/Carte.h"
#include "app/logic/SurfaceSvg.h"
#include "support/RetourEnregistreur.h"

namespace {

namespace fs = std::filesystem;

std::string ContenuDe(const fs::path& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream contenu;
    contenu << f.rdbuf();
    return contenu.str();
}

// Tout ce qu'un chargement écrit ou montre, dans la locale donnée.
struct CSorties {
    std::string dates, lieux, etrangers, svg, chronologie, messages;
};

CSorties ChargerSous(const char* locale, const fs::path& dossier)
{
    EXPECT_NE(std::setlocale(LC_ALL, locale), nullptr)
        << "locale " << locale << " absente : tools/installer-dependances.sh la génère";
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    fs::copy_file(fs::path(KAVREL_FIXTURES) / "cli" / "genealogie.ged", dossier / "genealogie.ged");
    RetourEnregistreur retour;
    const HorlogeFixe horloge(InstantDe(2026, 1, 1));
    CSessionKavrel session(retour, horloge);
    EXPECT_TRUE(session.Charger(KAVREL_DONNEES).empty());
    EXPECT_EQ(session.ChargerFichier((dossier / "genealogie.ged").string()).issue, IssueChargement::Termine);
    CSorties s;
    s.dates = ContenuDe(dossier / "DatesIncoherentes.txt");
    s.lieux = ContenuDe(dossier / "LieuxIndetermines.txt");
    s.etrangers = ContenuDe(dossier / "LieuxEtrangers.txt");
    // Une vue quelconque : coordonnées non entières dans le SVG.
    session.m_zoom = 1.37;
    session.m_decalageX = 12.5;
    session.m_decalageY = 210.25;
    session.m_dateCourante = InstantDe(1850, 6, 1);
    SurfaceSvg svg(800, 600);
    COptionsCarte options;
    options.familles = options.enfants = options.isoles = options.departements = true;
    DessinerCarte(session, svg, options);
    s.svg = svg.Document();
    for (int i = 0; i < session.m_NbEvenements; ++i) s.chronologie += session.m_ordreEvenements[i]->m_Date.Texte() + "\n";
    for (const MessageEnregistre& m : retour.m_messages) s.messages += m.titre + "|" + m.texte + "\n";
    std::setlocale(LC_ALL, "C");
    return s;
}

TEST(IndependanceLocale, SortiesIdentiquesEnFrancaisEtEnC)
{
    const fs::path racine = fs::temp_directory_path() / ("kavrel-locale-" + std::to_string(::getpid()));
    const CSorties c = ChargerSous("C", racine / "c");
    const CSorties fr = ChargerSous("fr_FR.UTF-8", racine / "fr");
    fs::remove_all(racine);
    // Le fichier d'essai a des dates incohérentes et des lieux inconnus.
    ASSERT_FALSE(c.dates.empty());
    ASSERT_FALSE(c.lieux.empty());
    ASSERT_NE(c.svg.find('.'), std::string::npos);
    EXPECT_EQ(fr.dates, c.dates);
    EXPECT_EQ(fr.lieux, c.lieux);
    EXPECT_EQ(fr.etrangers, c.etrangers);
    EXPECT_EQ(fr.svg, c.svg);
    EXPECT_EQ(fr.chronologie, c.chronologie);
    EXPECT_EQ(fr.messages, c.messages);
}

}  // namespace
