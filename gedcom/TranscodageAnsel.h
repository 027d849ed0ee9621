#pragma once
// Texte ANSEL (jeu des bibliothèques américaines, ANSI Z39.47, avec les ajouts de
// GEDCOM) réécrit en UTF-8, avant le découpage en lignes.
#include <string>
#include <string_view>

// Les octets 0x00 à 0x7F sont de l'ASCII ; 0xA1 à 0xCF des lettres et signes
// particuliers (Æ, Œ, Ø, Ł, ß, £, °…) ; 0xE0 à 0xFE des diacritiques qui
// précèdent leur lettre : ils sont écrits après elle, comme les diacritiques
// combinants d'Unicode, pour que « e aigu » redevienne é. Un diacritique suivi
// d'une fin de ligne ou du bout du texte tombe ; un octet sans signification
// devient U+FFFD.
std::string AnselVersUtf8(std::string_view texte);
