#pragma once
// Clé de comparaison tolérante des mots d'un lieu : ce qui reste d'un texte
// quand on oublie la casse, les accents, les ligatures et la ponctuation.
#include <string>
#include <string_view>

// Lettres ramenées à A–Z sans accent (œ devient OE, æ AE, ß SS), chiffres
// gardés, tout le reste (espaces, tirets, apostrophes, points…) supprimé.
// « Seine-Inférieure », « SEINE INFERIEURE » et « seine inférieure » ont la
// même clé SEINEINFERIEURE.
std::string Cle(std::string_view texte);

// Vrai pour une lettre Windows-1252 (a–z, A–Z, lettres accentuées ou liées).
bool EstLettreLieu(unsigned char octet);

// La première lettre de la clé d'un texte (0 s'il n'a ni lettre ni chiffre) ;
// les ligatures donnent leur première lettre (Œ : O).
char PremiereLettreCle(std::string_view texte);
