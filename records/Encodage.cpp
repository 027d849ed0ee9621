#include "records/Encodage.h"

namespace {

// Points de code Unicode des octets 0x80 à 0x9F de Windows-1252 (0 : non attribué).
constexpr char32_t Zone80[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

void AjouterUtf8(std::string& sortie, char32_t c)
{
    if (c < 0x80) {
        sortie += static_cast<char>(c);
    } else if (c < 0x800) {
        sortie += static_cast<char>(0xC0 | (c >> 6));
        sortie += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        sortie += static_cast<char>(0xE0 | (c >> 12));
        sortie += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        sortie += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string Cp1252VersUtf8(std::string_view texte)
{
    std::string sortie;
    sortie.reserve(texte.size() + texte.size() / 4);
    for (const char octet : texte) {
        const auto o = static_cast<unsigned char>(octet);
        if (o >= 0x80 && o < 0xA0) {
            // Les cinq octets non attribués gardent le point de code de même valeur.
            const char32_t c = Zone80[o - 0x80];
            AjouterUtf8(sortie, c != 0 ? c : o);
        } else {
            AjouterUtf8(sortie, o);
        }
    }
    return sortie;
}
