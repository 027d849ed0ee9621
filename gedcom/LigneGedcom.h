#pragma once
// Lignes GEDCOM : découpage du fichier en lignes, d'une ligne en niveau,
// étiquette et valeur, et numéros tirés des renvois (@I12@ donne 12).
//
// Une ligne acceptée :
//   ligne      := blancs* niveau (' ' reste)?
//   niveau     := signe? chiffres* …        (sans chiffre en tête : 0)
//   reste      := étiquette (' ' valeur)?   (chacun rogné des blancs aux deux bouts)
// Les blancs sont l'espace, la tabulation, CR, LF, la tabulation verticale et
// le saut de page. Une ligne vide ou faite de blancs n'est pas une ligne GEDCOM.
#include <cstdint>
#include <string_view>

#include "records/LectureTexte.h"

struct LigneGedcom {
    int niveau = 0;
    std::string_view etiquette;
    std::string_view valeur;
};

// Les blancs sont l'espace et les cinq codes de la tabulation (9) au retour
// chariot (13) : tabulation, LF, tabulation verticale, saut de page, CR.
inline bool EstBlanc(char c)
{
    return c == ' ' || static_cast<unsigned char>(c - '\t') <= '\r' - '\t';
}

// Le texte sans ses blancs de tête et de fin.
inline std::string_view Rogner(std::string_view texte)
{
    std::size_t debut = 0;
    std::size_t fin = texte.size();
    while (debut < fin && EstBlanc(texte[debut])) ++debut;
    while (fin > debut && EstBlanc(texte[fin - 1])) --fin;
    return texte.substr(debut, fin - debut);
}

// Vrai pour une ligne vide ou faite seulement de blancs.
bool EstLigneVide(std::string_view ligne);

// Coupe une ligne en niveau, étiquette et valeur ; les blancs avant le niveau
// sont sautés. Les vues désignent des octets de la ligne.
LigneGedcom CouperLigne(std::string_view ligne);

// Cherche, parmi les lignes du texte qui contiennent le mot (le mot est cherché
// dans tout le texte, les lignes ne sont pas toutes coupées), la première que
// accepter retient ; vrai et la ligne coupée posée dans trouvee si elle existe.
bool ChercherLigne(std::string_view texte, std::string_view mot, bool (*accepter)(const LigneGedcom&),
                   LigneGedcom& trouvee);

// La ligne du jeu de caractères : niveau 1 et étiquette CHAR (sa valeur est le
// nom du jeu, « ANSEL » ou « UTF-8 » étant les seuls reconnus).
bool EstLigneJeuCaracteres(const LigneGedcom& ligne);

// Entier décimal à la manière d'atoi : signe facultatif puis chiffres de tête ;
// sans chiffre : 0 ; saturé aux bornes d'un int.
int LireEntierSigne(std::string_view texte);

// Chiffres décimaux de tête seulement (pas de signe) ; sans chiffre : 0 ;
// saturé à 10^12 pour ne jamais déborder.
std::int64_t LireChiffres(std::string_view texte);

// Numéro d'un renvoi : la première suite de chiffres du texte, lue en décimal
// (@F0007@ donne 7) ; sans chiffre : 0 ; saturé au plus grand int.
int NumeroReference(std::string_view renvoi);

