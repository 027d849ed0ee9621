// Découpage du fichier en lignes, des lignes en niveau, étiquette et valeur, et
// numéros des renvois.
#include "gedcom/LigneGedcom.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

// One line with the level, tag and value CouperLigne should produce for it.
struct CasLigne {
    const char* ligne;
    int niveau;
    const char* etiquette;
    const char* valeur;
};

// Exemples de la grammaire d'une ligne GEDCOM.
constexpr CasLigne kLignes[] = {
    {"1 NAME Pierre /MARTIN/", 1, "NAME", "Pierre /MARTIN/"},
    {"0 @I12@ INDI", 0, "@I12@", "INDI"},
    {"0 HEAD", 0, "HEAD", ""},
    {"2 PLAC  Rennes ,  35238 \t", 2, "PLAC", "Rennes ,  35238"},
    {"1  NAME   Jean  ", 1, "NAME", "Jean"},
    {"   1 SEX M", 1, "SEX", "M"},          // fichier indenté : les blancs de tête sont sautés
    {"\t\t2 DATE 1850", 2, "DATE", "1850"},
    {"1", 1, "", ""},                       // ligne sans espace : tout est le niveau
    {"12abc X Y Z", 12, "X", "Y Z"},        // le niveau s'arrête au premier non-chiffre
    {"-1 X", -1, "X", ""},
    {"+3 X", 3, "X", ""},
    {"NAME Pierre", 0, "Pierre", ""},       // niveau sans chiffre : 0
    {"99999999999 X", INT_MAX, "X", ""},    // niveau saturé
};

// Covers blanks, signs, missing digits and overflow: "99999999999 X" saturates to INT_MAX instead
// of wrapping, and in "NAME Pierre" the first word fills the level field, giving level 0 and tag
// "Pierre".
TEST(CouperLigne, NiveauEtiquetteValeur)
{
    for (const CasLigne& c : kLignes) {
        SCOPED_TRACE(c.ligne);
        const LigneGedcom l = CouperLigne(c.ligne);
        EXPECT_EQ(l.niveau, c.niveau);
        EXPECT_EQ(l.etiquette, c.etiquette);
        EXPECT_EQ(l.valeur, c.valeur);
    }
}

TEST(CouperLigne, LigneVideOuBlanche)
{
    // Blank means whitespace only, vertical tab and form feed included; any other character, even
    // ".", makes the line non-empty.
    for (const char* ligne : {"", " ", " \t\v\f "}) EXPECT_TRUE(EstLigneVide(ligne)) << '[' << ligne << ']';
    for (const char* ligne : {"0", "  1 X", "\t."}) EXPECT_FALSE(EstLigneVide(ligne)) << '[' << ligne << ']';
}

// NumeroReference reads the first run of digits anywhere in the text: leading zeros are dropped,
// "@I12X34@" stops at X and gives 12, no digit gives 0, and overflow saturates to INT_MAX.
TEST(NumeroReference, PremiereSuiteDeChiffres)
{
    const struct {
        const char* renvoi;
        int numero;
    } cas[] = {
        {"@I12@", 12}, {"@F0007@", 7}, {"@I0012@", 12}, {"@SUBM@", 0}, {"", 0},
        {"@P7@", 7},   {"@I12X34@", 12}, {"I5", 5},     {"@I99999999999@", INT_MAX},
    };
    for (const auto& c : cas) EXPECT_EQ(NumeroReference(c.renvoi), c.numero) << c.renvoi;
}

// Each view is copied into a string before the next call, because the views point into contenu.
std::vector<std::string> Lignes(const std::string& contenu)
{
    std::vector<std::string> lignes;
    CDecoupeurLignes decoupeur(contenu);
    std::string_view ligne;
    while (decoupeur.Suivante(ligne)) lignes.emplace_back(ligne);
    return lignes;
}

// CR, LF and CR LF each end a line, LF followed by CR counts as two ends, a last line without
// terminator is still returned, an empty file yields no line, and the UTF-8 byte order mark is
// skipped only at the very start.
TEST(CDecoupeurLignes, FinsDeLigneEtMarqueUtf8)
{
    using V = std::vector<std::string>;
    const struct {
        const char* nom;
        std::string contenu;
        V lignes;
    } cas[] = {
        {"LF", "a\nb\n", V{"a", "b"}},
        {"CR LF", "a\r\nb\r\n", V{"a", "b"}},
        {"CR seul", "a\rb\r", V{"a", "b"}},
        {"derniere ligne sans fin", "a\nb", V{"a", "b"}},
        {"deux LF", "a\n\nb", V{"a", "", "b"}},
        {"deux CR LF", "a\r\n\r\nb", V{"a", "", "b"}},
        {"LF puis CR", "a\n\rb", V{"a", "", "b"}},
        {"fichier vide", "", V{}},
        {"CR seul dans le fichier", "\r", V{""}},
        {"marque UTF-8 sautee", "\xEF\xBB\xBF" "1 CHAR UTF-8\n", V{"1 CHAR UTF-8"}},
        {"marque UTF-8 seulement en tete", "a\n\xEF\xBB\xBF" "b", V{"a", "\xEF\xBB\xBF" "b"}},
    };
    for (const auto& c : cas) EXPECT_EQ(Lignes(c.contenu), c.lignes) << c.nom;
}

}  // namespace
