// Estimation des lieux manquants d'après les proches : ordre des trois
// requêtes et cycles de balayages.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "geo/EstimationLieux.h"
#include "support/GenealogieDeTest.h"
#include "support/GenealogiesSynthetiques.h"

namespace {

// Le résultat ne dépend pas du moment où la liste se met à suivre ses marques.
const std::pair<const char*, CBascule> BASCULES[] = {
    {"marques suivies d\xC3\xA8s le d\xC3\xA9" "but", CBascule{0, 0}},
    {"bascule par d\xC3\xA9" "faut", BASCULE_LIEUX},
    {"bascule apr\xC3\xA8s trois balayages complets", CBascule{1, 3}},
};

// Une source de lieu : l'événement qui la porte et le nom qui la désigne.
struct Source {
    const char* nom;
    CEvenement* evenement;
};

// Donne à chaque source son propre lieu, puis vérifie que la requête rend le
// lieu de chaque source à son tour, la source d'avant une fois effacée, et
// enfin aucun lieu.
template <typename Requete>
void VerifierOrdre(CGenealogieDeTest& gen, const std::vector<Source>& sources, Requete requete)
{
    std::vector<CLieu*> lieux;
    for (const Source& s : sources) {
        s.evenement->m_Lieu = &gen.Lieu(nullptr);
        lieux.push_back(s.evenement->m_Lieu);
    }
    for (std::size_t k = 0; k < sources.size(); ++k) {
        SCOPED_TRACE(sources[k].nom);
        EXPECT_EQ(requete(), lieux[k]);
        sources[k].evenement->m_Lieu = nullptr;
    }
    EXPECT_EQ(requete(), nullptr);
}

TEST(LieuUnionProbable, OrdreDesSources)
{
    CGenealogieDeTest gen;
    CIndividu& mari = gen.Individu(0);
    CIndividu& femme = gen.Individu(1);
    CUnion& u = gen.Union(&mari, &femme);
    CIndividu& fils = gen.Individu(0);
    CIndividu& fille = gen.Individu(1);
    CIndividu& sansSexe = gen.Individu(-1);  // ni homme ni autre : compté des deux côtés
    for (CIndividu* e : {&fils, &fille, &sansSexe}) gen.Enfant(u, *e);
    CUnion& unionFils = gen.Union(&fils, &gen.Individu(1));
    CUnion& unionFille = gen.Union(&gen.Individu(0), &fille);
    CUnion& unionSansSexe = gen.Union(&sansSexe, &gen.Individu(1));
    // Jamais consultés : le décès du mari, le lieu de l'union elle-même.
    mari.m_Deces->m_Lieu = &gen.Lieu(nullptr);
    u.m_Evenement->m_Lieu = nullptr;

    // Filles (enfants non notés hommes) avant fils, quel que soit le rang.
    VerifierOrdre(gen,
                  {{"naissance de l'épouse", femme.m_Naissance},
                   {"naissance du mari", mari.m_Naissance},
                   {"naissance du fils", fils.m_Naissance},
                   {"naissance de la fille", fille.m_Naissance},
                   {"naissance de l'enfant sans sexe", sansSexe.m_Naissance},
                   {"union de la fille", unionFille.m_Evenement},
                   {"union de l'enfant sans sexe", unionSansSexe.m_Evenement},
                   {"union du fils", unionFils.m_Evenement}},
                  [&] { return u.LieuUnionProbable(); });
}

// Un individu entre un frère et une sœur, marié deux fois, un enfant par union.
struct FamilleDeTest {
    CGenealogieDeTest gen;
    CIndividu& pere = gen.Individu(0);
    CIndividu& mere = gen.Individu(1);
    CUnion& parents = gen.Union(&pere, &mere);
    CIndividu& aine = gen.Individu(0);
    CIndividu& moi = gen.Individu(0);
    CIndividu& cadette = gen.Individu(1);
    CUnion& union1 = gen.Union(&moi, &gen.Individu(1));
    CUnion& union2 = gen.Union(&moi, &gen.Individu(1));
    CIndividu& enfant1 = gen.Individu(1);
    CIndividu& enfant2 = gen.Individu(0);

