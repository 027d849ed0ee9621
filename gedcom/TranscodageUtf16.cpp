// UTF-16 vers UTF-8.
#include "gedcom/TranscodageUtf16.h"

#include <cstdint>
#include <cstring>

namespace {

// Écrit le point de code c en UTF-8 à partir de p ; rend la position suivante.
char* EcrireUtf8(char* p, char32_t c)
{
    if (c < 0x80) {
        *p++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *p++ = static_cast<char>(0xC0 | (c >> 6));
        *p++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *p++ = static_cast<char>(0xE0 | (c >> 12));
        *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *p++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *p++ = static_cast<char>(0xF0 | (c >> 18));
        *p++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *p++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return p;
}

constexpr char32_t REMPLACEMENT = 0xFFFD;

}  // namespace

std::string Utf16VersUtf8(std::string_view octets, bool petitBoutiste)
{
    const auto* o = reinterpret_cast<const unsigned char*>(octets.data());
    const std::size_t unites = octets.size() / 2;
    const auto unite = [&](std::size_t k) -> char32_t {
        return petitBoutiste ? (o[2 * k] | (o[2 * k + 1] << 8)) : ((o[2 * k] << 8) | o[2 * k + 1]);
    };
    // Au plus trois octets UTF-8 par unité (une paire de deux unités en donne quatre).
    std::string sortie(unites * 3 + 3, '\0');
    char* p = sortie.data();
    // Masque des bits qui, dans quatre unités, écartent l'ASCII.
    const std::uint64_t horsAscii = petitBoutiste ? 0xFF80FF80FF80FF80ULL : 0x80FF80FF80FF80FFULL;
    std::size_t k = 0;
    while (k < unites) {
        if (k + 4 <= unites) {
            std::uint64_t quatre;
            std::memcpy(&quatre, o + 2 * k, 8);
            if ((quatre & horsAscii) == 0) {
                const std::size_t decalage = petitBoutiste ? 0 : 1;
                for (int i = 0; i < 4; ++i) *p++ = static_cast<char>(o[2 * (k + i) + decalage]);
                k += 4;
                continue;
            }
        }
        char32_t c = unite(k++);
        if (c >= 0xD800 && c <= 0xDBFF) {
            // Première moitié d'une paire : la seconde doit suivre.
            if (k < unites && unite(k) >= 0xDC00 && unite(k) <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (unite(k) - 0xDC00);
                ++k;
            } else {
                c = REMPLACEMENT;
            }
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            c = REMPLACEMENT;
        }
        p = EcrireUtf8(p, c);
    }
    if (octets.size() % 2 != 0) p = EcrireUtf8(p, REMPLACEMENT);
    sortie.resize(static_cast<std::size_t>(p - sortie.data()));
    return sortie;
}
