// L'élision de « de » : voyelles accentuées ou non, y devant une consonne
// seulement, jamais devant h ni devant une consonne.
#include <gtest/gtest.h>

#include <string>

#include "records/Elision.h"

namespace {

// One word, and whether "de" placed before it should become "d'".
struct CasElision {
    const char* mot;  // Windows-1252
    bool elide;
};

TEST(Elision, VoyelleInitialeSeulement)
{
    // The cases cover initial vowels in both cases and as Windows-1252 bytes, Y before a consonant
    // ("Yves") against Y before a vowel or alone ("Yann", "Y"), words starting with h or a
    // consonant, and an empty word, a leading space or apostrophe, and a digit.
    const CasElision cas[] = {
        {"Anne", true},           {"Inconnu", true},        {"Inconnue", true},       {"Yves", true},
        {"Ysabeau", true},        {"\xC9milie", true},      {"\xE9milie", true},      {"\xC8ve", true},
        {"\xCEsabelle", true},    {"\xD4" "don", true},        {"Ulysse", true},         {"Odile", true},
        {"\x8C" "dipe", true},    {"\xC6lis", true},        {"\xC0lix", true},        {"ANNE", true},
        {"Jean", false},          {"H\xE9l\xE8ne", false},        {"Henri", false},         {"Yann", false},
        {"Yolande", false},       {"Y", false},             {"LE BIHAN", false},      {"", false},
        {" Anne", false},         {"'Anne", false},         {"\xC7" "a", false},      {"1850", false},
    };
    // Streaming c.mot puts the failing word in the message.
    for (const CasElision& c : cas) EXPECT_EQ(EliderDevant(c.mot), c.elide) << c.mot;
}

TEST(Elision, DeOuDApostrophe)
{
    struct Cas {
        const char* mot;
        bool elision;
        const char* attendu;
    };
    // Only the word's first letter counts ("Anne Le Goff" takes "d'", "Jean Marie" keeps "de"); a
    // false flag keeps "de " even before a vowel, and an empty word still leaves "de ".
    const Cas cas[] = {
        {"Inconnu", true, "UNION d'Inconnu"},
        {"Inconnu", false, "UNION de Inconnu"},
        {"Anne Le Goff", true, "UNION d'Anne Le Goff"},
        {"Jean Marie", true, "UNION de Jean Marie"},
        {"", true, "UNION de "},
    };
    for (const Cas& c : cas) {
        // The line is rebuilt for each case because AjouterDe appends to it.
        std::string ligne = "UNION ";
        AjouterDe(ligne, c.mot, c.elision);
        EXPECT_EQ(ligne, c.attendu);
    }
}

}  // namespace
