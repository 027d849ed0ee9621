#pragma once
// Estimation des lieux manquants d'après les proches.

struct CGenealogie;

// Donne aux naissances, décès et unions sans lieu le lieu d'un proche, par
// cycles jusqu'à ce qu'un cycle n'attribue plus rien. Rend le nombre de cycles.
int EstimerLieux(CGenealogie& genealogie);
