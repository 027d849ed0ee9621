// Clé de comparaison tolérante (octets Windows-1252 vers A–Z et 0–9).
#include "geo/CleLieu.h"

#include <cstddef>

namespace {

// Lettre de base de chaque octet de 0xC0 à 0xFF (0 : pas une lettre).
constexpr char BASES[64] = {
    'A', 'A', 'A', 'A', 'A', 'A', 0,   'C', 'E', 'E', 'E', 'E', 'I', 'I', 'I', 'I',  // C0–CF (C6 Æ à part)
    'D', 'N', 'O', 'O', 'O', 'O', 'O', 0,   'O', 'U', 'U', 'U', 'U', 'Y', 0,   0,    // D0–DF (× D7, Þ DE, ß DF)
    'A', 'A', 'A', 'A', 'A', 'A', 0,   'C', 'E', 'E', 'E', 'E', 'I', 'I', 'I', 'I',  // E0–EF (E6 æ à part)
    'D', 'N', 'O', 'O', 'O', 'O', 'O', 0,   'O', 'U', 'U', 'U', 'U', 'Y', 0,   'Y',  // F0–FF (÷ F7, þ FE)
};

}  // namespace

bool EstLettreLieu(unsigned char o)
{
    return (o >= 'a' && o <= 'z') || (o >= 'A' && o <= 'Z') || (o >= 0xC0 && o != 0xD7 && o != 0xF7) ||
           o == 0x8A || o == 0x8C || o == 0x8E || o == 0x9A || o == 0x9C || o == 0x9E || o == 0x9F;
}

std::string Cle(std::string_view texte)
{
    std::string cle;
    cle.reserve(texte.size());
    for (const char c : texte) {
        const unsigned char o = static_cast<unsigned char>(c);
        if (o >= 'a' && o <= 'z') {
            cle += static_cast<char>(o - 'a' + 'A');
        } else if ((o >= 'A' && o <= 'Z') || (o >= '0' && o <= '9')) {
            cle += c;
        } else if (o == 0x8C || o == 0x9C) {
            cle += "OE";  // Œ œ
        } else if (o == 0xC6 || o == 0xE6) {
            cle += "AE";  // Æ æ
        } else if (o == 0xDF) {
            cle += "SS";  // ß
        } else if (o == 0x8A || o == 0x9A) {
            cle += 'S';  // Š š
        } else if (o == 0x8E || o == 0x9E) {
            cle += 'Z';  // Ž ž
        } else if (o == 0x9F) {
            cle += 'Y';  // Ÿ
        } else if (o >= 0xC0 && BASES[o - 0xC0] != 0) {
            cle += BASES[o - 0xC0];
        }
    }
    return cle;
}

char PremiereLettreCle(std::string_view texte)
{
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const std::string cle = Cle(texte.substr(i, 1));
        if (!cle.empty()) return cle[0];
    }
    return 0;
}
