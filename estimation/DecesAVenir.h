#pragma once
// Les décès que l'estimation placerait après aujourd'hui : la personne est
// peut-être encore en vie, son décès n'a pas de date.
#include "records/Calendrier.h"

struct CGenealogie;

// Après la fixation des dates : chaque décès que le fichier ne datait pas au
// jour près et que l'estimation a mis après « maintenant » devient « après
// maintenant », sans place sur la ligne de temps, et son individu est marqué
// peut-être vivant. Rend le nombre de ces décès.
int LaisserDecesAVenirSansDate(CGenealogie& genealogie, Instant maintenant);
