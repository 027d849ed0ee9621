// Forme courte des chemins des fichiers récents.
#include "app/logic/CheminAffichable.h"

#include <gtest/gtest.h>

namespace {

TEST(CheminAffichable, PersonnelAbregeEtMilieuElide)
{
    struct Cas {
        const char* chemin;
        const char* personnel;
        std::size_t longueur;
        const char* attendu;
    };
    const Cas cas[] = {
        {"/home/anne/genealogie/famille.ged", "/home/anne", 60, "~/genealogie/famille.ged"},
        {"/home/anne/genealogie/famille.ged", "/home/anne/", 60, "~/genealogie/famille.ged"},
        // Un dossier qui commence comme le dossier personnel n'est pas lui.
        {"/home/annexe/famille.ged", "/home/anne", 60, "/home/annexe/famille.ged"},
        {"/srv/arbres/famille.ged", "", 60, "/srv/arbres/famille.ged"},
        // Trop long : les dossiers du milieu partent, le premier et le nom restent.
        {"/home/anne/a/bbbbbbbbbb/cccccccccc/dddddddddd/famille.ged", "/home/anne", 30,
         "~/a/.../dddddddddd/famille.ged"},
        {"/mnt/cle/Documents/Genealogie/Bretagne/famille.ged", "/home/anne", 25, "/mnt/.../famille.ged"},
        // Un nom seul trop long reste entier.
        {"/home/anne/une-tres-longue-genealogie-de-la-famille.ged", "/home/anne", 20,
         "~/une-tres-longue-genealogie-de-la-famille.ged"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.chemin);
        EXPECT_EQ(CheminAffichable(c.chemin, c.personnel, "...", c.longueur), c.attendu);
    }
}

}  // namespace
