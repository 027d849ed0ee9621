// Petits répertoires géographiques construits en code pour les tests des lieux.
#include "support/GazetteerDeTest.h"

#include <algorithm>

#include "geo/Normalisation.h"

void RemplirCommunes(CGazetteer& gazetteer, const std::vector<CommuneDeTest>& communes)
{
    // m_villes is filled in INSEE-code order; stable_sort keeps communes with the same code in the
    // order they were given.
    std::vector<CommuneDeTest> parCode = communes;
    std::stable_sort(parCode.begin(), parCode.end(),
                     [](const CommuneDeTest& a, const CommuneDeTest& b) { return a.codeInsee < b.codeInsee; });
    CFichierVilles& villes = gazetteer.m_villes;
    villes.m_NbCommunes = static_cast<int>(parCode.size());
    for (int i = 0; i < villes.m_NbCommunes; ++i) {
        CCommune& c = villes.m_Communes[i];
        c.m_Nom = parCode[i].nom;
        c.m_CodeInsee = parCode[i].codeInsee;
        c.m_CodePostal = parCode[i].codePostal;
        c.m_Champ5 = parCode[i].population;
    }

    // The alphabetical table stores the normalised name rather than the name as written, and each
    // m_Rang is the commune's position in that sorted order.
    std::vector<CommuneDeTest> parNom = communes;
    for (CommuneDeTest& c : parNom) Normaliser(c.nom);
    // std::string compare ses octets comme des unsigned char, le plus court d'abord.
    std::stable_sort(parNom.begin(), parNom.end(),
                     [](const CommuneDeTest& a, const CommuneDeTest& b) { return a.nom < b.nom; });
    CVillesAlpha& alpha = gazetteer.m_villesAlpha;
    alpha.m_NbCommunes = static_cast<int>(parNom.size());
    for (int i = 0; i < alpha.m_NbCommunes; ++i) {
        CCommune& c = alpha.m_Communes[i];
        c.m_Nom = parNom[i].nom;
        c.m_CodeInsee = parNom[i].codeInsee;
        c.m_Rang = i;
    }
}

void RemplirDepartements(CGazetteer& gazetteer, const std::vector<std::pair<int, std::string>>& departements)
{
    // The table has one entry per number up to the largest, so numbers index it directly. For
    // example, {(29, …), (35, …)} gives 36 entries, with 0–28 and 30–34 left empty. An empty list
    // gives a single empty entry.
    int plusGrand = 0;
    for (const auto& d : departements) plusGrand = std::max(plusGrand, d.first);
    CDepartements& table = gazetteer.m_departements;
    table.m_NbEntrees = plusGrand + 1;
    table.m_Departements = std::make_unique<CDepartement[]>(table.m_NbEntrees);
    for (const auto& d : departements) table.m_Departements[d.first].m_Nom = d.second;
}

std::unique_ptr<CLieu[]> CreerLieux(const std::vector<std::vector<std::string>>& lieux)
{
    // At least one element is allocated, so an empty list still yields a usable table; parts
    // beyond NB_CHAMPS_LIEU are dropped.
    auto table = std::make_unique<CLieu[]>(lieux.empty() ? 1 : lieux.size());
    for (std::size_t i = 0; i < lieux.size(); ++i)
        for (std::size_t c = 0; c < lieux[i].size() && c < NB_CHAMPS_LIEU; ++c) table[i].m_Champs[c] = lieux[i][c];
    return table;
}

// The six global column indices are captured here, so a test may change them freely; the
// destructor writes them back in the same order.
CSauvegardeDisposition::CSauvegardeDisposition()
    : m_Indices{g_ColCommune, g_ColInsee, g_ColCodePostal, g_ColNumDepartement, g_ColCodeVoisin, g_ColDepartement}
{
}

CSauvegardeDisposition::~CSauvegardeDisposition()
{
    g_ColCommune = m_Indices[0];
    g_ColInsee = m_Indices[1];
    g_ColCodePostal = m_Indices[2];
    g_ColNumDepartement = m_Indices[3];
    g_ColCodeVoisin = m_Indices[4];
    g_ColDepartement = m_Indices[5];
}

const CGazetteer& RepertoireReel(std::vector<std::string>* manquants)
{
    static std::vector<std::string> absents;
    // The gazetteer is loaded once, on the first call, and never deleted. The list of missing
    // files from that single load is copied to each caller that asks for it.
    static const CGazetteer* gazetteer = [] {
        auto* g = new CGazetteer;
        absents = g->Charger(KAVREL_DONNEES);
        return g;
    }();
    if (manquants != nullptr) *manquants = absents;
    return *gazetteer;
}
