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

void Utf16VersUtf8(std::string& texte, std::size_t debut, bool petitBoutiste)
{
    const std::size_t fin = debut + (texte.size() - debut) / 2 * 2;
    const bool impair = (texte.size() - debut) % 2 != 0;
    // Le texte est réécrit dans sa propre place tant que l'écriture reste
    // derrière la lecture (deux octets lus pour au plus quatre écrits : c'est le
    // cas pour l'ASCII et les lettres latines) ; sinon la suite va dans un
    // tampon à part, assez grand pour tout le reste.
    std::string aPart;
    char* sortie = texte.data();
    const auto* o = reinterpret_cast<const unsigned char*>(texte.data());
    const auto unite = [&](std::size_t i) -> char32_t {
        return petitBoutiste ? (o[i] | (o[i + 1] << 8)) : ((o[i] << 8) | o[i + 1]);
    };
    const std::uint64_t horsAscii = petitBoutiste ? 0xFF80FF80FF80FF80ULL : 0x80FF80FF80FF80FFULL;
    const std::size_t decalage = petitBoutiste ? 0 : 1;
    char* p = sortie;
    std::size_t i = debut;
    while (i < fin) {
        if (i + 8 <= fin) {
            std::uint64_t quatre;
            std::memcpy(&quatre, o + i, 8);
            if ((quatre & horsAscii) == 0) {
                char lettres[4];
                for (int k = 0; k < 4; ++k) lettres[k] = static_cast<char>(o[i + 2 * k + decalage]);
                i += 8;
                std::memcpy(p, lettres, 4);  // quatre octets écrits là où huit ont été lus
                p += 4;
                continue;
            }
        }
        char32_t c = unite(i);
        i += 2;
        if (c >= 0xD800 && c <= 0xDBFF) {
            // Première moitié d'une paire : la seconde doit suivre.
            if (i < fin && unite(i) >= 0xDC00 && unite(i) <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (unite(i) - 0xDC00);
                i += 2;
            } else {
                c = REMPLACEMENT;
            }
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            c = REMPLACEMENT;
        }
        if (aPart.empty() && p + 4 > texte.data() + i) {
            // L'écriture rattraperait la lecture : la suite va à part.
            const std::size_t ecrits = static_cast<std::size_t>(p - texte.data());
            aPart.assign(texte.data(), ecrits);
            aPart.resize(ecrits + (fin - i) / 2 * 3 + 8);
            p = aPart.data() + ecrits;
        }
        p = EcrireUtf8(p, c);
    }
    if (impair) {
        if (aPart.empty() && p + 3 > texte.data() + texte.size()) {
            const std::size_t ecrits = static_cast<std::size_t>(p - texte.data());
            aPart.assign(texte.data(), ecrits);
            aPart.resize(ecrits + 8);
            p = aPart.data() + ecrits;
        }
        p = EcrireUtf8(p, REMPLACEMENT);
    }
    if (aPart.empty()) {
        texte.resize(static_cast<std::size_t>(p - texte.data()));
    } else {
        aPart.resize(static_cast<std::size_t>(p - aPart.data()));
        texte = std::move(aPart);
    }
}
