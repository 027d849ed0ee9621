// Conversions ANSEL et UTF-8 vers Windows-1252, et chaînes des tables concernées.
#include "gedcom/ConversionTextes.h"

#include <gtest/gtest.h>

#include <string>

#include "records/CIndividu.h"
#include "records/CLieu.h"

namespace {

struct CasConversion {
    const char* nom;
    std::string entree;
    std::string sortie;
};

// Octets ANSEL : E2 aigu, E8 tréma, E0 crochet, E1 grave, E3 circonflexe, F0 cédille.
const CasConversion kAnsel[] = {
    {"aigu", "Andr\xE2" "e", "Andre"},
    {"trema, grave, circonflexe, crochet", "No\xE8" "el \xE1" "a \xE3" "etre \xE0" "o", "Noel a etre o"},
    {"cedille minuscule", "Fran\xF0" "cois", "Fran\xE7ois"},
    {"cedille majuscule", "\xF0" "Cesar", "\xC7" "esar"},
    {"cedille sur une autre lettre", "\xF0" "s", "\xF0" "s"},
    {"cedille en fin de chaine", "Lu\xF0", "Lu\xF0"},
    {"autre diacritique garde", "Se\xE4" "n", "Se\xE4" "n"},
    {"chaine vide", "", ""},
};

TEST(ConvertirAnsel, Octets)
{
    for (const CasConversion& c : kAnsel) {
        std::string texte = c.entree;
        ConvertirAnsel(texte);
        EXPECT_EQ(texte, c.sortie) << c.nom;
    }
}

// Sorties attendues : octets de Windows-1252 de la lettre, ou sa lettre de base
// sans accent (décomposition Unicode) quand Windows-1252 ne l'a pas.
const CasConversion kUtf8[] = {
    {"ASCII", "Martin", "Martin"},
    {"lettres de Windows-1252", "Fran\xC3\xA7ois D\xC3\xA9sir\xC3\xA9 \xC3\x89tienne", "Fran\xE7ois D\xE9sir\xE9 \xC9tienne"},
    {"zone 80 a 9F", "\xE2\x82\xAC \xC5\x92\xC5\x93 \xE2\x80\x99 \xC5\xA0\xC5\xB8", "\x80 \x8C\x9C \x92 \x8A\x9F"},
    {"L barre", "\xC5\x81ukasz \xC5\x82", "Lukasz l"},
    {"S accent aigu", "\xC5\x9Al\xC4\x85sk", "Slask"},
    {"double aigu", "Erd\xC5\x91s", "Erdos"},
    {"y circonflexe", "\xC5\xB7", "y"},
    {"latin etendu additionnel", "\xE1\xBB\xB3", "y"},
    {"S virgule roumain", "\xC8\x98" "tefan", "Stefan"},
    {"ligature IJ", "\xC4\xB2ssel", "IJssel"},
    {"e et aigu combinant", "Ade\xCC\x81la\xC3\xAF" "de", "Ad\xE9la\xEF" "de"},
    {"c et cedille combinante", "Fran" "c\xCC\xA7" "ois", "Fran\xE7ois"},
    {"diacritique sans composition", "q\xCC\x81", "q"},
    {"diacritique seul", "\xCC\x81" "a", "a"},
    {"cyrillique", "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", "????"},
    {"ideogramme", "\xE4\xB8\xAD", "?"},
    {"hors du plan de base", "a\xF0\x9F\x98\x80" "b", "a?b"},
    {"commande C1", "\xC2\x85", "?"},
    {"octet invalide", "A\xFF" "B", "A?B"},
    {"Windows-1252 pris pour UTF-8", "Andr\xE9 Roux", "Andr? Roux"},
    {"suite tronquee en fin", "A\xC3", "A?"},
    {"suite rompue", "A\xC3(B", "A?(B"},
    {"suite de trois rompue", "\xE2\x82Z", "?Z"},
    {"forme trop longue", "\xC0\xAF", "??"},
    {"demi-codet", "\xED\xA0\x80", "???"},
    {"au-dela de U+10FFFF", "\xF4\x90\x80\x80", "????"},
    {"chaine vide", "", ""},
};

TEST(ConvertirUtf8, Caracteres)
{
    for (const CasConversion& c : kUtf8) {
        std::string texte = c.entree;
        ConvertirUtf8(texte);
        EXPECT_EQ(texte, c.sortie) << c.nom;
    }
}

// Seuls les prénoms, les noms et les cinq premières parties des lieux utilisés
// sont convertis ; la profession et les parties suivantes gardent leurs octets.
TEST(ConvertirTextes, ChainesConcernees)
{
    const std::string brut = "\xC3\xA9\xE2" "e";  // é en UTF-8 suivi d'un aigu ANSEL et d'un e
    const struct {
        const char* nom;
        void (*convertir)(CIndividu*, int, CLieu*, int);
        std::string converti;
    } cas[] = {
        {"ANSEL", ConvertirTextesAnsel, "\xC3\xA9" "e"},
        {"UTF-8", ConvertirTextesUtf8, "\xE9?e"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        CIndividu individus[2];
        CLieu lieux[2];
        for (CIndividu& ind : individus) ind.m_Prenoms = ind.m_Nom = ind.m_Profession = brut;
        for (CLieu& lieu : lieux)
            for (std::string& champ : lieu.m_Champs) champ = brut;
        c.convertir(individus, 1, lieux, 1);
        EXPECT_EQ(individus[0].m_Prenoms, c.converti);
        EXPECT_EQ(individus[0].m_Nom, c.converti);
        EXPECT_EQ(individus[0].m_Profession, brut);
        for (int k = 0; k < NB_CHAMPS_LIEU; ++k) EXPECT_EQ(lieux[0].m_Champs[k], k < 5 ? c.converti : brut) << k;
        EXPECT_EQ(individus[1].m_Nom, brut);
        EXPECT_EQ(lieux[1].m_Champs[0], brut);
    }
}

}  // namespace
