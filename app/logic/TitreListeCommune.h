#pragma once
// Le titre de la liste d'une commune cliquée : la commune telle que la carte
// l'écrit, et la date de lecture, en toutes lettres sous le catalogue
// français (« Quimper[29](3-2-1) au 12 mars 1850 »), sinon en chiffres
// (« … au 12/03/1850 »).
#include <string>

#include "records/Calendrier.h"

class CCommune;

// Windows-1252.
std::string TitreListeCommune(const CCommune& commune, Instant date, bool enFrancais);
