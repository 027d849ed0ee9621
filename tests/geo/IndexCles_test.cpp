// Recherches par l'index serré des clés : la ligne rendue est celle de la
// dichotomie ordinaire sur toute la table (la première sondée parmi des
// homonymes), même quand les lignes ont été récrites depuis que l'index a été fait.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "geo/IndexCles.h"
#include "geo/Normalisation.h"
#include "support/GazetteerDeTest.h"

namespace {

// La dichotomie ordinaire, telle que les tables la faisaient ligne à ligne.
template <typename Comparer>
int DichotomieOrdinaire(int nb, Comparer comparer)
{
    int bas = 0;
    int haut = nb - 1;
    while (bas <= haut) {
        const int milieu = bas + (haut - bas) / 2;
        const int c = comparer(milieu);
        if (c == 0) return milieu;
        if (c < 0)
            bas = milieu + 1;
        else
            haut = milieu - 1;
    }
    return -1;
}

int SigneComparaison(int a, int b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

// Cherche chaque clé de 0 à max + 1 dans des entiers rangés, par l'index et
// ligne à ligne ; compare la ligne sondée et la première de la clé.
void ComparerSurTout(const std::vector<int>& cles, const CIndexCles<int>& index, bool rangee = true)
{
    const int nb = static_cast<int>(cles.size());
    const int max = cles.empty() ? 0 : *std::max_element(cles.begin(), cles.end());
    for (int cle = -1; cle <= max + 1; ++cle) {
        SCOPED_TRACE(cle);
        auto comparer = [&](int i) { return SigneComparaison(cles[i], cle); };
        const auto trouve = index.Chercher(nb, cle, [&](int i) { return cles[i]; }, comparer);
        EXPECT_EQ(trouve.sondee, DichotomieOrdinaire(nb, comparer));
        if (!rangee) continue;  // hors d'ordre, « la première de la clé » n'a pas de sens
        const auto premiere = std::find(cles.begin(), cles.end(), cle);
        EXPECT_EQ(trouve.premiere, premiere == cles.end() ? -1 : static_cast<int>(premiere - cles.begin()));
    }
}

TEST(IndexCles, RendLaLigneDeLaDichotomieOrdinaireParmiDesClesRepetees)
{
    // Des suites de clés égales de toutes longueurs, aux deux bouts et au milieu.
    const std::vector<std::vector<int>> tables = {
        {},
        {7},
        {3, 3, 3, 3, 3, 3, 3},
        {1, 1, 1, 2, 3, 3, 5, 8, 8, 8, 8, 13, 21, 21, 34, 55, 55, 55, 55, 55, 89},
        {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34},
    };
    for (const std::vector<int>& cles : tables) {
        SCOPED_TRACE(testing::PrintToString(cles));
        CIndexCles<int> index(0);  // l'index dès la première recherche
        ComparerSurTout(cles, index);
    }
}

TEST(IndexCles, LignesRecritesApresLIndexOuTableEnDesordre)
{
    std::vector<int> cles = {10, 20, 20, 30, 40, 50, 60, 60, 60, 70, 80, 90};
    CIndexCles<int> index(0);
    ComparerSurTout(cles, index);  // l'index est fait sur ces clés
    // Les mêmes lignes récrites, toujours rangées : les clés se décalent et des
    // suites d'égales changent de place ; l'index, périmé, ne doit rien égarer.
    cles = {5, 20, 30, 30, 30, 30, 45, 60, 61, 62, 90, 91};
    ComparerSurTout(cles, index);
    cles = {10, 20, 20, 30, 40, 50, 60, 60, 60, 70, 80, 90};
    ComparerSurTout(cles, index);
    // Une table qui n'est pas rangée : l'index ne sert pas, la dichotomie
    // ordinaire rend ce qu'elle a toujours rendu.
    const std::vector<int> desordre = {50, 10, 40, 20, 30, 60, 5, 70};
    CIndexCles<int> autre(0);
    ComparerSurTout(desordre, autre, false);
}

TEST(IndexCles, FaitSeulementApresAssezDeRecherches)
{
    const std::vector<int> cles = {1, 2, 3, 5, 8, 13};
    int lectures = 0;
    auto chercher = [&](const CIndexCles<int>& index) {
        return index.Chercher(6, 5, [&](int i) { ++lectures; return cles[i]; },
                              [&](int i) { return SigneComparaison(cles[i], 5); });
    };
    CIndexCles<int> index(3);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(chercher(index).sondee, 3);
    EXPECT_EQ(lectures, 0);  // trois recherches ordinaires, pas d'index
    EXPECT_EQ(chercher(index).sondee, 3);
    EXPECT_EQ(lectures, 6);  // la quatrième fait l'index, une fois
    EXPECT_EQ(chercher(index).sondee, 3);
    EXPECT_EQ(lectures, 6);
}

// Les noms d'une table alphabétique, cherchés par CVillesAlpha::Chercher et par
// la dichotomie ordinaire sur ses lignes ; assez de fois pour que la table fasse
// son index, et chaque nom encore une fois par l'index.
void ComparerNoms(const CVillesAlpha& alpha, const std::vector<std::string>& noms)
{
    for (std::size_t k = 0; k <= RECHERCHES_AVANT_INDEX / noms.size(); ++k)
        for (const std::string& nom : noms) alpha.Chercher(nom);
    for (const std::string& nom : noms) {
        SCOPED_TRACE(nom);
        const int attendue = DichotomieOrdinaire(alpha.m_NbCommunes, [&](int i) {
            const std::string_view ligne = alpha.m_Communes.Nom(i);
            const int c = ligne.compare(nom);  // octets non signés, le plus court d'abord
            return c < 0 ? -1 : (c > 0 ? 1 : 0);
        });
        const CCommune* ligne = alpha.Chercher(nom);
        ASSERT_EQ(ligne == nullptr ? -1 : static_cast<int>(ligne - alpha.m_Communes.get()), attendue);
    }
}

TEST(IndexCles, NomsAuxLongsDebutsCommunsEtHomonymes)
{
    // Des noms qui ne diffèrent qu'au-delà de seize octets, des homonymes, des
    // préfixes les uns des autres, des octets au-delà de 0x7F.
    const std::vector<CommuneDeTest> communes = {
        {"Saint-Germain-des-Pr\xE9s", 49284, 49170},   {"Saint-Germain-des-Pr\xE9s", 81257, 81700},
        {"Saint-Germain-des-Pr\xE9s", 24431, 24160},   {"Saint-Germain-des-Pr\xE9s", 45287, 45220},
        {"Saint-Germain-des-Bois", 18213, 18340},       {"Saint-Germain-des-Champs", 89350, 89630},
        {"Saint-Germain-de-Tourn\xE9", 59001, 59000},   {"Saint-Germain", 54470, 54290},
        {"Saint-Germain-en-Laye", 78551, 78100},        {"Saint", 1, 1000},
        {"Sainte-Foy", 85214, 85150},                   {"\xC9pinal", 88160, 88000},
        {"Epinal", 88161, 88000},                       {"Aaa", 2, 1000},
        {"Zuydcoote", 59668, 59123},
    };
    CGazetteer gazetteer;
    RemplirCommunes(gazetteer, communes);
    std::vector<std::string> noms;
    for (const CommuneDeTest& c : communes) {
        std::string nom = c.nom;
        Normaliser(nom);
        noms.push_back(nom);
        noms.push_back(nom + "X");                  // absent, juste après
        noms.push_back(nom.substr(0, nom.size() - 1));  // absent ou autre nom, juste avant
    }
    noms.push_back("");
    noms.push_back("\xFF");
    ComparerNoms(gazetteer.m_villesAlpha, noms);

    // La même table remplie d'autres noms, en même nombre : l'index fait sur
    // les premiers est périmé.
    std::vector<CommuneDeTest> autres = communes;
    for (CommuneDeTest& c : autres) c.nom = "Le " + c.nom;
    RemplirCommunes(gazetteer, autres);
    for (CommuneDeTest& c : autres) {
        std::string nom = c.nom;
        Normaliser(nom);
        noms.push_back(nom);
    }
    ComparerNoms(gazetteer.m_villesAlpha, noms);
}

TEST(IndexCles, RepertoireReelChaqueNomEtChaqueCode)
{
    const CGazetteer& g = RepertoireReel();
    const CVillesAlpha& alpha = g.m_villesAlpha;
    ASSERT_GT(alpha.m_NbCommunes, 0);
    std::vector<std::string> noms;
    for (int i = 0; i < alpha.m_NbCommunes; i += 7) {
        const std::string nom(alpha.m_Communes.Nom(i));
        noms.push_back(nom);
        noms.push_back(nom + "S");
    }
    ComparerNoms(alpha, noms);

    const CFichierVilles& villes = g.m_villes;
    ASSERT_GT(villes.m_NbCommunes, 0);
    const int dernier = villes.m_Communes.CodeInsee(villes.m_NbCommunes - 1);
    for (int code = 0; code <= dernier + 1; code += 3) {
        SCOPED_TRACE(code);
        const int attendue = DichotomieOrdinaire(
            villes.m_NbCommunes, [&](int i) { return SigneComparaison(villes.m_Communes.CodeInsee(i), code); });
        const CCommune* commune = villes.Chercher(code);
        ASSERT_EQ(commune == nullptr ? -1 : static_cast<int>(commune - villes.m_Communes.get()), attendue);
    }
}

}  // namespace
