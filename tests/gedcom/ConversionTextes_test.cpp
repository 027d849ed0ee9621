// Conversions ANSEL et UTF-8 vers Windows-1252, caractères de commande, et
// chaînes des tables concernées.
#include "gedcom/ConversionTextes.h"

#include <gtest/gtest.h>

#include <string>

#include "gedcom/TranscodageAnsel.h"
#include "records/CIndividu.h"
#include "records/CLieu.h"

namespace {

struct CasConversion {
    const char* nom;
    std::string entree;
    std::string sortie;
};

// Octets ANSEL lus puis convertis comme le lecteur le fait : le diacritique
// précède sa lettre ; E1 grave, E2 aigu, E3 circonflexe, E8 tréma, EA rond,
// E4 tilde, F0 cédille, A1 Ł, A6 Œ, B6 œ, C7 et CF ß, B9 £, C0 degré.
const CasConversion kAnsel[] = {
    {"aigu", "Andr\xE2" "e", "Andr\xE9"},
    {"grave, circonflexe, trema", "H\xE2" "el\xE1" "ene Ma\xE3" "itre No\xE8" "el", "H\xE9l\xE8ne Ma\xEEtre No\xEBl"},
    {"majuscules", "\xE2" "Emile \xE1" "A \xE3" "O", "\xC9mile \xC0 \xD4"},
    {"rond et tilde", "\xEA" "a \xE4" "n \xE4" "N", "\xE5 \xF1 \xD1"},
    {"cedille minuscule", "Fran\xF0" "cois", "Fran\xE7ois"},
    {"cedille majuscule", "\xF0" "Cesar", "\xC7" "esar"},
    {"cedille sans lettre composee", "\xF0" "s", "s"},
    {"diacritique sans composition", "\xE5" "q \xE2" "x", "q x"},
    {"deux diacritiques", "\xE2\xE8" "e", "\xE9"},
    {"diacritique en fin de chaine", "Lu\xF0", "Lu"},
    {"lettres particulieres", "\xA6" "uvray \xB6" "il \xA1" "odz \xB1", "\x8C" "uvray \x9C" "il Lodz l"},
    {"eszett, livre, degre, copyright", "\xC7\xCF \xB9 \xC0 \xC3", "\xDF\xDF \xA3 \xB0 \xA9"},
    {"octet sans signification", "a\x80" "b\xD5" "c", "a?b?c"},
    {"chaine vide", "", ""},
};

TEST(AnselVersUtf8, PuisWindows1252)
{
    for (const CasConversion& c : kAnsel) {
        std::string texte = AnselVersUtf8(c.entree);
        ConvertirUtf8(texte);
        EXPECT_EQ(texte, c.sortie) << c.nom;
    }
}

// Un diacritique ne passe jamais d'une ligne à la suivante.
TEST(AnselVersUtf8, DiacritiqueAvantFinDeLigne)
{
    EXPECT_EQ(AnselVersUtf8("a\xE2\r\ne\xE2\nb"), "a\r\ne\nb");
    EXPECT_EQ(AnselVersUtf8("\xE2" "e"), "e\xCC\x81");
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

// Prénoms, nom, profession et dix parties des lieux utilisés sont convertis ;
// les caractères de commande deviennent des espaces, la tabulation reste.
TEST(ConvertirTextes, ChainesConcernees)
{
    const std::string brut = "\xC3\xA9\x01\t\x1F" "e";  // é en UTF-8, deux commandes, une tabulation
    const struct {
        const char* nom;
        bool utf8;
        std::string converti;
    } cas[] = {
        {"UTF-8", true, "\xE9 \t e"},
        {"octet pour octet", false, "\xC3\xA9 \t e"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        CIndividu individus[2];
        CLieu lieux[2];
        for (CIndividu& ind : individus) ind.m_Prenoms = ind.m_Nom = ind.m_Profession = brut;
        for (CLieu& lieu : lieux)
            for (std::string& champ : lieu.m_Champs) champ = brut;
        ConvertirTextes(individus, 1, lieux, 1, c.utf8);
        EXPECT_EQ(individus[0].m_Prenoms, c.converti);
        EXPECT_EQ(individus[0].m_Nom, c.converti);
        EXPECT_EQ(individus[0].m_Profession, c.converti);
        for (int k = 0; k < NB_CHAMPS_LIEU; ++k) EXPECT_EQ(lieux[0].m_Champs[k], c.converti) << k;
        // Les emplacements au-delà des comptes ne sont pas touchés.
        EXPECT_EQ(individus[1].m_Nom, brut);
        EXPECT_EQ(lieux[1].m_Champs[0], brut);
    }
}

TEST(RemplacerCommandes, ToutesLesCommandes)
{
    std::string texte;
    for (int c = 0; c < 0x20; ++c) texte += static_cast<char>(c);
    // DEL et les octets sans caractère de Windows-1252, que l'UTF-8 rendrait en
    // commandes C1 (DCS, OSC…), deviennent aussi des espaces ; € et ÿ restent.
    texte += "\x7F\x80\x81\x8D\x8F\x90\x9D\x9C\xFF";
    RemplacerCommandes(texte);
    EXPECT_EQ(texte, std::string(9, ' ') + "\t" + std::string(22, ' ') + " \x80     \x9C\xFF");
}

}  // namespace
