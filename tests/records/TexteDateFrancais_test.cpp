// Les dates écrites en français : la phrase du fichier avec sa précision, ou
// l'estimation du programme ; et la forme d'origine, qui ne change pas.
#include <gtest/gtest.h>

#include <string>

#include "gedcom/CFichierGedcom.h"
#include "records/Encodage.h"
#include "records/TexteDateFrancais.h"

namespace {

TEST(TexteDateFrancais, LaPhraseDuFichierGardeSaPrecision)
{
    // Each row parses a phrase, then expects its long and short French forms, and CDate::Texte
    // unchanged.
    struct Cas {
        const char* phrase;
        const char* longue;
        const char* courte;
        const char* origine;  // CDate::Texte, inchangé
    } cas[] = {
        {"12 MAR 1850", "12 mars 1850", "12/03/1850", "12/03/1850"},
        {"1 FEB 1850", "1er février 1850", "01/02/1850", "01/02/1850"},
        {"MAR 1850", "mars 1850", "03/1850", "01/03/1850"},
        {"AUG 1850", "août 1850", "08/1850", "01/08/1850"},
        {"1760", "1760", "1760", "01/01/1760"},
        {"EST 1850", "1850", "1850", "01/01/1850"},
        {"ABT 1852", "vers 1852", "v. 1852", "01/01/1852 ABT"},
        {"ABT 3 DEC 1852", "vers le 3 décembre 1852", "v. 03/12/1852", "03/12/1852 ABT"},
        {"BEF 1853", "avant 1853", "av. 1853", "01/01/0000 BEF"},
        {"AFT MAR 1850", "après mars 1850", "ap. 03/1850", "01/01/0000 AFT"},
        {"BET 1900 AND 1901", "entre 1900 et 1901", "1900-1901", "01/01/0000 BET"},
        {"@#DJULIAN@ 1700", "1700", "1700", "01/01/1700"},
        {"@#DFRENCH R@ 18 BRUM 8", "9 novembre 1799", "09/11/1799", "09/11/1799"},
        {"@#DFRENCH R@ 8", "1799", "1799", "23/09/1799"},
        {"CAL 1850", "", "", "01/01/0000 INCONNUE"},
    };
    // The rows show that ecrite keeps the written precision ("MAR 1850" stays "mars 1850") while
    // the date itself fills in day and month ("01/03/1850"). BEF, AFT and BET keep 01/01/0000 with
    // their qualifier. A French republican date is converted to its Gregorian day. "CAL 1850"
    // gives empty texts.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.phrase);
        CDateEcrite ecrite;
        const CDate date = CFichierGedcom::LireDate(c.phrase, &ecrite);
        EXPECT_EQ(Cp1252VersUtf8(TexteDateFrancais(date, ecrite, FormeDate::Longue)), c.longue);
        EXPECT_EQ(Cp1252VersUtf8(TexteDateFrancais(date, ecrite, FormeDate::Courte)), c.courte);
        EXPECT_EQ(date.Texte(), c.origine);
    }
}

TEST(TexteDateFrancais, UneDateDuProgrammeNeDitQueSonAnneeEtQuElleEstEstimee)
{
    // An estimated date shows only its year with "vers" and a marker; Texte still keeps the full
    // day and "(EST)".
    CDate estimee;
    estimee.m_Qualite = DATE_LE;
    estimee.m_Date = InstantDe(1781, 10, 22);
    estimee.m_Estimee = true;
    const CDateEcrite rien;
    EXPECT_EQ(Cp1252VersUtf8(TexteDateFrancais(estimee, rien, FormeDate::Longue)), "vers 1781 (estimée)");
    EXPECT_EQ(TexteDateFrancais(estimee, rien, FormeDate::Courte), "v. 1781 (est.)");
    EXPECT_EQ(estimee.Texte(), "22/10/1781(EST)");

    // Bornée par les proches puis fixée, sans être marquée estimée : le jour
    // vient quand même du programme.
    CDate fixee = estimee;
    // The result is unchanged, so m_Estimee alone does not choose this form when no phrase was
    // written.
    fixee.m_Estimee = false;
    EXPECT_EQ(Cp1252VersUtf8(TexteDateFrancais(fixee, rien, FormeDate::Longue)), "vers 1781 (estimée)");

    // Une phrase du fichier que l'estimation a dû contredire.
    CDateEcrite entre;
    const CDate lue = CFichierGedcom::LireDate("BET 1790 AND 1791", &entre);
    ASSERT_EQ(lue.m_Qualite, DATE_BET);
    CDate incoherente = estimee;
    // Once marked incoherent, the written "BET 1790 AND 1791" is ignored and the estimate's
    // wording is used instead.
    incoherente.m_Coherente = false;
    EXPECT_EQ(Cp1252VersUtf8(TexteDateFrancais(incoherente, entre, FormeDate::Longue)), "vers 1781 (estimée)");

    // Un décès laissé après aujourd'hui.
    CDate apres;
    apres.m_Qualite = DATE_AFT;
    // With no written phrase, an AFT date gives its full day, with "le" and "1er".
    apres.m_DateMin = apres.m_Date = InstantDe(2026, 1, 1);
    EXPECT_EQ(Cp1252VersUtf8(TexteDateFrancais(apres, rien, FormeDate::Longue)), "après le 1er janvier 2026");

    // A default CDate gives an empty text.
    EXPECT_EQ(TexteDateFrancais(CDate(), rien, FormeDate::Longue), "");
}

}  // namespace
