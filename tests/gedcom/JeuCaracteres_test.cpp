// Jeux de caractères des fichiers GEDCOM : le même arbre écrit dans chaque jeu
// donne les mêmes textes Windows-1252 ; noms des jeux ; décision sur les octets.
#include "gedcom/JeuCaracteres.h"

#include <gtest/gtest.h>

#include <string>

#include "LectureGedcom.h"
#include "gedcom/ConversionTextes.h"

namespace {

// Textes attendus, en Windows-1252, pour l'arbre de tests/fixtures/gedcom/jeux.
const std::string kLieu[NB_CHAMPS_LIEU] = {
    "Br\xE9l\xE9venez", "22113",          "C\xF4tes-d'Armor", "Bretagne", "France", "Kerherv\xE9",
    "Pont-l'Abb\xE9",    "For\xEAt de Qu\xE9n\xE9" "can",     "Ch\xE2teau", "\xC9guilly \xE7" "a",
};

// One fixture of the shared family tree, with the character set the reader should report for it
// and the surname expected for the third individual, which is the only text that differs between
// cases.
struct CasJeu {
    const char* fichier;
    JeuCaracteres lu;
    const char* nomOeuvray;  // la page 437 n'a pas Œ : le fichier écrit OE
};

// Value-parameterised over CasJeu, so each fixture file runs the same checks under its own test
// name.
class JeuxDeCaracteres : public ::testing::TestWithParam<CasJeu> {};

TEST_P(JeuxDeCaracteres, MemesTextesWindows1252)
{
    const CasJeu& c = GetParam();
    // CLectureGedcom borrows full-capacity tables for the read and resets the used slots when it
    // is destroyed at the end of the test.
    CLectureGedcom l(CheminFixtureGedcom(std::string("jeux/") + c.fichier));
    // lu is the set the reader settled on, which can differ from the file's declaration:
    // utf8_declare_ansi.ged is expected as Utf8.
    EXPECT_EQ(l.gedcom.m_Jeu.lu, c.lu);
    // Hard assertions, because the indexed accesses below would otherwise read slots the reader
    // never filled.
    ASSERT_EQ(l.gedcom.m_NbIndividus, 3);
    ASSERT_EQ(l.gedcom.m_NbLieux, 1);
    // Texts are converted only after the read, using the UTF-8 flag the reader set, so every case
    // must end up in the same Windows-1252 bytes whatever the file's encoding.
    ConvertirTextes(l.g.m_individus.get(), l.gedcom.m_NbIndividus, l.g.m_lieux.get(), l.gedcom.m_NbLieux,
                    l.gedcom.m_Utf8);

    // Given names keep a trailing space while surnames have none.
    EXPECT_EQ(l.Individu(0).m_Prenoms, "H\xE9l\xE8ne ");
    EXPECT_EQ(l.Individu(0).m_Nom, "Le Bihan");
    EXPECT_EQ(l.Individu(0).m_Profession, "ma\xEEtre d'\xE9" "cole");
    EXPECT_EQ(l.Individu(1).m_Prenoms, "Fran\xE7ois ");
    EXPECT_EQ(l.Individu(1).m_Nom, "N\xE9" "d\xE9lec");
    EXPECT_EQ(l.Individu(2).m_Nom, c.nomOeuvray);
    // The part index is streamed so a failing place field can be identified.
    for (int k = 0; k < NB_CHAMPS_LIEU; ++k) EXPECT_EQ(l.Lieu(0).m_Champs[k], kLieu[k]) << "partie " << k;
    // Checked first because the next line dereferences m_Naissance.
    ASSERT_NE(l.Individu(0).m_Naissance, nullptr);
    // Date parsing must not depend on the encoding: every case gives 12 March 1850.
    EXPECT_EQ(l.Individu(0).m_Naissance->m_Date.m_Date, InstantDe(1850, 3, 12));
    // Le résumé n'a pas de ligne de jeu inconnu.
    ASSERT_FALSE(l.retour.m_messages.empty());
    EXPECT_EQ(l.retour.m_messages.back().texte.find("inconnu"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, JeuxDeCaracteres,
    ::testing::Values(CasJeu{"ansi.ged", JeuCaracteres::Windows1252, "\x8Cuvray"},
                      CasJeu{"windows1252_minuscules.ged", JeuCaracteres::Windows1252, "\x8Cuvray"},
                      CasJeu{"utf8.ged", JeuCaracteres::Utf8, "\x8Cuvray"},
                      CasJeu{"utf8_sans_char.ged", JeuCaracteres::Utf8, "\x8Cuvray"},
                      CasJeu{"utf8_declare_ansi.ged", JeuCaracteres::Utf8, "\x8Cuvray"},
                      CasJeu{"unicode_utf16le_bom.ged", JeuCaracteres::Utf16Petit, "\x8Cuvray"},
                      CasJeu{"unicode_utf16le_cr.ged", JeuCaracteres::Utf16Petit, "\x8Cuvray"},
                      CasJeu{"unicode_utf16be.ged", JeuCaracteres::Utf16Gros, "\x8Cuvray"},
                      CasJeu{"ansel.ged", JeuCaracteres::Ansel, "\x8Cuvray"},
                      CasJeu{"ibmpc.ged", JeuCaracteres::Ibmpc, "OEuvray"},
                      CasJeu{"ibm_pc_espace.ged", JeuCaracteres::Ibmpc, "OEuvray"},
                      CasJeu{"macintosh.ged", JeuCaracteres::Macintosh, "\x8Cuvray"}),
    [](const ::testing::TestParamInfo<CasJeu>& info) {
        // Names come from the file name up to its first dot, e.g. "ansi.ged" gives "ansi"; gtest
        // needs them unique and limited to letters, digits and underscores, which these file names
        // satisfy.
        std::string nom = info.param.fichier;
        nom = nom.substr(0, nom.find('.'));
        return nom;
    });

// Un jeu inconnu est lu octet pour octet et le résumé le dit.
TEST(JeuxDeCaracteres, JeuInconnuSignale)
{
    // KOI8 is not a recognised name, so the reader reports Inconnu and leaves the UTF-8 flag
    // unset.
    CLectureGedcom l(CheminFixtureGedcom("jeux/inconnu_koi8.ged"));
    EXPECT_EQ(l.gedcom.m_Jeu.lu, JeuCaracteres::Inconnu);
    EXPECT_FALSE(l.gedcom.m_Utf8);
    ASSERT_EQ(l.retour.m_messages.size(), 1u);
    // The whole summary is one message: the counts one per line, then the unknown-set line naming
    // the declared value and the set actually used.
    EXPECT_EQ(l.retour.m_messages[0].texte, "3 individus\n0 familles\n1 \xE9v\xE9nements\n1 lieux\n"
                                            "Jeu de caract\xE8res inconnu : KOI8, lu comme Windows-1252");
    // false matches the m_Utf8 value checked above, so the bytes are taken as Windows-1252 without
    // change.
    ConvertirTextes(l.g.m_individus.get(), l.gedcom.m_NbIndividus, l.g.m_lieux.get(), l.gedcom.m_NbLieux, false);
    EXPECT_EQ(l.Individu(0).m_Prenoms, "H\xE9l\xE8ne ");

    // Un jeu inconnu sur des octets UTF-8 est lu en UTF-8, et le résumé le dit.
    const auto utf8 = LireContenu("0 HEAD\n1 CHAR X-\x01Z\n0 @I1@ INDI\n1 NAME H\xC3\xA9l\xC3\xA8ne /A/\n0 TRLR\n");
    // The declared name is unknown but the bytes are valid UTF-8, so the flag is set; the summary
    // shows the control byte of the declared name as '?'.
    EXPECT_TRUE(utf8->gedcom.m_Utf8);
    ASSERT_EQ(utf8->retour.m_messages.size(), 1u);
    EXPECT_NE(utf8->retour.m_messages[0].texte.find("\nJeu de caract\xE8res inconnu : X-?Z, lu comme UTF-8"),
              std::string::npos);
}

// JeuNomme ignores case and surrounding blanks and accepts several aliases per set; an empty name
// or one with extra letters, such as ANSELX, gives Inconnu, and UNICODE maps to Utf8 by name
// alone.
TEST(JeuNomme, NomsReconnus)
{
    const struct {
        const char* nom;
        JeuCaracteres jeu;
    } cas[] = {
        {"ANSEL", JeuCaracteres::Ansel},         {"ansel", JeuCaracteres::Ansel},
        {"UTF-8", JeuCaracteres::Utf8},          {"utf8", JeuCaracteres::Utf8},
        {"UNICODE", JeuCaracteres::Utf8},        {"IBMPC", JeuCaracteres::Ibmpc},
        {"IBM PC", JeuCaracteres::Ibmpc},        {"Cp437", JeuCaracteres::Ibmpc},
        {"DOS", JeuCaracteres::Ibmpc},           {"MACINTOSH", JeuCaracteres::Macintosh},
        {"Mac", JeuCaracteres::Macintosh},       {"MacRoman", JeuCaracteres::Macintosh},
        {"ANSI", JeuCaracteres::Windows1252},    {"ASCII", JeuCaracteres::Windows1252},
        {"windows-1252", JeuCaracteres::Windows1252}, {"CP1252", JeuCaracteres::Windows1252},
        {"ISO-8859-1", JeuCaracteres::Windows1252},   {"Latin1", JeuCaracteres::Windows1252},
        {"  ANSI  ", JeuCaracteres::Windows1252}, {"KOI8", JeuCaracteres::Inconnu},
        {"", JeuCaracteres::Inconnu},            {"ANSELX", JeuCaracteres::Inconnu},
    };
    // The name is streamed so a failing alias is reported.
    for (const auto& c : cas) EXPECT_EQ(JeuNomme(c.nom), c.jeu) << c.nom;
}

// Décision sur les octets : UTF-16 d'après la marque ou les octets nuls,
// UTF-8 reconnu, ASCII et Windows-1252 gardés tels quels.
TEST(DecoderFichier, DecisionSurLesOctets)
{
    // Each case gives the input bytes, the set DecoderFichier should choose and the text it should
    // leave in the buffer.
    const struct {
        const char* nom;
        std::string octets;
        JeuCaracteres lu;
        std::string texte;
    } cas[] = {
        {"ASCII sans CHAR", "0 HEAD\n", JeuCaracteres::Windows1252, "0 HEAD\n"},
        {"Windows-1252 sans CHAR", "0 H\xE9\n", JeuCaracteres::Windows1252, "0 H\xE9\n"},
        {"UTF-8 sans CHAR", "0 H\xC3\xA9\n", JeuCaracteres::Utf8, "0 H\xC3\xA9\n"},
        {"UTF-8 invalide declare ANSI", "1 CHAR ANSI\n\xC3\xA9\xE9", JeuCaracteres::Windows1252,
         "1 CHAR ANSI\n\xC3\xA9\xE9"},
        {"UTF-16LE sans marque", std::string("0\0 \0H\0\xE9\0\n\0", 10), JeuCaracteres::Utf16Petit, "0 H\xC3\xA9\n"},
        {"UTF-16BE avec marque", std::string("\xFE\xFF\0" "0\0 \0H\0\n", 10), JeuCaracteres::Utf16Gros, "0 H\n"},
        {"UTF-16LE demi-codet seul", std::string("0\0 \0\x00\xD8" "a\0", 8), JeuCaracteres::Utf16Petit,
         "0 \xEF\xBF\xBD" "a"},
        {"UTF-16LE paire de substitution", std::string("0\0 \0\x3D\xD8\x00\xDE", 8), JeuCaracteres::Utf16Petit,
         "0 \xF0\x9F\x98\x80"},
        {"UTF-16BE lettres et ASCII", std::string("\0" "0\0 \0H\0\xE9\x01\x41\0a\0b\0c\0d", 18),
         JeuCaracteres::Utf16Gros, "0 H\xC3\xA9\xC5\x81" "abcd"},
        {"UTF-16LE octet impair en fin", std::string("0\0 \0A", 5), JeuCaracteres::Utf16Petit, "0 \xEF\xBF\xBD"},
        {"IBMPC", "1 CHAR IBMPC\nRen\x82", JeuCaracteres::Ibmpc, "1 CHAR IBMPC\nRen\xC3\xA9"},
        {"MACINTOSH", "1 CHAR MACINTOSH\nRen\x8E", JeuCaracteres::Macintosh, "1 CHAR MACINTOSH\nRen\xC3\xA9"},
        {"vide", "", JeuCaracteres::Windows1252, ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // DecoderFichier rewrites its argument, so a copy is passed: UTF-16 and code-page input
        // comes back as UTF-8 (the 10 little-endian bytes become the 6-byte text shown), a lone
        // surrogate or an odd final byte becomes the replacement character EF BF BD, and ASCII,
        // Windows-1252 and empty input stay as they were.
        std::string texte = c.octets;
        const CJeuFichier jeu = DecoderFichier(texte);
        EXPECT_EQ(jeu.lu, c.lu);
        EXPECT_EQ(texte, c.texte);
    }
}

}  // namespace
