// Décodage UTF-8 et reconnaissance d'un texte UTF-8.
#include "gedcom/DecodageUtf8.h"

#include <cstdint>
#include <cstring>

char32_t DecoderUtf8(std::string_view texte, std::size_t& i)
{
    const auto o0 = static_cast<unsigned char>(texte[i++]);
    if (o0 < 0x80) return o0;
    int suite = 0;
    char32_t c = 0;
    unsigned char min2 = 0x80;
    unsigned char max2 = 0xBF;
    // Lead bytes 0xC0, 0xC1 and 0xF5 and above fall to the else branch, as do lone continuation
    // bytes 0x80–0xBF: the first two could only encode overlong forms, the others would exceed
    // U+10FFFF.
    if (o0 >= 0xC2 && o0 <= 0xDF) {
        suite = 1;
        c = o0 & 0x1F;
    } else if (o0 >= 0xE0 && o0 <= 0xEF) {
        suite = 2;
        c = o0 & 0x0F;
        // Narrowing the second byte's range rejects overlong three-byte forms after E0 and
        // surrogates D800–DFFF after ED.
        if (o0 == 0xE0) min2 = 0xA0;
        if (o0 == 0xED) max2 = 0x9F;
    } else if (o0 >= 0xF0 && o0 <= 0xF4) {
        suite = 3;
        c = o0 & 0x07;
        if (o0 == 0xF0) min2 = 0x90;
        if (o0 == 0xF4) max2 = 0x8F;
    } else {
        return UTF8_INVALIDE;
    }
    for (int k = 0; k < suite; ++k) {
        if (i >= texte.size()) return UTF8_INVALIDE;
        const auto o = static_cast<unsigned char>(texte[i]);
        const unsigned char min = k == 0 ? min2 : 0x80;
        const unsigned char max = k == 0 ? max2 : 0xBF;
        // i is not advanced past the offending byte, so the caller decodes it next.
        if (o < min || o > max) return UTF8_INVALIDE;
        // Example: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
        c = (c << 6) | (o & 0x3F);
        ++i;
    }
    return c;
}

FormeTexte ReconnaitreUtf8(std::string_view texte)
{
    bool multioctet = false;
    std::size_t i = 0;
    const std::size_t taille = texte.size();
    while (i < taille) {
        // Les fichiers sont surtout faits d'ASCII : huit octets à la fois.
        if (i + 8 <= taille) {
            std::uint64_t mot;
            std::memcpy(&mot, texte.data() + i, 8);
            // The mask tests the high bit of all eight bytes at once; memcpy avoids any alignment
            // requirement.
            if ((mot & 0x8080808080808080ULL) == 0) {
                i += 8;
                continue;
            }
        }
        if (static_cast<unsigned char>(texte[i]) < 0x80) {
            ++i;
            continue;
        }
        // One invalid sequence anywhere is enough to return AutreJeu without scanning further.
        if (DecoderUtf8(texte, i) == UTF8_INVALIDE) return FormeTexte::AutreJeu;
        multioctet = true;
    }
    return multioctet ? FormeTexte::Utf8 : FormeTexte::Ascii;
}
