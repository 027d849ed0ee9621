// Le titre de la liste d'une commune : la commune comme la carte l'écrit et
// la date de lecture, en toutes lettres sous le catalogue français.
#include <gtest/gtest.h>

#include <string>

#include "app/logic/TitreListeCommune.h"
#include "geo/CCommune.h"
#include "records/Encodage.h"

namespace {

TEST(TitreListeCommune, LaDateEnToutesLettresSousLeCatalogueFrancais)
{
    CCommune quimper;
    quimper.m_Nom = "Quimper";
    quimper.m_CodeInsee = 29232;
    quimper.m_CompteUnions = 3;
    quimper.m_CompteEnfants = 2;
    quimper.m_CompteIsoles = 1;
    struct Cas {
        int annee, mois, jour;
        bool enFrancais;
        const char* attendu;
    } cas[] = {
        {1850, 3, 12, true, "Quimper[29](3-2-1) au 12 mars 1850"},
        {1850, 2, 1, true, "Quimper[29](3-2-1) au 1er f\xC3\xA9vrier 1850"},
        {1799, 12, 31, true, "Quimper[29](3-2-1) au 31 d\xC3\xA9" "cembre 1799"},
        {1850, 3, 12, false, "Quimper[29](3-2-1) au 12/03/1850"},
        {1850, 2, 1, false, "Quimper[29](3-2-1) au 01/02/1850"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.attendu);
        EXPECT_EQ(Cp1252VersUtf8(TitreListeCommune(quimper, InstantDe(c.annee, c.mois, c.jour), c.enFrancais)),
                  c.attendu);
    }
}

}  // namespace
