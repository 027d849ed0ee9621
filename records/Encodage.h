#pragma once
// Conversions de texte aux bords du noyau : dedans, tout est en Windows-1252 ;
// la sortie standard, les rapports et le SVG sont en UTF-8.
#include <string>
#include <string_view>

std::string Cp1252VersUtf8(std::string_view texte);
