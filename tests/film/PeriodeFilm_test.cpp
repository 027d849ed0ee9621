// Les événements que le film peut montrer, donc sa période par défaut : ceux
// qui ont leur place sur la ligne de temps et ne sont pas dans l'avenir. Un
// décès laissé après aujourd'hui et les événements sans date n'y sont pas.
#include <gtest/gtest.h>

#include <vector>

#include "app/logic/CSessionKavrel.h"
#include "film/Film.h"
#include "ports/Horloge.h"
#include "support/DossierTemporaire.h"

namespace {

TEST(PeriodeFilm, DuPremierAuDernierEvenementMontrable)
{
    RetourMuet retour;
    const HorlogeFixe horloge(InstantDe(2026, 1, 1));
    CSessionKavrel session(retour, horloge);
    ASSERT_TRUE(session.Charger(KAVREL_DONNEES).empty());
    DossierTemporaire dossier;
    // Paul, né en 1990 : son décès serait estimé vers 2040. Anne : baptisée
    // entre 1850 et 1851, sépulture sans date, naissance et décès inconnus.
    const std::string chemin = dossier.Ecrire(
        "arbre.ged", "0 HEAD\n1 CHAR UTF-8\n"
                     "0 @I1@ INDI\n1 NAME Paul /MARTIN/\n1 BIRT\n2 DATE 3 MAY 1990\n2 PLAC Brest, 29019, Finistere\n"
                     "0 @I2@ INDI\n1 NAME Anne /MARTIN/\n1 CHR\n2 DATE BET 1850 AND 1851\n"
                     "2 PLAC Brest, 29019, Finistere\n1 BURI\n2 PLAC Brest, 29019, Finistere\n0 TRLR\n");
    ASSERT_EQ(session.ChargerFichier(chemin).issue, IssueChargement::Termine);

    const std::vector<int> positions = EvenementsDuFilm(session, std::nullopt, std::nullopt);
    ASSERT_EQ(positions.size(), 2u) << "le baptême d'Anne et la naissance de Paul";
    const CEvenement& premier = *session.m_ordreEvenements[positions.front()];
    const CEvenement& dernier = *session.m_ordreEvenements[positions.back()];
    EXPECT_EQ(premier.m_Type, EVT_BAPTEME);
    EXPECT_EQ(premier.m_Date.m_Date, InstantDe(1850, 12, 31));
    EXPECT_EQ(dernier.m_Type, EVT_NAISSANCE);
    EXPECT_EQ(dernier.m_Date.m_Date, InstantDe(1990, 5, 3));
}

}  // namespace
