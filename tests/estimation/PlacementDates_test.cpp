// Baptêmes et sépultures datés vaguement : leur place sur la ligne de temps,
// leur drapeau estimé et leur texte en français, pour chaque sorte de phrase.
#include <gtest/gtest.h>

#include <string>

#include "estimation/PlacementDates.h"
#include "gedcom/CFichierGedcom.h"
#include "records/CEvenement.h"
#include "records/Encodage.h"
#include "records/TexteDateFrancais.h"
#include "support/GenealogieDeTest.h"

namespace {

using G = CGenealogieDeTest;

struct Cas {
    const char* phrase;
    int type;
    bool vieConnue;  // naissance le 12 mars 1850 et décès le 3 février 1900, ou aucune date
    int annee, mois, jour;  // place sur la ligne de temps ; 0 : hors de la ligne de temps
    bool estimee;
    const char* longue;
    const char* courte;
};

TEST(PlacementDates, ChaquePhraseDeBaptemeOuDeSepultureTrouveSaPlaceEtSonTexte)
{
    const Cas cas[] = {
        // Baptême : dans les trois jours qui suivent la naissance, si la phrase le permet.
        {"ABT 1850", EVT_BAPTEME, true, 1850, 3, 13, true, "vers 1850", "v. 1850"},
        {"1850", EVT_BAPTEME, true, 1850, 3, 13, true, "1850", "1850"},
        {"MAR 1850", EVT_BAPTEME, true, 1850, 3, 13, true, "mars 1850", "03/1850"},
        {"14 MAR 1850", EVT_BAPTEME, true, 1850, 3, 14, false, "14 mars 1850", "14/03/1850"},
        {"BEF 1853", EVT_BAPTEME, true, 1850, 3, 13, true, "avant 1853", "av. 1853"},
        {"AFT 1849", EVT_BAPTEME, true, 1850, 3, 13, true, "après 1849", "ap. 1849"},
        // La phrase contredit la vie de la personne : la phrase l'emporte.
        {"BET 1900 AND 1901", EVT_BAPTEME, true, 1900, 12, 31, true, "entre 1900 et 1901", "1900-1901"},
        {"ABT 1 MAR 1850", EVT_BAPTEME, true, 1850, 3, 1, true, "vers le 1er mars 1850", "v. 01/03/1850"},
        // Sépulture : dans les trois jours qui suivent le décès.
        {"ABT 1900", EVT_SEPULTURE, true, 1900, 2, 4, true, "vers 1900", "v. 1900"},
        {"AFT 1899", EVT_SEPULTURE, true, 1900, 2, 4, true, "après 1899", "ap. 1899"},
        {"BET 1900 AND 1901", EVT_SEPULTURE, true, 1900, 2, 4, true, "entre 1900 et 1901", "1900-1901"},
        {"BEF FEB 1900", EVT_SEPULTURE, true, 1900, 1, 31, true, "avant février 1900", "av. 02/1900"},
        {"AUG 1900", EVT_SEPULTURE, true, 1900, 8, 16, true, "août 1900", "08/1900"},
        // Sans naissance ni décès : la phrase seule, au milieu ou à sa seule borne.
        {"BEF 1853", EVT_BAPTEME, false, 1852, 12, 31, true, "avant 1853", "av. 1853"},
        {"AFT DEC 1849", EVT_BAPTEME, false, 1850, 1, 1, true, "après décembre 1849", "ap. 12/1849"},
        {"BET 1900 AND 1901", EVT_SEPULTURE, false, 1900, 12, 31, true, "entre 1900 et 1901", "1900-1901"},
        {"BET 12 MAR 1900 AND 20 MAR 1900", EVT_SEPULTURE, false, 1900, 3, 16, true,
         "entre le 12 mars 1900 et le 20 mars 1900", "12/03/1900-20/03/1900"},
        // Illisible ou absente : hors de la ligne de temps, sans texte.
        {"CAL 1850", EVT_BAPTEME, true, 0, 0, 0, false, "", ""},
        {"", EVT_SEPULTURE, true, 0, 0, 0, false, "", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.phrase) + (c.type == EVT_BAPTEME ? " (baptême)" : " (sépulture)") +
                     (c.vieConnue ? "" : " sans dates de vie"));
        G g;
        CIndividu& p = g.Individu(1);
        if (c.vieConnue) {
            G::Naissance(p) = Le(1850, 3, 12);
            G::Deces(p) = Le(1900, 2, 3);
        }
        CEvenement e;
        e.m_Type = c.type;
        e.m_Sujet = &p;
        e.m_Date = CFichierGedcom::LireDate(c.phrase, &e.m_DateEcrite);

        const bool placee = PlacerDate(e);
        if (c.annee == 0) {
            EXPECT_FALSE(placee);
            EXPECT_NE(e.m_Date.m_Qualite, DATE_LE);
        } else {
            EXPECT_EQ(e.m_Date.m_Qualite, DATE_LE);
            EXPECT_EQ(e.m_Date.m_Date, InstantDe(c.annee, c.mois, c.jour));
        }
        EXPECT_EQ(e.m_Date.m_Estimee, c.estimee);
        EXPECT_EQ(placee, c.estimee);
        EXPECT_EQ(Cp1252VersUtf8(TexteDateFrancais(e.m_Date, e.m_DateEcrite, FormeDate::Longue)), c.longue);
        EXPECT_EQ(Cp1252VersUtf8(TexteDateFrancais(e.m_Date, e.m_DateEcrite, FormeDate::Courte)), c.courte);
    }
}

TEST(PlacementDates, NaissancesDecesEtUnionsFixesNeBougentPas)
{
    for (const int type : {EVT_NAISSANCE, EVT_DECES, EVT_UNION}) {
        SCOPED_TRACE(type);
        CEvenement e;
        e.m_Type = type;
        e.m_Date = CFichierGedcom::LireDate("1850", &e.m_DateEcrite);
        EXPECT_FALSE(PlacerDate(e));
        EXPECT_EQ(e.m_Date.m_Date, InstantDe(1850, 1, 1));
        EXPECT_FALSE(e.m_Date.m_Estimee);
    }
    // Un décès laissé « après aujourd'hui » reste hors de la ligne de temps.
    CEvenement deces;
    deces.m_Type = EVT_DECES;
    deces.m_Date = Apres(2026, 1, 1);
    EXPECT_FALSE(PlacerDate(deces));
    EXPECT_EQ(deces.m_Date.m_Qualite, DATE_AFT);
    // Une union qu'aucun individu ne donnait à fixer est placée dans sa phrase.
    CEvenement u;
    u.m_Type = EVT_UNION;
    u.m_Date = CFichierGedcom::LireDate("BET 1850 AND 1851", &u.m_DateEcrite);
    EXPECT_TRUE(PlacerDate(u));
    EXPECT_EQ(u.m_Date.m_Date, InstantDe(1850, 12, 31));
}

}  // namespace
