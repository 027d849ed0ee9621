#pragma once
// Texte d'un autre jeu de caractères réécrit en UTF-8 par iconv (glibc). Les deux
// jeux étant nommés, le résultat ne dépend pas de la locale.
#include <string>
#include <string_view>

// jeu : un nom connu d'iconv (« IBM437 », « MACINTOSH »…).
// Une suite que le jeu ne permet pas devient U+FFFD et la lecture reprend à
// l'octet suivant ; une suite tronquée en fin de texte devient U+FFFD. Faux si iconv ne connaît pas le jeu (sortie vide).
bool TranscrireVersUtf8(std::string_view texte, const char* jeu, std::string& sortie);
