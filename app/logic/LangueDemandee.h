#pragma once
// La langue que l'environnement demande, dans l'ordre que suit gettext :
// LANGUAGE (liste séparée par « : »), LC_ALL, LC_MESSAGES, LANG.
#include <string>

// « fr_FR.UTF-8@euro » donne « fr_FR » ; « C », « POSIX » ou rien donnent
// une chaîne vide : les textes sources.
std::string LangueDemandee();

// La langue demandée est-elle le français ?
bool LangueFrancaise();
