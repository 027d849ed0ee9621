#pragma once
// Estimation des lieux manquants d'après les proches.

#include "records/ListeDeTravail.h"

struct CGenealogie;

// Un cycle où presque tous les événements ont déjà un lieu ne coûte qu'une
// lecture par événement, et construire les liens qui servent à suivre les
// marques en coûte plusieurs : les huit premiers cycles restent complets.
inline constexpr CBascule BASCULE_LIEUX{16, 8};

// Donne aux naissances, décès et unions sans lieu le lieu d'un proche, par
// cycles jusqu'à ce qu'un cycle n'attribue plus rien. Rend le nombre de cycles.
// La bascule règle quand les cycles cessent d'être complets (voir
// CListeDeTravail) ; elle ne change pas le résultat.
int EstimerLieux(CGenealogie& genealogie, CBascule bascule = BASCULE_LIEUX);
