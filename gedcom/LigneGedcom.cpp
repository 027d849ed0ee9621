// Découpage des lignes GEDCOM et lecture des nombres qu'elles portent.
#include "gedcom/LigneGedcom.h"

#include <climits>

bool EstLigneVide(std::string_view ligne)
{
    for (const char c : ligne)
        if (!EstBlanc(c)) return false;
    return true;
}

namespace {

bool EstChiffre(char c)
{
    return c >= '0' && c <= '9';
}

// Accumule les chiffres de tête à partir de i, sans dépasser plafond.
std::int64_t AccumulerChiffres(std::string_view texte, std::size_t i, std::int64_t plafond)
{
    std::int64_t n = 0;
    for (; i < texte.size() && EstChiffre(texte[i]); ++i) {
        n = n * 10 + (texte[i] - '0');
        if (n > plafond) n = plafond;
    }
    return n;
}

}  // namespace

namespace {

// La première espace à partir de i, ou la taille du texte. Le niveau et
// l'étiquette sont des mots de quelques octets : les parcourir un à un coûte
// moins qu'un appel de recherche.
std::size_t EspaceDepuis(std::string_view texte, std::size_t i)
{
    while (i < texte.size() && texte[i] != ' ') ++i;
    return i;
}

}  // namespace

LigneGedcom CouperLigne(std::string_view ligne)
{
    LigneGedcom resultat;
    std::size_t debut = 0;
    while (debut < ligne.size() && EstBlanc(ligne[debut])) ++debut;
    ligne.remove_prefix(debut);

    const std::size_t espace = EspaceDepuis(ligne, 0);
    // Le cas courant, un seul chiffre avant l'espace, sans passer par la lecture générale.
    if (espace == 1 && EstChiffre(ligne[0]))
        resultat.niveau = ligne[0] - '0';
    else
        resultat.niveau = LireEntierSigne(ligne.substr(0, espace));
    if (espace == ligne.size()) return resultat;

    const std::string_view reste = Rogner(ligne.substr(espace + 1));
    const std::size_t espaceReste = EspaceDepuis(reste, 0);
    resultat.etiquette = Rogner(reste.substr(0, espaceReste));
    if (espaceReste < reste.size()) resultat.valeur = Rogner(reste.substr(espaceReste + 1));
    return resultat;
}

bool ChercherLigne(std::string_view texte, std::string_view mot, bool (*accepter)(const LigneGedcom&),
                   LigneGedcom& trouvee)
{
    std::size_t position = 0;
    while ((position = texte.find(mot, position)) != std::string_view::npos) {
        const std::size_t finPrecedente = texte.find_last_of("\r\n", position);
        const std::size_t debut = finPrecedente == std::string_view::npos ? 0 : finPrecedente + 1;
        std::size_t fin = texte.find_first_of("\r\n", position);
        if (fin == std::string_view::npos) fin = texte.size();
        trouvee = CouperLigne(texte.substr(debut, fin - debut));
        if (accepter(trouvee)) return true;
        position = fin;
    }
    return false;
}

bool EstLigneJeuCaracteres(const LigneGedcom& ligne)
{
    return ligne.niveau == 1 && ligne.etiquette == "CHAR";
}

int LireEntierSigne(std::string_view texte)
{
    std::size_t i = 0;
    bool negatif = false;
    if (i < texte.size() && (texte[i] == '+' || texte[i] == '-')) {
        negatif = texte[i] == '-';
        ++i;
    }
    const std::int64_t n = AccumulerChiffres(texte, i, std::int64_t{INT_MAX} + 1);
    if (negatif) return static_cast<int>(-n);
    return n > INT_MAX ? INT_MAX : static_cast<int>(n);
}

std::int64_t LireChiffres(std::string_view texte)
{
    return AccumulerChiffres(texte, 0, 1000000000000);
}

int NumeroReference(std::string_view renvoi)
{
    std::size_t i = 0;
    while (i < renvoi.size() && !EstChiffre(renvoi[i])) ++i;
    return static_cast<int>(AccumulerChiffres(renvoi, i, INT_MAX));
}

