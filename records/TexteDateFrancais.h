#pragma once
// Une date d'événement écrite en français, avec la précision que le fichier
// lui donnait : « 12 mars 1850 », « mars 1850 », « 1850 », « vers 1852 »,
// « avant 1853 », « entre 1900 et 1901 » ; une date que le programme a
// estimée se dit « vers 1781 (estimée) ». La forme courte sert là où la place
// manque (étiquettes de la carte) : « 12/03/1850 », « v. 1852 ».
#include <cstdint>
#include <string>

#include "records/CDate.h"
#include "records/DateEcrite.h"

enum class FormeDate : std::uint8_t { Longue, Courte };

// Le texte (Windows-1252) de la date d'un événement : la phrase du fichier
// quand il en donnait une que l'estimation a respectée, sinon l'estimation ;
// vide pour une date inconnue.
std::string TexteDateFrancais(const CDate& date, const CDateEcrite& ecrite, FormeDate forme);

// Un jour du calendrier en toutes lettres (Windows-1252) : « 12 mars 1850 »,
// « 1er février 1850 » ; la date de lecture telle que la fenêtre l'écrit.
std::string TexteJourFrancais(Instant t);
