// Sortie --lieux : une ligne par lieu, le code et la commune seulement quand
// le lieu est situé, et le mot de la méthode.
#include <gtest/gtest.h>

#include "cli/SortieLieux.h"
#include "geo/CCommune.h"
#include "support/GazetteerDeTest.h"

namespace {

TEST(SortieLieux, UneLigneParLieu)
{
    CCommune quimper;
    quimper.m_Nom = "Quimper";
    quimper.m_CodeInsee = 29232;
    CCommune bourg;
    bourg.m_Nom = "Bourg-en-Bresse";
    bourg.m_CodeInsee = 1053;
    CCommune defaut;
    defaut.m_Nom = "Lieu inconnu";
    defaut.m_CodeInsee = 1020;
    auto lieux = CreerLieux({{"Quimper", "29000"}, {"Bourg", "01"}, {"Valence", "Espagne"}, {"Atlantide"}, {"Quimper"}});
    lieux[0].m_Commune = &quimper;
    lieux[0].m_Methode = LIEU_PAR_CODE_POSTAL;
    lieux[1].m_Commune = &bourg;
    lieux[1].m_Methode = LIEU_PAR_NOM_DEPARTEMENT;
    lieux[2].m_Methode = LIEU_ETRANGER;
    lieux[3].m_Commune = &defaut;  // la commune par défaut n'est pas montrée
    lieux[3].m_Methode = LIEU_INCONNU;
    lieux[4].m_Commune = &quimper;
    lieux[4].m_Methode = LIEU_PAR_NOM;
    EXPECT_EQ(TexteLieux(lieux.get(), 5),
              "Quimper,29000\t29232\tQuimper\tcode postal\n"
              "Bourg,01\t01053\tBourg-en-Bresse\tnom+d\xE9partement\n"
              "Valence,Espagne\t\t\t\xE9tranger\n"
              "Atlantide\t\t\tinconnu\n"
              "Quimper\t29232\tQuimper\tnom\n");
    EXPECT_EQ(TexteLieux(nullptr, 3), "");
}

// Les codes corses s'écrivent 2A et 2B, le code postal disant le département.
TEST(SortieLieux, CodesCorses)
{
    CCommune ajaccio;
    ajaccio.m_Nom = "Ajaccio";
    ajaccio.m_CodeInsee = 20004;
    ajaccio.m_CodePostal = 20000;
    CCommune bastia;
    bastia.m_Nom = "Bastia";
    bastia.m_CodeInsee = 20033;
    bastia.m_CodePostal = 20200;
    auto lieux = CreerLieux({{"Ajaccio"}, {"Bastia"}});
    lieux[0].m_Commune = &ajaccio;
    lieux[0].m_Methode = LIEU_PAR_NOM;
    lieux[1].m_Commune = &bastia;
    lieux[1].m_Methode = LIEU_PAR_NOM;
    EXPECT_EQ(TexteLieux(lieux.get(), 2), "Ajaccio\t2A004\tAjaccio\tnom\nBastia\t2B033\tBastia\tnom\n");
}

TEST(SortieLieux, Libelles)
{
    EXPECT_STREQ(LibelleMethode(LIEU_PAR_CODE), "code");
    EXPECT_STREQ(LibelleMethode(LIEU_NON_RESOLU), "inconnu");
    EXPECT_STREQ(LibelleMethode(99), "inconnu");
}

}  // namespace
