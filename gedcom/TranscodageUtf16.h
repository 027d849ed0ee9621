#pragma once
// Texte UTF-16 réécrit en UTF-8, avant le découpage en lignes.
//
// Écrit à la main plutôt que par iconv : un fichier UTF-16 pèse deux fois son
// équivalent UTF-8 et ce passage, fait d'une seule boucle avec un chemin rapide
// pour l'ASCII et écrite dans la place même du texte lu, garde son chargement
// proche de celui du même fichier en UTF-8.
#include <cstddef>
#include <string>

// Réécrit en UTF-8 les octets UTF-16 de texte qui commencent à debut (après la
// marque d'ordre éventuelle). Une moitié de paire de substitution isolée et un
// octet impair en fin de texte deviennent U+FFFD.
void Utf16VersUtf8(std::string& texte, std::size_t debut, bool petitBoutiste);
