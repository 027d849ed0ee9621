/*
 * Encodes code points as UTF-8 and converts Windows-1252 text to UTF-8. Bytes below 0x80 and from
 * 0xA0 upward keep their own value as code point, and bytes 0x80 to 0x9F go through
 * ZONE_80_CP1252.
 */
#include "records/Encodage.h"

void AjouterUtf8(std::string& sortie, char32_t c)
{
    if (c < 0x80) {
        sortie += static_cast<char>(c);
    } else if (c < 0x800) {
        // In the two-byte form the top bits follow 110 and the low six follow 10: 0xE9 becomes
        // 0xC3 0xA9.
        sortie += static_cast<char>(0xC0 | (c >> 6));
        sortie += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        sortie += static_cast<char>(0xE0 | (c >> 12));
        sortie += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        sortie += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        sortie += static_cast<char>(0xF0 | (c >> 18));
        sortie += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        sortie += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        sortie += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string Cp1252VersUtf8(std::string_view texte)
{
    std::string sortie;
    sortie.reserve(texte.size() + texte.size() / 4);
    for (const char octet : texte) {
        const auto o = static_cast<unsigned char>(octet);
        if (o >= 0x80 && o < 0xA0) {
            // Les cinq octets non attribués gardent le point de code de même valeur.
            const char32_t c = ZONE_80_CP1252[o - 0x80];
            AjouterUtf8(sortie, c != 0 ? c : o);
        } else {
            AjouterUtf8(sortie, o);
        }
    }
    return sortie;
}
