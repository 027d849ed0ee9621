// Tests des descriptions d'événements : élision de « de » et espaces des noms.
#include <gtest/gtest.h>

#include <string>

#include "app/logic/DescriptionEvenement.h"
#include "records/CEvenement.h"
#include "records/CIndividu.h"
#include "records/CUnion.h"

namespace {

// Each row feeds one instance of the parameterised test: nom becomes the test name, texte is
// passed to De and attendu is the exact string De must return.
struct CasElision {
    // gtest only accepts non-empty, unique parameter names made of letters, digits and
    // underscores, so this stays plain ASCII even when texte is accented.
    const char* nom;
    const char* texte;    // Windows-1252
    const char* attendu;
};

// Règles du français écrit : élision devant une voyelle et un h muet, pas
// devant une consonne, un h aspiré ni un y semi-voyelle.
const CasElision ELISIONS[] = {
    {"voyelle", "Anne LE BIHAN", "d'Anne LE BIHAN"},
    {"voyelle_minuscule", "yves", "d'yves"},
    {"e_accent_aigu", "\xC9lisabeth", "d'\xC9lisabeth"},
    {"e_accent_grave_minuscule", "\xE8ve", "d'\xE8ve"},
    {"o_circonflexe", "\xD4" "don", "d'\xD4" "don"},
    {"oe_lie", "\x8C" "dile", "d'\x8C" "dile"},
    {"majuscules", "INCONNU", "d'INCONNU"},
    {"h_muet", "Herv\xE9", "d'Herv\xE9"},
    {"h_muet_accent", "H\xE9l\xE8ne", "d'H\xE9l\xE8ne"},
    {"h_aspire_de_la_table", "Hugues CAPET", "de Hugues CAPET"},
    {"h_aspire_compose", "Hugues-Marie", "de Hugues-Marie"},
    {"hubert_nest_pas_hugues", "Hubert", "d'Hubert"},
    {"h_devant_consonne", "Hk", "de Hk"},
    {"y_devant_consonne", "Yves LE BIHAN", "d'Yves LE BIHAN"},
    {"y_devant_voyelle", "Yann", "de Yann"},
    {"y_semi_voyelle_o", "Yolande", "de Yolande"},
    {"consonne", "Pierre MARTIN", "de Pierre MARTIN"},
    {"chiffre", "1er", "de 1er"},
    {"vide", "", "de "},
    {"y_seul", "Y", "de Y"},
};

class Elision : public ::testing::TestWithParam<CasElision> {};

// The table fixes the output shape: "d'" is glued to the text, while "de" takes a space, so an
// empty text gives "de " rather than an empty string.
TEST_P(Elision, DeOuDApostrophe)
{
    // "Hubert" must give "d'" while "Hugues" and "Hugues-Marie" give "de", so sharing the first
    // letters with an aspirated name is not enough. "Yves" and "Yann" differ only by the letter
    // after the y.
    EXPECT_EQ(De(GetParam().texte), GetParam().attendu);
}

INSTANTIATE_TEST_SUITE_P(Table, Elision, ::testing::ValuesIn(ELISIONS),
                         [](const ::testing::TestParamInfo<CasElision>& i) { return std::string(i.param.nom); });

// prenoms and nomFamille go into m_Prenoms and m_Nom of an otherwise default CIndividu, and
// attendu is what PrenomsNom must build from them.
struct CasNom {
    const char* nom;
    const char* prenoms;
    const char* nomFamille;
    const char* attendu;
};

// Runs of spaces inside either part collapse to one and outer spaces are trimmed. When one part is
// empty no separator is added, so "" with "MARTIN" gives "MARTIN", not " MARTIN".
const CasNom NOMS[] = {
    {"ordinaire", "Rosalie", "BOURGEOIS", "Rosalie BOURGEOIS"},
    {"espace_avant_la_barre", "Rosalie ", "BOURGEOIS", "Rosalie BOURGEOIS"},
    {"espaces_dans_les_prenoms", "Jean  Marie", "LE  BIHAN", "Jean Marie LE BIHAN"},
    {"espaces_au_debut_et_a_la_fin", "  Anne", "KERGOAT  ", "Anne KERGOAT"},
    {"sans_prenom", "", "MARTIN", "MARTIN"},
    {"sans_nom", "Yves", "", "Yves"},
    {"rien", "", "", ""},
};

class NomAffiche : public ::testing::TestWithParam<CasNom> {};

TEST_P(NomAffiche, EspacesRamenesAUn)
{
    CIndividu p;
    p.m_Prenoms = GetParam().prenoms;
    p.m_Nom = GetParam().nomFamille;
    EXPECT_EQ(PrenomsNom(p), GetParam().attendu);
}

INSTANTIATE_TEST_SUITE_P(Table, NomAffiche, ::testing::ValuesIn(NOMS),
                         [](const ::testing::TestParamInfo<CasNom>& i) { return std::string(i.param.nom); });

TEST(DescriptionEvenement, ChaqueNatureEliseEtSansEspaceDouble)
{
    CIndividu anne, yves, pierre;
    // The trailing space checks that the description does not end up with a doubled space before
    // the surname.
    anne.m_Prenoms = "Anne ";
    anne.m_Nom = "KERJEAN";
    yves.m_Prenoms = "Yves";
    yves.m_Nom = "LE BIHAN";
    pierre.m_Prenoms = "Pierre";
    pierre.m_Nom = "MARTIN";
    CUnion u;
    u.m_Mari = &yves;
    u.m_Femme = &anne;
    // sujet is untyped because m_Sujet points at a CIndividu for personal events but at a CUnion
    // for EVT_UNION.
    struct Cas {
        int type;
        void* sujet;
        const char* attendu;
    };
    // For a union only the husband's name is elided; the wife follows "et" unchanged. EVT_INCONNU
    // yields an empty description.
    const Cas cas[] = {
        {EVT_NAISSANCE, &anne, "Naissance d'Anne KERJEAN"},
        {EVT_BAPTEME, &anne, "Bapt\xEAme d'Anne KERJEAN"},
        {EVT_DECES, &yves, "D\xE9" "c\xE8s d'Yves LE BIHAN"},
        {EVT_SEPULTURE, &pierre, "Enterrement de Pierre MARTIN"},
        {EVT_UNION, &u, "Union d'Yves LE BIHAN et Anne KERJEAN"},
        {EVT_INCONNU, &anne, ""},
    };
    for (const Cas& c : cas) {
        // A fresh event per case, so no field set for an earlier case carries over.
        CEvenement e;
        e.m_Type = c.type;
        e.m_Sujet = c.sujet;
        EXPECT_EQ(DescriptionEvenement(e), c.attendu);
    }
    u.m_Mari = &pierre;
    // With no wife the description writes "INCONNUE" in her place, and Pierre now takes "de"
    // instead of "d'".
    u.m_Femme = nullptr;
    CEvenement e;
    e.m_Type = EVT_UNION;
    e.m_Sujet = &u;
    EXPECT_EQ(DescriptionEvenement(e), "Union de Pierre MARTIN et INCONNUE");
}

}  // namespace
