// Phrases de date GEDCOM : mots-clés, calendrier grégorien et calendrier républicain.
#include <gtest/gtest.h>

#include "gedcom/CFichierGedcom.h"

namespace {

constexpr Instant INC = INSTANT_INCONNU;

struct CasDate {
    const char* phrase;
    int qualite;
    Instant min;
    Instant date;
    Instant max;
};

// Les jours attendus du calendrier républicain sont les concordances publiées :
// 1er vendémiaire an I = 22 septembre 1792, 1er vendémiaire an IV = 23 septembre
// 1795, 1er vendémiaire an VIII = 23 septembre 1799, 18 brumaire an VIII =
// 9 novembre 1799, 1er brumaire an VIII = 23 octobre 1799, 1er vendémiaire an
// XII = 24 septembre 1803 (veille : sixième jour complémentaire de l'an XI).
const CasDate kDates[] = {
    // Grégorien : année seule, mois et année, jour mois année, dans les deux ordres.
    {"1850", DATE_LE, INC, InstantDe(1850, 1, 1), INC},
    {"MAR 1850", DATE_LE, INC, InstantDe(1850, 3, 1), INC},
    {"12 MAR 1850", DATE_LE, INC, InstantDe(1850, 3, 12), INC},
    {"MAR 12 1850", DATE_LE, INC, InstantDe(1850, 3, 12), INC},
    {"1750/51", DATE_LE, INC, InstantDe(1750, 1, 1), INC},
    {"850", DATE_LE, INC, InstantDe(850, 1, 1), INC},
    {"29 FEB 1848", DATE_LE, INC, InstantDe(1848, 2, 29), INC},
    {"29 FEB 2000", DATE_LE, INC, InstantDe(2000, 2, 29), INC},
    // Mots-clés.
    {"ABT 1850", DATE_ABT, INC, InstantDe(1850, 1, 1), INC},
    {"BEF 12 MAR 1850", DATE_BEF, INC, INC, InstantDe(1850, 3, 12)},
    {"AFT 1850", DATE_AFT, InstantDe(1850, 1, 1), INC, INC},
    {"BET 1850 AND 1860", DATE_BET, InstantDe(1850, 1, 1), INC, InstantDe(1860, 1, 1)},
    {"BET 1850", DATE_INCONNUE, InstantDe(1850, 1, 1), INC, INC},
    {"BET 1850 AND XYZ", DATE_INCONNUE, InstantDe(1850, 1, 1), INC, INC},
    {"BET 1850 AND", DATE_INCONNUE, InstantDe(1850, 1, 1), INC, INC},
    {"EST 1850", DATE_LE, INC, InstantDe(1850, 1, 1), INC},
    // Ce que le lecteur ne connaît pas : date inconnue.
    {"CAL 1850", DATE_INCONNUE, INC, INC, INC},
    {"INT 1850 (vers)", DATE_INCONNUE, INC, INC, INC},
    {"FROM 1850 TO 1860", DATE_INCONNUE, INC, INC, INC},
    {"abt 1850", DATE_INCONNUE, INC, INC, INC},
    {"12 mar 1850", DATE_INCONNUE, INC, INC, INC},
    {"(inconnue)", DATE_INCONNUE, INC, INC, INC},
    {"ABT", DATE_INCONNUE, INC, INC, INC},
    {"", DATE_INCONNUE, INC, INC, INC},
    {"12 XYZ", DATE_INCONNUE, INC, INC, INC},
    {"@#DHEBREW@ 1 TSH 5600", DATE_INCONNUE, INC, INC, INC},
    {"@#DUNKNOWN@ 1850", DATE_INCONNUE, INC, INC, INC},
    // Échappement grégorien explicite.
    {"@#DGREGORIAN@ 12 MAR 1850", DATE_LE, INC, InstantDe(1850, 3, 12), INC},
    {"BEF @#DGREGORIAN@ 1850", DATE_BEF, INC, INC, InstantDe(1850, 1, 1)},
    {"@#DGREGORIAN@ 29 FEB 1700", DATE_INCONNUE, INC, INC, INC},
    // Calendrier julien, rendu au même jour grégorien (dix jours d'écart jusqu'au
    // 28 février julien 1700, onze ensuite ; la réforme : le jeudi 4 octobre 1582
    // julien est suivi du vendredi 15 octobre grégorien).
    {"@#DJULIAN@ 1 JAN 1700", DATE_LE, INC, InstantDe(1700, 1, 11), INC},
    {"@#DJULIAN@ 18 FEB 1700", DATE_LE, INC, InstantDe(1700, 2, 28), INC},
    {"@#DJULIAN@ 29 FEB 1700", DATE_LE, INC, InstantDe(1700, 3, 11), INC},
    {"@#DJULIAN@ 12 MAR 1700", DATE_LE, INC, InstantDe(1700, 3, 23), INC},
    {"@#DJULIAN@ 4 OCT 1582", DATE_LE, INC, InstantDe(1582, 10, 14), INC},
    {"@#DJULIAN@ MAR 1700", DATE_LE, INC, InstantDe(1700, 3, 12), INC},
    {"@#DJULIAN@ 1700", DATE_LE, INC, InstantDe(1700, 1, 1), INC},
    {"ABT @#DJULIAN@ 1 JAN 1700", DATE_ABT, INC, InstantDe(1700, 1, 11), INC},
    {"AFT @#DJULIAN@ 1650", DATE_AFT, InstantDe(1650, 1, 1), INC, INC},
    {"BET @#DJULIAN@ 1 JAN 1700 AND @#DJULIAN@ 18 FEB 1700", DATE_BET, InstantDe(1700, 1, 11), INC,
     InstantDe(1700, 2, 28)},
    {"@#DJULIAN@ 29 FEB 1701", DATE_INCONNUE, INC, INC, INC},
    {"@#DJULIAN@ 30 FEB 1700", DATE_INCONNUE, INC, INC, INC},
    {"@#DJULIAN@", DATE_INCONNUE, INC, INC, INC},
    // Jours que le mois n'a pas, années hors de portée.
    {"0 MAR 1850", DATE_INCONNUE, INC, INC, INC},
    {"31 APR 1850", DATE_INCONNUE, INC, INC, INC},
    {"29 FEB 1850", DATE_INCONNUE, INC, INC, INC},
    {"29 FEB 1900", DATE_INCONNUE, INC, INC, INC},
    {"32 JAN 1850", DATE_INCONNUE, INC, INC, INC},
    {"12 MAR 12345", DATE_INCONNUE, INC, INC, INC},
    {"BEF 31 JUN 1850", DATE_INCONNUE, INC, INC, INC},
    // Calendrier républicain.
    {"@#DFRENCH R@ 1 VEND 1", DATE_LE, INC, InstantDe(1792, 9, 22), INC},
    {"@#DFRENCH R@ 1 VEND 4", DATE_LE, INC, InstantDe(1795, 9, 23), INC},
    {"@#DFRENCH R@ 18 BRUM 8", DATE_LE, INC, InstantDe(1799, 11, 9), INC},
    {"@#DFRENCH R@ BRUM 8", DATE_LE, INC, InstantDe(1799, 10, 23), INC},
    {"@#DFRENCH R@ 8", DATE_LE, INC, InstantDe(1799, 9, 23), INC},
    {"@#DFRENCH R@ 18 BRUM VIII", DATE_LE, INC, InstantDe(1799, 11, 9), INC},
    {"@#DFRENCH R@ BRUM VIII", DATE_LE, INC, InstantDe(1799, 10, 23), INC},
    {"@#DFRENCH R@ XII", DATE_LE, INC, InstantDe(1803, 9, 24), INC},
    {"@#DFRENCH R@ 6 COMP XI", DATE_LE, INC, InstantDe(1803, 9, 23), INC},
    {"ABT @#DFRENCH R@ 18 BRUM 8", DATE_ABT, INC, InstantDe(1799, 11, 9), INC},
    {"BET @#DFRENCH R@ 1 VEND 1 AND @#DFRENCH R@ 1 VEND 4", DATE_BET, InstantDe(1792, 9, 22), INC,
     InstantDe(1795, 9, 23)},
    // Chaque borne de BET est lue dans son propre texte.
    {"BET @#DFRENCH R@ BRUM 8 AND @#DFRENCH R@ FRIM 8", DATE_BET, InstantDe(1799, 10, 23), INC,
     InstantDe(1799, 11, 22)},
    {"BET @#DFRENCH R@ 8 AND @#DFRENCH R@ 9", DATE_BET, InstantDe(1799, 9, 23), INC, InstantDe(1800, 9, 23)},
    {"BET 1790 AND @#DFRENCH R@ 8", DATE_BET, InstantDe(1790, 1, 1), INC, InstantDe(1799, 9, 23)},
    {"BET @#DFRENCH R@ BRUM 8 AND", DATE_INCONNUE, InstantDe(1799, 10, 23), INC, INC},
    // Le sixième jour complémentaire seulement dans les années sextiles.
    {"@#DFRENCH R@ 6 COMP III", DATE_LE, INC, InstantDe(1795, 9, 22), INC},
    {"@#DFRENCH R@ 6 COMP 7", DATE_LE, INC, InstantDe(1799, 9, 22), INC},
    {"@#DFRENCH R@ 5 COMP 4", DATE_LE, INC, InstantDe(1796, 9, 21), INC},
    {"@#DFRENCH R@ 6 COMP 4", DATE_INCONNUE, INC, INC, INC},
    {"@#DFRENCH R@ 6 COMP XII", DATE_INCONNUE, INC, INC, INC},
    {"@#DFRENCH R@ 18 BRUM 0", DATE_INCONNUE, INC, INC, INC},
    {"@#DFRENCH R@ 1 VEND 8300", DATE_INCONNUE, INC, INC, INC},  // au-delà de l'an 9999
    {"@#DFRENCH R@ 18 BRUM XV", DATE_INCONNUE, INC, INC, INC},
    {"@#DFRENCH R@ 31 BRUM 8", DATE_INCONNUE, INC, INC, INC},
    {"@#DFRENCH R@ 0 BRUM 8", DATE_INCONNUE, INC, INC, INC},
    {"@#DFRENCH R@ 7 COMP 11", DATE_INCONNUE, INC, INC, INC},
    {"@#DFRENCH R@ 18 XXXX 8", DATE_INCONNUE, INC, INC, INC},
    {"@#DFRENCH R@", DATE_INCONNUE, INC, INC, INC},
    {"@#DF", DATE_INCONNUE, INC, INC, INC},
};

TEST(LireDate, Phrases)
{
    for (const CasDate& c : kDates) {
        SCOPED_TRACE(c.phrase);
        const CDate d = CFichierGedcom::LireDate(c.phrase);
        EXPECT_EQ(d.m_Qualite, c.qualite);
        EXPECT_EQ(d.m_DateMin, c.min);
        EXPECT_EQ(d.m_Date, c.date);
        EXPECT_EQ(d.m_DateMax, c.max);
        EXPECT_FALSE(d.m_Estimee);
        EXPECT_TRUE(d.m_Coherente);
    }
}

TEST(MoisRepublicain, Codes)
{
    const char* codes[] = {"VEND", "BRUM", "FRIM", "NIVO", "PLUV", "VENT", "GERM",
                           "FLOR", "PRAI", "MESS", "THER", "FRUC", "COMP"};
    for (int i = 0; i < 13; ++i) EXPECT_EQ(CFichierGedcom::MoisRepublicain(codes[i]), i + 1) << codes[i];
    for (const char* code : {"vend", "VENDE", "", "JAN"}) EXPECT_EQ(CFichierGedcom::MoisRepublicain(code), 0) << code;
}

// Chaque jour des années I à XIV suit le précédent, et le nombre de jours
// complémentaires (5, ou 6 seulement dans les années sextiles III, VII, XI).
TEST(LireDateRepublicaine, JoursConsecutifsDesAnsIaXIV)
{
    Instant precedent = CFichierGedcom::LireDateRepublicaine("1 VEND 1");
    const char* mois[] = {"VEND", "BRUM", "FRIM", "NIVO", "PLUV", "VENT", "GERM",
                          "FLOR", "PRAI", "MESS", "THER", "FRUC", "COMP"};
    int sextiles = 0;
    for (int an = 1; an <= 14; ++an) {
        for (int m = 0; m < 13; ++m) {
            const int jours = m < 12 ? 30 : 6;
            for (int j = 1; j <= jours; ++j) {
                if (an == 1 && m == 0 && j == 1) continue;
                const std::string texte = std::to_string(j) + " " + mois[m] + " " + std::to_string(an);
                const Instant t = CFichierGedcom::LireDateRepublicaine(texte);
                const Instant suivantDe1Vend = CFichierGedcom::LireDateRepublicaine("1 VEND " + std::to_string(an + 1));
                if (m == 12 && j == 6) {
                    // Pas de sixième jour hors des années sextiles : il serait le 1er vendémiaire suivant.
                    if (t == INSTANT_INCONNU) continue;
                    EXPECT_NE(t, suivantDe1Vend) << texte;
                    ++sextiles;
                }
                ASSERT_EQ(t, precedent + MS_PAR_JOUR) << texte;
                precedent = t;
            }
        }
    }
    EXPECT_EQ(sextiles, 3);  // ans III, VII et XI
}

}  // namespace
