// Un petit fichier dont les baptêmes et sépultures sont datés « vers »,
// « avant », « entre » et dont les naissances sont « vers » ou d'une année
// seule : chaque événement a sa place dans le film, dans l'ordre, et s'écrit
// en français avec la précision du fichier. Un décès que l'estimation
// placerait après aujourd'hui reste hors du film.
#include <gtest/gtest.h>

#include <string>

#include "app/logic/CSessionKavrel.h"
#include "app/logic/Lecture.h"
#include "records/Encodage.h"
#include "support/DossierTemporaire.h"
#include "support/RetourEnregistreur.h"

namespace {

const Instant MAINTENANT = InstantDe(2026, 1, 1);

struct Charge {
    RetourEnregistreur retour;
    HorlogeFixe horloge{MAINTENANT};
    CSessionKavrel session{retour, horloge};
    DossierTemporaire dossier;

    explicit Charge(const std::string& contenu)
    {
        EXPECT_TRUE(session.Charger(KAVREL_DONNEES).empty());
        const std::string chemin = dossier.Ecrire("arbre.ged", contenu);
        EXPECT_EQ(session.ChargerFichier(chemin).issue, IssueChargement::Termine);
    }

    std::string Resume() const
    {
        for (const MessageEnregistre& m : retour.m_messages)
            if (m.titre == "Estimation des dates") return Cp1252VersUtf8(m.texte);
        return {};
    }
};

TEST(DatesVagues, LesSeptEvenementsDuPetitFichierSontDansLeFilmDansLOrdre)
{
    Charge c(LireOctets(std::string(KAVREL_FIXTURES) + "/dates/baptemes_sepultures_vagues.ged"));
    CSessionKavrel& s = c.session;
    ASSERT_EQ(s.m_NbEvenements, 7);

    struct Attendu {
        const char* description;
        int annee, mois, jour;
        const char* francais;
        const char* origine;
    } attendus[] = {
        {"Naissance de Jean LE GALL", 1760, 1, 1, "1760", "01/01/1760"},
        {"Décès de Jean LE GALL", 1830, 3, 12, "12 mars 1830", "12/03/1830"},
        {"Enterrement de Jean LE GALL", 1830, 3, 13, "avant 1831", "13/03/1830(EST)"},
        {"Naissance de Marie LE GALL", 1852, 1, 1, "vers 1852", "01/01/1852"},
        {"Baptême de Marie LE GALL", 1852, 1, 2, "vers 1852", "02/01/1852(EST)"},
        {"Décès de Marie LE GALL", 1900, 1, 1, "1900", "01/01/1900"},
        {"Enterrement de Marie LE GALL", 1900, 1, 2, "entre 1900 et 1901", "02/01/1900(EST)"},
    };
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const CEvenement& e = *s.m_ordreEvenements[i];
        EXPECT_EQ(e.m_Date.m_Qualite, DATE_LE);
        EXPECT_EQ(e.m_Date.m_Date, InstantDe(attendus[i].annee, attendus[i].mois, attendus[i].jour));
        for (const bool enFrancais : {true, false}) {
            s.m_datesEnFrancais = enFrancais;
            s.m_evenementCourant = i;
            const CAffichageEvenement a = PreparerAffichage(s);
            ASSERT_TRUE(a.afficher);
            EXPECT_EQ(Cp1252VersUtf8(a.description), attendus[i].description);
            EXPECT_EQ(Cp1252VersUtf8(a.date), enFrancais ? attendus[i].francais : attendus[i].origine);
        }
    }
    // Rien n'est laissé hors du film : le résumé reste celui d'aujourd'hui.
    EXPECT_EQ(c.Resume(), "0 unions\n0 naissances\n0 décès\n0 dates incohérentes\n0 individus sur 2 indeterminés");
}

TEST(DatesVagues, UnDecesEstimeDansLAvenirResteHorsDuFilmEtLaPersonneVivante)
{
    // Né en 1990 sans famille : l'estimation mettrait son décès vers 2040.
    // Sans aucune date : deux événements hors du film.
    Charge c("0 HEAD\n1 CHAR UTF-8\n"
             "0 @I1@ INDI\n1 NAME Paul /MARTIN/\n1 BIRT\n2 DATE 3 MAY 1990\n2 PLAC Brest, 29019, Finist\xC3\xA8re\n"
             "0 @I2@ INDI\n1 NAME Anne /MARTIN/\n1 BIRT\n2 PLAC Brest, 29019, Finist\xC3\xA8re\n"
             "1 CHR\n2 DATE vers 1850\n0 TRLR\n");
    CSessionKavrel& s = c.session;
    const CIndividu& paul = s.m_individus[0];
    ASSERT_NE(paul.m_Deces, nullptr);
    EXPECT_NE(paul.m_Deces->m_Date.m_Qualite, DATE_LE);
    EXPECT_TRUE(paul.m_PeutEtreVivant);
    EXPECT_TRUE(paul.EstVivant(InstantDe(2020, 6, 1)));
    EXPECT_FALSE(paul.EstVivant(InstantDe(1989, 6, 1)));

    int dansLeFilm = 0;
    for (int i = 0; i < s.m_NbEvenements; ++i) {
        s.m_evenementCourant = i;
        dansLeFilm += PreparerAffichage(s).afficher ? 1 : 0;
    }
    EXPECT_EQ(dansLeFilm, 1) << "seule la naissance de Paul";
    EXPECT_EQ(c.Resume(),
              "0 unions\n0 naissances\n1 décès\n0 dates incohérentes\n1 individus sur 2 indeterminés\n"
              "2 événements sans date ne sont pas dans le film\n"
              "1 événement à la date illisible n'est pas dans le film\n"
              "1 décès estimé après aujourd'hui est laissé sans date (personne peut-être en vie)");
}

}  // namespace
