// Désignation des arrondissements municipaux de Paris, Lyon et Marseille.
#include "geo/Arrondissements.h"

#include <cstddef>
#include <string_view>

#include "geo/CleLieu.h"

namespace {

struct CVilleArrondissements {
    std::string_view nom;  // forme normale, lettres ASCII
    int codeVille;
    int base;              // code de l'arrondissement n : base + n
    int nbArrondissements;
    bool autresMots;       // la ville suivie d'autres mots reste la ville
};

constexpr CVilleArrondissements VILLES[] = {
    {"PARIS", 75056, 75100, 20, true},
    {"LYON", 69123, 69380, 9, false},
    {"MARSEILLE", 13055, 13200, 16, false},
};

// Suffixes ordinaux écrits après le numéro (en minuscules ASCII ; è est l'octet E8).
constexpr std::string_view SUFFIXES[] = {"",    "e",    "er",     "re",       "ere", "\xE8re", "eme",
                                         "\xE8me", "ieme", "i\xE8me", "\xE8", "\xB0", "o"};
constexpr std::string_view MOTS_ARRONDISSEMENT[] = {"arrondissement", "arrondt", "arrt", "arr", "arr."};

char Minuscule(char c)
{
    const unsigned char o = static_cast<unsigned char>(c);
    if (o >= 'A' && o <= 'Z') return static_cast<char>(o - 'A' + 'a');
    if (o == 0xC8) return static_cast<char>(0xE8);  // È
    return c;
}

bool EstSeparateur(char c)
{
    return c == ' ' || c == '-' || c == ',' || c == '\t' || c == '_';
}

std::string Minuscules(std::string_view texte)
{
    std::string resultat(texte);
    for (char& c : resultat) c = Minuscule(c);
    return resultat;
}

template <std::size_t N>
bool Parmi(const std::string& mot, const std::string_view (&liste)[N])
{
    for (std::string_view m : liste)
        if (mot == m) return true;
    return false;
}

// Lit « 5e », « 05 », « 5ème arrondissement », « 1er arr. » ; rend le numéro
// ou 0 quand la suite n'est pas une désignation.
int NumeroDesigne(std::string_view suite)
{
    std::size_t i = 0;
    while (i < suite.size() && EstSeparateur(suite[i])) ++i;
    int numero = 0;
    std::size_t chiffres = 0;
    while (i < suite.size() && suite[i] >= '0' && suite[i] <= '9' && chiffres < 3) {
        numero = numero * 10 + (suite[i] - '0');
        ++i;
        ++chiffres;
    }
    if (chiffres == 0 || chiffres > 2) return 0;
    // Suffixe ordinal collé au numéro.
    std::size_t debut = i;
    while (i < suite.size() && !EstSeparateur(suite[i]) && suite[i] != '.') ++i;
    if (!Parmi(Minuscules(suite.substr(debut, i - debut)), SUFFIXES)) return 0;
    // Mot « arrondissement » facultatif, puis plus rien.
    while (i < suite.size() && EstSeparateur(suite[i])) ++i;
    debut = i;
    while (i < suite.size() && !EstSeparateur(suite[i])) ++i;
    const std::string mot = Minuscules(suite.substr(debut, i - debut));
    if (!mot.empty() && !Parmi(mot, MOTS_ARRONDISSEMENT)) return 0;
    while (i < suite.size() && EstSeparateur(suite[i])) ++i;
    return i == suite.size() ? numero : 0;
}

}  // namespace

bool LireVilleArrondissement(const std::string& texte, int& codeVille, int& codeArrondissement,
                             std::string& nomNormalise)
{
    std::size_t debut = 0;
    while (debut < texte.size() && (texte[debut] == ' ' || texte[debut] == '\t')) ++debut;
    for (const CVilleArrondissements& ville : VILLES) {
        const std::size_t longueur = ville.nom.size();
        if (texte.size() - debut <= longueur) continue;
        bool egal = true;
        for (std::size_t k = 0; k < longueur && egal; ++k) {
            const char c = texte[debut + k];
            egal = (c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) == ville.nom[k];
        }
        // Le nom entier de la ville, suivi d'autre chose qu'une lettre collée.
        if (!egal || EstLettreLieu(static_cast<unsigned char>(texte[debut + longueur]))) continue;
        const int numero = NumeroDesigne(std::string_view(texte).substr(debut + longueur));
        if (numero == 0 && !ville.autresMots) return false;
        codeVille = ville.codeVille;
        codeArrondissement = numero >= 1 && numero <= ville.nbArrondissements ? ville.base + numero : 0;
        nomNormalise = ville.nom;
        return true;
    }
    return false;
}

bool EstArrondissementDe(int code, int codeVille)
{
    for (const CVilleArrondissements& ville : VILLES)
        if (ville.codeVille == codeVille) return code > ville.base && code <= ville.base + ville.nbArrondissements;
    return false;
}
