#pragma once
// Texte UTF-16 réécrit en UTF-8, avant le découpage en lignes.
//
// Écrit à la main plutôt que par iconv : un fichier UTF-16 pèse deux fois son
// équivalent UTF-8 et ce passage, fait d'une seule boucle avec un chemin rapide
// pour l'ASCII, garde son chargement proche de celui du même fichier en UTF-8.
#include <string>
#include <string_view>

// Une moitié de paire de substitution isolée et un octet impair en fin de texte
// deviennent U+FFFD ; la marque d'ordre éventuelle est déjà ôtée.
std::string Utf16VersUtf8(std::string_view octets, bool petitBoutiste);
