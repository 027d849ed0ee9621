#pragma once
// Lecture des caractères d'un texte UTF-8, un à un, et reconnaissance d'un texte
// écrit en UTF-8.
#include <cstddef>
#include <string_view>

// Valeur rendue pour une suite d'octets qui n'est pas de l'UTF-8.
inline constexpr char32_t UTF8_INVALIDE = 0xFFFFFFFF;

// Décode le caractère UTF-8 qui commence en i et avance i. Une suite invalide
// donne UTF8_INVALIDE et i avance de sa plus longue partie valable (au moins un
// octet) : l'octet qui la rompt commence le caractère suivant. Les formes trop
// longues, les demi-codets et les points au-delà de U+10FFFF sont invalides.
// Précondition : i < texte.size().
char32_t DecoderUtf8(std::string_view texte, std::size_t& i);

enum class FormeTexte {
    Ascii,      // aucun octet au-delà de 0x7F
    Utf8,       // de l'UTF-8 valide avec au moins un caractère de plusieurs octets
    AutreJeu,   // des octets au-delà de 0x7F qui ne forment pas de l'UTF-8
};

// Examine tout le texte, une seule fois.
FormeTexte ReconnaitreUtf8(std::string_view texte);
