// Les balayages sur liste de travail donnent, date pour date et compteur pour
// compteur, le résultat de balayages complets dans l'ordre des tables (la façon
// la plus simple de mener la passe, gardée ici comme référence), sur des
// lignées listées dans les deux sens, des familles pseudo-aléatoires et
// l'exemple breton.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "estimation/BalayagesDates.h"
#include "estimation/BouclesParente.h"
#include "gedcom/CFichierGedcom.h"
#include "records/LiensInverses.h"
#include "support/GenealogiesSynthetiques.h"
#include "support/RetourEnregistreur.h"

namespace {

// Le résultat ne dépend pas du moment où la liste se met à suivre ses marques.
const std::pair<const char*, CBascule> BASCULES[] = {
    {"marques suivies d\xC3\xA8s le d\xC3\xA9" "but", CBascule{0, 0}},
    {"bascule par d\xC3\xA9" "faut", CBascule{}},
    {"bascule apr\xC3\xA8s trois balayages complets", CBascule{1, 3}},
};

const Instant MAINTENANT = InstantDe(2026, 1, 1);

// La référence : chaque balayage visite toutes les règles dans l'ordre des
// tables, jusqu'à un balayage où aucune règle d'encadrement ne change rien.
CBilanBalayages BalayagesComplets(CGenealogie& g, Instant maintenant)
{
    CBilanBalayages bilan;
    bool change = true;
    while (change) {
        CCompteursEstimation c;
        for (int i = 0; i < g.m_NbIndividus; ++i) {
            g.m_individus[i].EncadrerNaissance(c);
            g.m_individus[i].EncadrerDeces(c);
        }
        for (int u = 0; u < g.m_NbUnions; ++u) g.m_unions[u].EncadrerDate(c);
        for (int i = 0; i < g.m_NbIndividus; ++i) {
            g.m_individus[i].EstimerNaissance();
            g.m_individus[i].EstimerDeces(maintenant);
        }
        for (int u = 0; u < g.m_NbUnions; ++u) g.m_unions[u].EstimerDate();
        bilan.totaux.nbNaissancesModifiees += c.nbNaissancesModifiees;
        bilan.totaux.nbDecesModifies += c.nbDecesModifies;
        bilan.totaux.nbUnionsModifiees += c.nbUnionsModifiees;
        bilan.totaux.nbDevenuesExactes += c.nbDevenuesExactes;
        ++bilan.nbBalayages;
        change = c.nbNaissancesModifiees > 0 || c.nbDecesModifies > 0 || c.nbUnionsModifiees > 0 ||
                 c.nbDevenuesExactes > 0;
    }
    return bilan;
}

// Tout ce que porte une date, case comprise.
std::string Empreinte(const CDate& d)
{
    return std::to_string(d.m_Qualite) + " " + std::to_string(d.m_DateMin) + " " + std::to_string(d.m_Date) + " " +
           std::to_string(d.m_DateMax) + (d.m_Estimee ? " EST" : "") + (d.m_Coherente ? "" : " INCOHERENTE");
}

std::vector<std::string> Empreintes(const CGenealogie& g)
{
    std::vector<std::string> dates;
    for (int e = 0; e < g.m_NbEvenements; ++e) dates.push_back(Empreinte(g.m_evenements[e].m_Date));
    return dates;
}

// Les deux façons sur deux copies identiques de la même généalogie.
void VerifierEquivalence(CGenealogie& reference, CGenealogie& travail, CBascule bascule)
{
    ASSERT_EQ(Empreintes(reference), Empreintes(travail));  // les deux copies partent du même état
    const CBilanBalayages attendu = BalayagesComplets(reference, MAINTENANT);
    const CLiensInverses liens(travail);
    const std::vector<char> aucunGel(static_cast<std::size_t>(travail.m_NbIndividus), 0);
    const CBilanBalayages obtenu = BalayerDates(travail, liens, MAINTENANT, aucunGel, bascule);

    EXPECT_EQ(obtenu.nbBalayages, attendu.nbBalayages);
    EXPECT_EQ(obtenu.totaux.nbNaissancesModifiees, attendu.totaux.nbNaissancesModifiees);
    EXPECT_EQ(obtenu.totaux.nbDecesModifies, attendu.totaux.nbDecesModifies);
    EXPECT_EQ(obtenu.totaux.nbUnionsModifiees, attendu.totaux.nbUnionsModifiees);
    EXPECT_EQ(obtenu.totaux.nbDevenuesExactes, attendu.totaux.nbDevenuesExactes);
    EXPECT_FALSE(obtenu.gardeAtteinte);
    const std::vector<std::string> a = Empreintes(reference), b = Empreintes(travail);
    ASSERT_EQ(a.size(), b.size());
    int differences = 0;
    for (std::size_t e = 0; e < a.size() && differences < 5; ++e)
        if (a[e] != b[e]) {
            ADD_FAILURE() << "\xC3\xA9v\xC3\xA9nement " << e << " : attendu " << a[e] << ", obtenu " << b[e];
            ++differences;
        }
}

struct CasBalayages {
    const char* nom;
    std::function<std::unique_ptr<CGenealogieDeTest>()> construire;
    int balayagesMin;  // la généalogie fait bien travailler la passe
};

void PrintTo(const CasBalayages& c, std::ostream* sortie)
{
    *sortie << c.nom;
}

// Un enfant sans date dont seule l'union des parents, estimée d'après le décès
// du père (la naissance du père n'est pas un point), puis rendue exacte au
// balayage suivant, borne la naissance : l'union qui devient exacte doit faire
// revisiter l'enfant.
std::unique_ptr<CGenealogieDeTest> UnionAvantEnfant(bool enfantDAbord)
{
    auto t = std::make_unique<CGenealogieDeTest>();
    CIndividu* enfant = enfantDAbord ? &t->Individu(0, "Yves", "FILS") : nullptr;
    CIndividu& pere = t->Individu(0, "Yves", "PERE");
    if (enfant == nullptr) enfant = &t->Individu(0, "Yves", "FILS");
    CGenealogieDeTest::Naissance(pere) = EntreDates(1800, 1, 1, 1810, 1, 1);
    CGenealogieDeTest::Deces(pere) = Le(1870, 1, 1);
    CUnion& u = t->Union(&pere, nullptr);
    t->Enfant(u, *enfant);
    return t;
}

class BalayagesSurListe : public testing::TestWithParam<CasBalayages> {};

TEST_P(BalayagesSurListe, MemeResultatQueDesBalayagesComplets)
{
    for (const auto& [nom, bascule] : BASCULES) {
        SCOPED_TRACE(nom);
        const std::unique_ptr<CGenealogieDeTest> reference = GetParam().construire();
        const std::unique_ptr<CGenealogieDeTest> travail = GetParam().construire();
        VerifierEquivalence(reference->g, travail->g, bascule);
    }
    EXPECT_GE(BalayagesComplets(GetParam().construire()->g, MAINTENANT).nbBalayages, GetParam().balayagesMin);
}

// Une lignée de 300 générations : listée ancêtres d'abord, ce que sait le
// dernier descendant remonte d'une génération par balayage ou deux ; listée
// descendants d'abord, il remonte en un balayage.
INSTANTIATE_TEST_SUITE_P(
    Estimation, BalayagesSurListe,
    testing::Values(CasBalayages{"union_avant_enfant", [] { return UnionAvantEnfant(false); }, 3},
                    CasBalayages{"enfant_avant_union", [] { return UnionAvantEnfant(true); }, 3},
                    CasBalayages{"lignee_ancetres_d_abord", [] { return Lignee(300, false, Le(1900, 1, 1)); }, 500},
                    CasBalayages{"lignee_descendants_d_abord", [] { return Lignee(300, true, Le(1900, 1, 1)); }, 2},
                    CasBalayages{"lignee_avant_ancetres_d_abord", [] { return Lignee(300, false, Avant(1900, 1, 1)); },
                                 300},
                    CasBalayages{"lignee_avant_descendants_d_abord",
                                 [] { return Lignee(300, true, Avant(1900, 1, 1)); }, 2},
                    CasBalayages{"familles_graine_1", [] { return GenealogieAleatoire(1, 400); }, 3},
                    CasBalayages{"familles_graine_2", [] { return GenealogieAleatoire(2, 400); }, 3},
                    CasBalayages{"familles_graine_3", [] { return GenealogieAleatoire(3, 400); }, 3},
                    CasBalayages{"familles_graine_4", [] { return GenealogieAleatoire(4, 400); }, 3},
                    CasBalayages{"familles_graine_5", [] { return GenealogieAleatoire(5, 400); }, 3},
                    CasBalayages{"familles_graine_6", [] { return GenealogieAleatoire(6, 400); }, 3},
                    CasBalayages{"familles_graine_7", [] { return GenealogieAleatoire(7, 400); }, 3},
                    CasBalayages{"familles_graine_8", [] { return GenealogieAleatoire(8, 400); }, 3},
                    CasBalayages{"familles_graine_9", [] { return GenealogieAleatoire(9, 400); }, 3},
                    CasBalayages{"familles_graine_10", [] { return GenealogieAleatoire(10, 400); }, 3},
                    CasBalayages{"familles_graine_11", [] { return GenealogieAleatoire(11, 400); }, 3},
                    CasBalayages{"familles_graine_12", [] { return GenealogieAleatoire(12, 400); }, 3}),
    [](const testing::TestParamInfo<CasBalayages>& info) { return std::string(info.param.nom); });

TEST(BalayagesSurListe, ExempleBreton)
{
    const std::filesystem::path exemple =
        std::filesystem::path(KAVREL_FIXTURES) / ".." / ".." / "examples" / "famille-bretonne.ged";
    CGenealogie copies[2];
    for (CGenealogie& g : copies) {
        g.Allouer();
        CFichierGedcom lecteur;
        RetourEnregistreur retour;
        lecteur.Lire(exemple.string(), g.m_individus.get(), g.m_unions.get(), g.m_evenements.get(),
                     g.m_lieux.get(), retour);
        g.m_NbIndividus = lecteur.m_NbIndividus;
        g.m_NbUnions = lecteur.m_NbUnions;
        g.m_NbEvenements = lecteur.m_NbEvenements;
        g.m_NbLieux = lecteur.m_NbLieux;
        ASSERT_GT(g.m_NbIndividus, 10);
    }
    VerifierEquivalence(copies[0], copies[1], CBascule{0, 0});
}

// La recherche des boucles : les individus ancêtres d'eux-mêmes, et eux seuls.
TEST(BouclesParente, SeulsLesAncetresDEuxMemes)
{
    CGenealogieDeTest t;
    CIndividu& a = t.Individu(0);
    CIndividu& b = t.Individu(0);
    CIndividu& fils = t.Individu(0);  // fils de b, hors de la boucle
    CIndividu& c = t.Individu(0);
    CIndividu& d = t.Individu(1);
    CIndividu& seul = t.Individu(0);  // enfant de sa propre famille
    CUnion& ua = t.Union(&a, nullptr);
    CUnion& ub = t.Union(&b, nullptr);
    t.Enfant(ua, b);
    t.Enfant(ub, a);
    t.Enfant(ub, fils);
    // c et d : une boucle par des liens d'un seul côté (CHIL sans FAMC, FAMS sans HUSB).
    CUnion& uc = t.Union(nullptr, nullptr);
    uc.m_Enfants[uc.m_NbEnfants++] = &d;
    c.m_Familles[c.m_NbFamilles++] = &uc;
    CUnion& ud = t.Union(nullptr, &d);
    c.m_FamilleParents = &ud;
    CUnion& us = t.Union(&seul, nullptr);
    t.Enfant(us, seul);

    std::vector<char> enBoucle;
    EXPECT_EQ(ChercherBouclesParente(t.g, CLiensInverses(t.g), enBoucle), 5);
    EXPECT_EQ(enBoucle, (std::vector<char>{1, 1, 0, 1, 1, 1}));
}

TEST(BouclesParente, UneLigneeSansBoucle)
{
    const std::unique_ptr<CGenealogieDeTest> t = Lignee(2000, false, Le(1900, 1, 1));
    std::vector<char> enBoucle;
    EXPECT_EQ(ChercherBouclesParente(t->g, CLiensInverses(t->g), enBoucle), 0);
    EXPECT_EQ(enBoucle.size(), 4000u);
}

}  // namespace
