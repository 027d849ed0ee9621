#pragma once
// Le nombre suivi du nom à la forme qui s'accorde avec lui, selon la règle
// française : singulier pour 0 et 1, pluriel au-delà (« 1 événement »,
// « 2 événements »).
#include <string>

inline std::string Accorder(long long nombre, const char* singulier, const char* pluriel)
{
    return std::to_string(nombre) + ' ' + (nombre > 1 ? pluriel : singulier);
}
