// Les lignes du fichier des réglages : les bonnes sont gardées telles quelles,
// les mauvaises (clé vide, sans « = », groupe mal fermé, octets qui ne sont pas
// de l'UTF-8, commandes) écartées et comptées.
#include <gtest/gtest.h>

#include <string>

#include "app/logic/LignesReglages.h"

namespace {

TEST(LignesReglages, BonnesLignesGardeesMauvaisesEcartees)
{
    struct Cas {
        const char* nom;
        std::string contenu;
        std::string garde;
        int ecartees;
        int premiere;
    };
    const Cas cas[] = {
        {"reglages_ordinaires", "CarteLisible=1\n[Recents]\nfile1=/home/a/b.ged\n\n# note\n",
         "CarteLisible=1\n[Recents]\nfile1=/home/a/b.ged\n\n# note\n", 0, 0},
        {"accents_utf8", "DernierDossier=/home/\xC3\xA9lise/g\xC3\xA9n\xC3\xA9" "alogie\n",
         "DernierDossier=/home/\xC3\xA9lise/g\xC3\xA9n\xC3\xA9" "alogie\n", 0, 0},
        {"fin_de_ligne_windows", "Vitesse=2\r\nLegende=0\r\n", "Vitesse=2\nLegende=0\n", 0, 0},
        {"cle_vide", "=1\nVitesse=2\n", "Vitesse=2\n", 1, 1},
        {"sans_egal", "Vitesse=2\nn'importe quoi\n", "Vitesse=2\n", 1, 2},
        {"groupe_mal_ferme", "[Recents\nfile1=a\n[]\n", "file1=a\n", 2, 1},
        {"octets_au_hasard", std::string("Legende=1\n\xFF\xFE=\x01\x02\nx=\xC3(\n", 19), "Legende=1\n", 2, 2},
        {"commande_c1", "Titre=\xC2\x9D" "0;x\nVitesse=1\n", "Vitesse=1\n", 1, 1},
        {"octet_nul", std::string("A=1\0B\nC=2", 9), "C=2\n", 1, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const CLignesReglages r = TrierLignesReglages(c.contenu);
        EXPECT_EQ(r.texte, c.garde);
        EXPECT_EQ(r.nbEcartees, c.ecartees);
        EXPECT_EQ(r.premiereEcartee, c.premiere);
    }
}

}  // namespace
