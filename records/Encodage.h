#pragma once
// Conversions de texte aux bords du noyau : dedans, tout est en Windows-1252 ;
// la sortie standard, les rapports et le SVG sont en UTF-8.
#include <string>
#include <string_view>

// Points de code Unicode des octets 0x80 à 0x9F de Windows-1252 (0 : non attribué).
inline constexpr char32_t ZONE_80_CP1252[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

// Ajoute le point de code c (au plus U+10FFFF) encodé en UTF-8.
void AjouterUtf8(std::string& sortie, char32_t c);

std::string Cp1252VersUtf8(std::string_view texte);