    FamilleDeTest()
    {
        for (CIndividu* e : {&aine, &moi, &cadette}) gen.Enfant(parents, *e);
        gen.Enfant(union1, enfant1);
        gen.Enfant(union2, enfant2);
        // Jamais consultés : les naissances des parents, les sépultures.
        pere.m_Naissance->m_Lieu = &gen.Lieu(nullptr);
        mere.m_Naissance->m_Lieu = &gen.Lieu(nullptr);
    }
};

TEST(LieuNaissanceProbable, OrdreDesSources)
{
    FamilleDeTest f;
    VerifierOrdre(f.gen,
                  {{"union des parents", f.parents.m_Evenement},
                   {"naissance de l'aîné", f.aine.m_Naissance},
                   {"naissance de la cadette", f.cadette.m_Naissance},
                   {"première union", f.union1.m_Evenement},
                   {"enfant de la première union", f.enfant1.m_Naissance},
                   {"seconde union", f.union2.m_Evenement},
                   {"enfant de la seconde union", f.enfant2.m_Naissance},
                   {"propre décès", f.moi.m_Deces}},
                  [&] { return f.moi.LieuNaissanceProbable(); });
}

TEST(LieuDecesProbable, OrdreDesSources)
{
    FamilleDeTest f;
    VerifierOrdre(f.gen,
                  {{"première union", f.union1.m_Evenement},
                   {"enfant de la première union", f.enfant1.m_Naissance},
                   {"seconde union", f.union2.m_Evenement},
                   {"enfant de la seconde union", f.enfant2.m_Naissance},
                   {"propre naissance", f.moi.m_Naissance},
                   {"union des parents", f.parents.m_Evenement},
                   {"naissance de l'aîné", f.aine.m_Naissance},
                   {"naissance de la cadette", f.cadette.m_Naissance}},
                  [&] { return f.moi.LieuDecesProbable(); });
}

TEST(EstimerLieux, ChaineSurPlusieursCycles)
{
    CGenealogieDeTest gen;
    // L'enfant d'abord dans la table : ce que son balayage lui donne est vu
    // par ses parents dans le même balayage.
    CIndividu& enfant = gen.Individu(0);
    CIndividu& pere = gen.Individu(0);
    CIndividu& mere = gen.Individu(1);
    CUnion& parents = gen.Union(&pere, &mere);
    gen.Enfant(parents, enfant);
    CLieu& lieuDecesEnfant = gen.Lieu(nullptr);
    CLieu& lieuDecesPere = gen.Lieu(nullptr);
    enfant.m_Deces->m_Lieu = &lieuDecesEnfant;
    pere.m_Deces->m_Lieu = &lieuDecesPere;
    CEvenement bapteme;
    bapteme.m_Type = EVT_BAPTEME;
    bapteme.m_Sujet = &enfant;
    enfant.m_Bapteme = &bapteme;

    // Cycle 1 : l'union ne trouve rien ; l'enfant naît au lieu de son décès ;
    // le père et la mère le reçoivent de la naissance de leur enfant (avant le
    // décès du père) ; la mère meurt au même lieu. Cycle 2 : l'union le reçoit
    // de la naissance de l'épouse. Cycle 3 : plus rien.
    EXPECT_EQ(EstimerLieux(gen.g), 3);
    EXPECT_EQ(enfant.m_Naissance->m_Lieu, &lieuDecesEnfant);
    EXPECT_EQ(pere.m_Naissance->m_Lieu, &lieuDecesEnfant);
    EXPECT_EQ(mere.m_Naissance->m_Lieu, &lieuDecesEnfant);
    EXPECT_EQ(mere.m_Deces->m_Lieu, &lieuDecesEnfant);
    EXPECT_EQ(parents.m_Evenement->m_Lieu, &lieuDecesEnfant);
    EXPECT_EQ(pere.m_Deces->m_Lieu, &lieuDecesPere);  // un lieu connu n'est jamais remplacé
    EXPECT_EQ(bapteme.m_Lieu, nullptr);               // ni baptême ni sépulture ne reçoivent de lieu
}

TEST(EstimerLieux, SansAucunLieuUnSeulCycle)
{
    CGenealogieDeTest gen;
    CIndividu& pere = gen.Individu(0);
    CIndividu& mere = gen.Individu(1);
    CUnion& u = gen.Union(&pere, &mere);
    gen.Enfant(u, gen.Individu(1));
    EXPECT_EQ(EstimerLieux(gen.g), 1);
    for (int e = 0; e < gen.g.m_NbEvenements; ++e) EXPECT_EQ(gen.g.m_evenements[e].m_Lieu, nullptr);
}

// La référence : des cycles complets, chaque balayage visitant toute sa table.
int CyclesComplets(CGenealogie& g)
{
    int cycles = 0;
    int attributions = 0;
    auto attribuer = [&](CEvenement* e, CLieu* lieu) {
        if (e == nullptr || e->m_Lieu != nullptr) return;
        e->m_Lieu = lieu;
        if (lieu != nullptr) ++attributions;
    };
    do {
        ++cycles;
        attributions = 0;
        for (int u = 0; u < g.m_NbUnions; ++u)
            if (g.m_unions[u].m_Evenement != nullptr && g.m_unions[u].m_Evenement->m_Lieu == nullptr)
                attribuer(g.m_unions[u].m_Evenement, g.m_unions[u].LieuUnionProbable());
        for (int i = 0; i < g.m_NbIndividus; ++i)
            if (g.m_individus[i].m_Naissance != nullptr && g.m_individus[i].m_Naissance->m_Lieu == nullptr)
                attribuer(g.m_individus[i].m_Naissance, g.m_individus[i].LieuNaissanceProbable());
        for (int i = 0; i < g.m_NbIndividus; ++i)
            if (g.m_individus[i].m_Deces != nullptr && g.m_individus[i].m_Deces->m_Lieu == nullptr)
                attribuer(g.m_individus[i].m_Deces, g.m_individus[i].LieuDecesProbable());
    } while (attributions > 0);
    return cycles;
}

// Les lieux de tous les événements, en rangs dans la table des lieux (−1 : aucun).
std::vector<long> Lieux(const CGenealogie& g)
{
    std::vector<long> lieux;
    for (int e = 0; e < g.m_NbEvenements; ++e) {
        const CLieu* l = g.m_evenements[e].m_Lieu;
        lieux.push_back(l == nullptr ? -1 : static_cast<long>(l - g.m_lieux.get()));
    }
    return lieux;
}

struct CasLieux {
    const char* nom;
    std::function<std::unique_ptr<CGenealogieDeTest>()> construire;
    int cyclesMin;  // la généalogie fait bien travailler la passe
};

void PrintTo(const CasLieux& c, std::ostream* sortie)
{
    *sortie << c.nom;
}

class EstimerLieuxSurListe : public testing::TestWithParam<CasLieux> {};

// Même lieu pour chaque événement et même nombre de cycles que des cycles complets.
TEST_P(EstimerLieuxSurListe, MemeResultatQueDesCyclesComplets)
{
    for (const auto& [nom, bascule] : BASCULES) {
        SCOPED_TRACE(nom);
        const std::unique_ptr<CGenealogieDeTest> reference = GetParam().construire();
        const std::unique_ptr<CGenealogieDeTest> travail = GetParam().construire();
        ASSERT_EQ(Lieux(reference->g), Lieux(travail->g));
        const int cycles = CyclesComplets(reference->g);
        EXPECT_GE(cycles, GetParam().cyclesMin);
        EXPECT_EQ(EstimerLieux(travail->g, bascule), cycles);
        EXPECT_EQ(Lieux(travail->g), Lieux(reference->g));
    }
}

// Les familles n'ont qu'un lieu pour quarante événements : il se propage par
// tous les chemins des trois requêtes, sur plusieurs cycles.
// La lignée : le lieu du dernier descendant remonte d'une génération par cycle
// quand elle est listée ancêtres d'abord, en un cycle dans l'autre sens.
INSTANTIATE_TEST_SUITE_P(
    Estimation, EstimerLieuxSurListe,
    testing::Values(CasLieux{"lignee_ancetres_d_abord", [] { return Lignee(500, false, Le(1900, 1, 1)); }, 500},
                    CasLieux{"lignee_descendants_d_abord", [] { return Lignee(500, true, Le(1900, 1, 1)); }, 2},
                    CasLieux{"familles_graine_1", [] { return GenealogieAleatoire(1, 400, 40); }, 4},
                    CasLieux{"familles_graine_2", [] { return GenealogieAleatoire(2, 400, 40); }, 4},
                    CasLieux{"familles_graine_3", [] { return GenealogieAleatoire(3, 400, 40); }, 4},
                    CasLieux{"familles_graine_4", [] { return GenealogieAleatoire(4, 400, 40); }, 4},
                    CasLieux{"familles_graine_5", [] { return GenealogieAleatoire(5, 400, 40); }, 4},
                    CasLieux{"familles_graine_6", [] { return GenealogieAleatoire(6, 400, 40); }, 4}),
    [](const testing::TestParamInfo<CasLieux>& info) { return std::string(info.param.nom); });

TEST(EstimerLieux, GenealogieVide)
{
    CGenealogieDeTest gen;
    EXPECT_EQ(EstimerLieux(gen.g), 1);
}

}  // namespace
