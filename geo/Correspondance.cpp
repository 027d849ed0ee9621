// Mise en correspondance d'un lieu du fichier avec une commune du répertoire :
// par la partie qui porte le nom, ou par celle qui porte le code INSEE.
#include "geo/Correspondance.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "geo/Arrondissements.h"
#include "geo/Gazetteer.h"
#include "geo/Normalisation.h"
#include "records/CLieu.h"

namespace {

// Blancs ASCII : espace, tabulation, saut de ligne, tabulation verticale,
// saut de page, retour chariot.
bool EstBlanc(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Ordre des noms normalisés : octets comparés comme valeurs non signées sur la
// longueur commune ; à égalité, le plus court d'abord. Rend <0, 0 ou >0.
int ComparerNoms(std::string_view a, std::string_view b)
{
    const std::size_t communs = a.size() < b.size() ? a.size() : b.size();
    const int c = communs == 0 ? 0 : std::memcmp(a.data(), b.data(), communs);  // memcmp : non signé
    if (c != 0) return c;
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

}  // namespace

bool ConvertirEntierComplet(const std::string& texte, int& valeur)
{
    std::size_t i = 0;
    while (i < texte.size() && EstBlanc(texte[i])) ++i;
    bool negatif = false;
    if (i < texte.size() && (texte[i] == '+' || texte[i] == '-')) {
        negatif = texte[i] == '-';
        ++i;
    }
    if (i == texte.size()) return false;
    long long absolu = 0;  // borné à INT_MAX + 1 par la boucle
    for (; i < texte.size(); ++i) {
        const char c = texte[i];
        if (c < '0' || c > '9') return false;
        absolu = absolu * 10 + (c - '0');
        if (absolu > static_cast<long long>(INT_MAX) + 1) return false;
    }
    if (!negatif && absolu > INT_MAX) return false;
    valeur = static_cast<int>(negatif ? -absolu : absolu);
    return true;
}

std::string PremierMot(const std::string& texte)
{
    std::size_t debut = 0;
    std::size_t fin = texte.size();
    while (debut < fin && EstBlanc(texte[debut])) ++debut;
    while (fin > debut && EstBlanc(texte[fin - 1])) --fin;
    const std::string coupe = texte.substr(debut, fin - debut);
    const std::size_t espace = coupe.find(' ');
    return espace == std::string::npos ? coupe : coupe.substr(0, espace);
}

const std::string* PartieLieu(const CLieu& lieu, int indice)
{
    if (indice < 0 || indice >= NB_CHAMPS_LIEU) return nullptr;
    return &lieu.m_Champs[indice];
}

CVillesAlpha::CDebutNom CVillesAlpha::DebutNom(std::string_view nom)
{
    // Octets non signés, de poids fort en tête, zéros après la fin du nom : deux
    // noms rangés ont leurs débuts rangés de même (ou égaux).
    std::uint64_t moities[2] = {0, 0};
    for (std::size_t i = 0; i < 16; ++i) {
        const std::uint64_t octet = i < nom.size() ? static_cast<unsigned char>(nom[i]) : 0;
        moities[i / 8] |= octet << (8 * (7 - i % 8));
    }
    return {moities[0], moities[1]};
}

// Recherche dichotomique exacte ; rend la première ligne sondée qui porte le
// nom (n'importe laquelle d'une suite d'homonymes), ou nul.
CCommune* CVillesAlpha::Chercher(const std::string& nom) const
{
    const auto trouve = m_IndexNoms.Chercher(
        m_NbCommunes, DebutNom(nom), [this](int i) { return DebutNom(m_Communes.Nom(i)); },
        [this, &nom](int i) { return ComparerNoms(m_Communes.Nom(i), nom); });
    return trouve.sondee < 0 ? nullptr : &m_Communes[trouve.sondee];
}

CCommune* CVillesAlpha::ChercherAvecReplis(const std::string& brut, std::string& nom) const
{
    nom = brut;
    Normaliser(nom);
    CCommune* ligne = Chercher(nom);
    if (ligne != nullptr) return ligne;
    int ville = 0;
    int arrondissement = 0;
    std::string nomVille;
    if (nom.compare(0, 2, "ST") == 0) {
        nom = "SAINT" + nom.substr(2);
        ligne = Chercher(nom);
    } else if (LireVilleArrondissement(brut, ville, arrondissement, nomVille)) {
        nom = nomVille;
        ligne = Chercher(nom);
    }
    return ligne;
}

// La commune nommée par la partie g_ColCommune du lieu. « ST » est lu
// « SAINT », et Paris, Lyon ou Marseille suivis d'un arrondissement (ou Paris
// d'autres mots) se replient sur la ville, seulement quand le nom tel quel est
// absent. Parmi des homonymes, la première ligne de la liste alphabétique
// l'emporte.
CCommune* CVillesAlpha::CommuneParNom(const CLieu& lieu) const
{
    const std::string* partie = PartieLieu(lieu, g_ColCommune);
    if (partie == nullptr || partie->empty()) return nullptr;
    std::string nom;
    CCommune* ligne = ChercherAvecReplis(*partie, nom);
    if (ligne == nullptr) return nullptr;
    // Retour au premier de la suite d'homonymes ; l'indice est celui de la
    // ligne elle-même (égal à son m_Rang dans une table lue du fichier).
    int rang = static_cast<int>(ligne - m_Communes.get());
    while (rang > 0 && m_Communes.Nom(rang - 1) == nom) --rang;
    return &m_Communes[rang];
}

CCommune* CommuneDeLigne(const CCommune& ligne, const std::string& brut, const CFichierVilles& villes)
{
    CCommune* commune = villes.Chercher(ligne.m_CodeInsee);
    if (commune == nullptr) return nullptr;
    int ville = 0;
    int arrondissement = 0;
    std::string nomVille;
    if (LireVilleArrondissement(brut, ville, arrondissement, nomVille) &&
        ville == commune->m_CodeInsee && arrondissement != 0) {
        if (CCommune* precise = villes.Chercher(arrondissement)) return precise;
    }
    return commune;
}

// La commune dont le code INSEE est le premier mot de la partie g_ColInsee,
// quand ce mot est entièrement un entier (01053 donne 1053 ; 2A004 rien).
CCommune* CFichierVilles::CommuneParCode(const CLieu& lieu) const
{
    const std::string* partie = PartieLieu(lieu, g_ColInsee);
    if (partie == nullptr) return nullptr;
    int code = 0;
    if (!ConvertirEntierComplet(PremierMot(*partie), code)) return nullptr;
    return Chercher(code);
}
