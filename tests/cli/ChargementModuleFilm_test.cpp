// Le module du film : un fichier au bon nom mais d'une autre origine (ancienne
// table, point d'entrée qui est une donnée) est refusé par le message habituel,
// sans qu'aucune de ses fonctions ne soit appelée comme un export du film.
#include <gtest/gtest.h>

#include <string>

#include "VersionKavrel.h"
#include "film/module/ChargementModuleFilm.h"

namespace {

TEST(ChargementModuleFilm, UnModuleEtrangerEstRefuse)
{
    for (const char* chemin : {KAVREL_MODULE_ETRANGER, KAVREL_MODULE_DONNEE}) {
        SCOPED_TRACE(chemin);
        std::string erreur;
        EXPECT_EQ(ChargerModuleFilm(chemin, erreur), nullptr);
        EXPECT_NE(erreur.find("n'est pas celui de cette version de Kavrel"), std::string::npos) << erreur;
    }
}

// La table n'est reprise qu'avec la marque, la taille et l'identité de cette
// construction, et ses deux exports.
TEST(ChargementModuleFilm, LaTableDoitEtreDeCetteConstruction)
{
    const CModuleFilm bonne{MARQUE_MODULE_FILM, sizeof(CModuleFilm), KAVREL_VERSION, &ExporterFilm, &ExporterImageCarte};
    EXPECT_TRUE(TableModuleFilmValide(&bonne, KAVREL_VERSION));
    struct Cas {
        const char* nom;
        CModuleFilm table;
    };
    const Cas cas[] = {
        {"marque", {MARQUE_MODULE_FILM + 1, sizeof(CModuleFilm), KAVREL_VERSION, &ExporterFilm, &ExporterImageCarte}},
        {"taille", {MARQUE_MODULE_FILM, sizeof(CModuleFilm) - 8, KAVREL_VERSION, &ExporterFilm, &ExporterImageCarte}},
        {"identite", {MARQUE_MODULE_FILM, sizeof(CModuleFilm), "0.0-autre", &ExporterFilm, &ExporterImageCarte}},
        {"sans_identite", {MARQUE_MODULE_FILM, sizeof(CModuleFilm), nullptr, &ExporterFilm, &ExporterImageCarte}},
        {"sans_export", {MARQUE_MODULE_FILM, sizeof(CModuleFilm), KAVREL_VERSION, nullptr, &ExporterImageCarte}},
    };
    for (const Cas& c : cas) EXPECT_FALSE(TableModuleFilmValide(&c.table, KAVREL_VERSION)) << c.nom;
    EXPECT_FALSE(TableModuleFilmValide(nullptr, KAVREL_VERSION));
}

}  // namespace
