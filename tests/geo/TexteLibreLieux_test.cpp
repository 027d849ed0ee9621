// Les mots libres autour d'un nom de commune : débuts d'un, deux ou trois mots
// reconnus sans casse ni accent, fins, et « près de ».
#include <gtest/gtest.h>

#include <string>

#include "geo/TexteLibreLieux.h"

namespace {

struct CasTexteLibre {
    const char* texte;  // Windows-1252
    const char* nom;    // ce qu'il reste
    bool voisinage;     // le texte commence par « près de », « Near », « Nr »
};

const CasTexteLibre CAS[] = {
    {"Killed at Verdun", "Verdun", false},
    {"K. at Douaumont", "Douaumont", false},
    {"\xC9GLISE DE Locronan", "Locronan", false},           // casse et accent oubliés
    {"Ch\xE2teau d'Auray", "Auray", false},                  // l'apostrophe coupe les mots
    {"Abbaye des Anges Landeda", "Anges Landeda", false},    // « Abbaye des » avant « Abbaye »
    {"Near Eglise de Plouguerneau", "Plouguerneau", true},   // débuts répétés
    {"Pr\xE8s de Quimperl\xE9", "Quimperl\xE9", true},
    {"pres du Faou", "Faou", true},
    {"Nr: Paris", "Paris", true},                            // la ponctuation du mot est oubliée
    {"Nr Paris", "Paris", true},
    {"Abbaye de", "Abbaye de", false},                       // rien après : pas de début libre
    {"Near", "Near", false},
    {"Killed", "Killed", false},
    {"Died at", "Died at", false},
    {"Quimper Cathedral", "Quimper", false},
    {"Of Saint Anne Church", "Saint Anne", false},
    {"Atlantique", "Atlantique", false},                     // « At » n'est qu'un début de mot
    {"  Born   at  Brest  ", "Brest", false},
    {"", "", false},
};

TEST(TexteLibreLieux, DebutsEtFinsLibres)
{
    for (const CasTexteLibre& cas : CAS) {
        SCOPED_TRACE(cas.texte);
        EXPECT_EQ(SansTexteLibre(cas.texte), cas.nom);
        EXPECT_EQ(CommenceParVoisinage(cas.texte), cas.voisinage);
    }
}

}  // namespace
