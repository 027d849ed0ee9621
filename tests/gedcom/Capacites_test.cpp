// Tables pleines : rien n'est écrit au-delà des capacités, ce qui n'a pu être
// rangé est compté et signalé à la fin du résumé « Données lues ».
#include <gtest/gtest.h>

#include <string>

#include "LectureGedcom.h"

namespace {

// Separator put before each capacity note appended to the summary, so every overflow adds a new
// line after the four counts; the tests below show several notes stacking one after another.
const std::string DEPASSEE = "\nCapacit\xE9 d\xE9pass\xE9" "e : ";

// Expected summary in the reader's order: individuals, families, events, places. For example,
// Resume(1, 0, 5, 0) gives "1 individus\n0 familles\n5 événements\n0 lieux".
std::string Resume(int individus, int familles, int evenements, int lieux)
{
    return std::to_string(individus) + " individus\n" + std::to_string(familles) + " familles\n" +
           std::to_string(evenements) + " \xE9v\xE9nements\n" + std::to_string(lieux) + " lieux";
}

std::string Repeter(int n, const std::string& motif)
{
    std::string texte;
    // Reserving up front avoids repeated growth when n is as large as NB_EVENEMENTS_MAX; n of zero
    // or less yields an empty string.
    texte.reserve(static_cast<std::size_t>(n) * motif.size());
    for (int i = 0; i < n; ++i) texte += motif;
    return texte;
}

TEST(Capacites, IndividusAuDela)
{
    std::string contenu;
    // The loop runs one past the capacity, so the record @I<NB_INDIVIDUS_MAX + 1>@ is the refused
    // one, and the NAME and BIRT lines after it belong to no stored individual.
    for (int i = 1; i <= NB_INDIVIDUS_MAX + 1; ++i) contenu += "0 @I" + std::to_string(i) + "@ INDI\n";
    // Les lignes de l'individu refusé sont sautées ; la famille qui suit est lue.
    contenu += "1 NAME Refus /TROP/\n1 BIRT\n2 DATE 1850\n0 @F1@ FAM\n1 HUSB @I60001@\n1 WIFE @I60000@\n";
    const auto l = LireContenu(contenu);

    // Only one event is counted: a family gets its union event even without MARR. The refused BIRT
    // is not counted, and the created births and deaths come after the summary.
    EXPECT_EQ(l->retour.m_messages.back().texte,
              Resume(NB_INDIVIDUS_MAX, 1, 1, 0) + DEPASSEE + "1 individus ignor\xE9s");
    ASSERT_EQ(l->gedcom.m_NbIndividus, NB_INDIVIDUS_MAX);
    // Une union, puis une naissance et un décès pour chacun.
    ASSERT_EQ(l->gedcom.m_NbEvenements, 1 + 2 * NB_INDIVIDUS_MAX);
    const CIndividu& dernier = l->Individu(NB_INDIVIDUS_MAX - 1);
    EXPECT_EQ(dernier.m_Numero, NB_INDIVIDUS_MAX);
    EXPECT_EQ(dernier.m_Prenoms, "");
    ASSERT_NE(dernier.m_Naissance, nullptr);
    EXPECT_EQ(dernier.m_Naissance->m_Date.m_Qualite, DATE_INCONNUE);
    // The fixed references only line up with the refused and last stored individuals while
    // NB_INDIVIDUS_MAX is 60000; the unresolved HUSB stays null.
    EXPECT_EQ(l->Union(0).m_Mari, nullptr);
    EXPECT_EQ(l->Union(0).m_Femme, &dernier);
}

TEST(Capacites, FamillesAuDela)
{
    std::string contenu;
    // Each family brings one MARR, so the summary's event count equals NB_UNIONS_MAX; the refused
    // family's MARR is skipped with it.
    for (int i = 1; i <= NB_UNIONS_MAX + 1; ++i) contenu += "0 @F" + std::to_string(i) + "@ FAM\n1 MARR\n2 DATE 1850\n";
    const auto l = LireContenu(contenu);
    EXPECT_EQ(l->retour.m_messages.back().texte,
              Resume(0, NB_UNIONS_MAX, NB_UNIONS_MAX, 0) + DEPASSEE + "1 familles ignor\xE9" "es");
    ASSERT_EQ(l->gedcom.m_NbUnions, NB_UNIONS_MAX);
    EXPECT_EQ(l->Union(NB_UNIONS_MAX - 1).m_Numero, NB_UNIONS_MAX);
    EXPECT_EQ(l->Union(NB_UNIONS_MAX - 1).m_Evenement->m_Date.m_Date, InstantDe(1850, 1, 1));
}

// La table des événements garde toujours la place des naissances et décès à
// créer : une fois pleine, les baptêmes, sépultures, familles et individus
// suivants sont refusés, mais la naissance encore absente est lue.
TEST(Capacites, EvenementsAuDela)
{
    // Two slots stay reserved for the birth and death to create, so two of the BAPT lines and the
    // BURI are refused (three events). The BURI place is never stored, and the FAM and @I2@ that
    // follow are refused too.
    const std::string contenu = "0 @I1@ INDI\n" + Repeter(NB_EVENEMENTS_MAX, "1 BAPT\n") +
                                "1 BIRT\n2 DATE 1850\n1 BURI\n2 PLAC Nulle part\n2 DATE 1900\n"
                                "0 @F1@ FAM\n1 HUSB @I1@\n0 @I2@ INDI\n1 SEX M\n";
    const auto l = LireContenu(contenu);
    // With a capacity of 10, for example: baptisms fill slots 0 to 7, the read birth takes slot 8,
    // and the created death takes slot 9.
    const int baptemes = NB_EVENEMENTS_MAX - 2;
    EXPECT_EQ(l->retour.m_messages.back().texte, Resume(1, 0, baptemes + 1, 0) + DEPASSEE +
                                                     "1 individus ignor\xE9s" + DEPASSEE + "1 familles ignor\xE9" "es" +
                                                     DEPASSEE + "3 \xE9v\xE9nements ignor\xE9s");
    ASSERT_EQ(l->gedcom.m_NbIndividus, 1);
    ASSERT_EQ(l->gedcom.m_NbEvenements, NB_EVENEMENTS_MAX);
    EXPECT_EQ(l->gedcom.m_NbLieux, 0);
    const CIndividu& ind = l->Individu(0);
    // Refused baptisms leave m_Bapteme on the last one stored.
    EXPECT_EQ(ind.m_Bapteme, &l->Evenement(baptemes - 1));
    EXPECT_EQ(ind.m_Naissance, &l->Evenement(baptemes));
    EXPECT_EQ(ind.m_Naissance->m_Date.m_Date, InstantDe(1850, 1, 1));
    EXPECT_EQ(ind.m_Sepulture, nullptr);
    EXPECT_EQ(ind.m_Deces, &l->Evenement(NB_EVENEMENTS_MAX - 1));
    EXPECT_EQ(ind.m_Deces->m_Type, EVT_DECES);
}

TEST(Capacites, LieuxAuDela)
{
    std::string contenu = "0 @I1@ INDI\n";
    // k runs from 0 to NB_LIEUX_MAX inclusive, giving one distinct place too many. With the two
    // extra BAPT lines, events reach NB_LIEUX_MAX + 3.
    for (int k = 0; k <= NB_LIEUX_MAX; ++k) contenu += "1 BAPT\n2 PLAC Lieu " + std::to_string(k) + "\n";
    // Le lieu refusé revient une fois (compté une seule fois), puis un lieu rangé.
    contenu += "1 BAPT\n2 PLAC Lieu 4000\n1 BAPT\n2 PLAC Lieu 0\n";
    const auto l = LireContenu(contenu);
    EXPECT_EQ(l->retour.m_messages.back().texte,
              Resume(1, 0, NB_LIEUX_MAX + 3, NB_LIEUX_MAX) + DEPASSEE + "1 lieux ignor\xE9s");
    ASSERT_EQ(l->gedcom.m_NbLieux, NB_LIEUX_MAX);
    EXPECT_EQ(l->Lieu(NB_LIEUX_MAX - 1).m_Champs[0], "Lieu 3999");
    // Both events naming the refused place get no place, yet the summary counts that place only
    // once.
    EXPECT_EQ(l->Evenement(NB_LIEUX_MAX).m_Lieu, nullptr);
    EXPECT_EQ(l->Evenement(NB_LIEUX_MAX + 1).m_Lieu, nullptr);
    // A place already in the table is still found and shared once the table is full.
    EXPECT_EQ(l->Evenement(NB_LIEUX_MAX + 2).m_Lieu, &l->Lieu(0));
}

TEST(Capacites, FamillesPropresEtEnfantsAuDela)
{
    std::string contenu = "0 @I1@ INDI\n";
    for (int f = 1; f <= NB_FAMILLES_MAX + 1; ++f) contenu += "1 FAMS @F" + std::to_string(f) + "@\n";
    contenu += "1 SEX F\n0 @F1@ FAM\n";
    // Only @I1@ exists, so only the first child slot resolves; the last two CHIL lines overflow.
    for (int e = 1; e <= NB_ENFANTS_MAX + 2; ++e) contenu += "1 CHIL @I" + std::to_string(e) + "@\n";
    contenu += "1 WIFE @I1@\n";
    const auto l = LireContenu(contenu);
    EXPECT_EQ(l->retour.m_messages.back().texte, Resume(1, 1, 1, 0) + DEPASSEE +
                                                     "1 familles propres (FAMS) ignor\xE9" "es" + DEPASSEE +
                                                     "2 enfants (CHIL) ignor\xE9s");
    const CIndividu& ind = l->Individu(0);
    const CUnion& u = l->Union(0);
    ASSERT_EQ(ind.m_NbFamilles, NB_FAMILLES_MAX);
    EXPECT_EQ(ind.m_NumerosFamilles[NB_FAMILLES_MAX - 1], NB_FAMILLES_MAX);
    EXPECT_EQ(ind.m_Familles[0], &u);
    // Surplus FAMS lines are dropped without ending the record: the SEX line after them is still
    // read.
    EXPECT_EQ(ind.m_Sexe, 1);
    ASSERT_EQ(u.m_NbEnfants, NB_ENFANTS_MAX);
    EXPECT_EQ(u.m_NumerosEnfants[NB_ENFANTS_MAX - 1], NB_ENFANTS_MAX);
    EXPECT_EQ(u.m_Enfants[0], &ind);
    // Likewise, the WIFE line after the overflowing CHIL lines still links the wife.
    EXPECT_EQ(u.m_Femme, &ind);
}

}  // namespace
