// L'élision de « de » devant une voyelle, sur des textes en Windows-1252.
#include "records/Elision.h"

namespace {

// Les voyelles de Windows-1252 : a e i o u, leurs formes accentuées, æ et œ.
bool EstVoyelle(unsigned char c)
{
    switch (c) {
    case 'A': case 'E': case 'I': case 'O': case 'U':
    case 'a': case 'e': case 'i': case 'o': case 'u':
    case 0x8C: case 0x9C:  // Œ œ
        return true;
    default:
        break;
    }
    // À Á Â Ã Ä Å Æ, È É Ê Ë, Ì Í Î Ï, Ò Ó Ô Õ Ö, Ø Ù Ú Û Ü ; puis les minuscules.
    const unsigned char base = c >= 0xE0 ? static_cast<unsigned char>(c - 0x20) : c;
    return (base >= 0xC0 && base <= 0xC6) || (base >= 0xC8 && base <= 0xCF) || (base >= 0xD2 && base <= 0xD6) ||
           (base >= 0xD8 && base <= 0xDC);
}

// Les y de Windows-1252 : Y y Ý ý Ÿ ÿ.
bool EstY(unsigned char c)
{
    return c == 'Y' || c == 'y' || c == 0xDD || c == 0xFD || c == 0x9F || c == 0xFF;
}

// Une lettre qui n'est pas une voyelle ni un y : une consonne.
bool EstConsonne(unsigned char c)
{
    const bool lettre = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == 0xC7 || c == 0xE7 ||  // Ç ç
                        c == 0xD1 || c == 0xF1 || c == 0x8A || c == 0x9A || c == 0x8E || c == 0x9E;  // Ñ ñ Š š Ž ž
    return lettre && !EstVoyelle(c) && !EstY(c);
}

}  // namespace

bool EliderDevant(std::string_view mot)
{
    if (mot.empty()) return false;
    const auto premiere = static_cast<unsigned char>(mot[0]);
    if (EstVoyelle(premiere)) return true;
    // « Yves », « Ysabeau » : le y se prononce i ; « Yann », « Yolande » : il est consonne.
    return EstY(premiere) && mot.size() > 1 && EstConsonne(static_cast<unsigned char>(mot[1]));
}

void AjouterDe(std::string& sortie, std::string_view mot, bool elision)
{
    sortie += elision && EliderDevant(mot) ? "d'" : "de ";
    sortie += mot;
}
