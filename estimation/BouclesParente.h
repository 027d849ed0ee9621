#pragma once
// Les boucles de parenté : des individus ancêtres d'eux-mêmes, par une
// erreur de saisie (un enfant donné pour père de son père, une famille qui se
// compte parmi ses propres enfants). Les règles de date y font monter les
// bornes basses sans fin : chacun y naît après ses parents, donc après lui-même.
#include <vector>

struct CGenealogie;
struct CLiensInverses;

// enBoucle[i] vaut vrai pour chaque individu i qui est son propre ancêtre ;
// rend leur nombre. Les parents d'un individu sont le mari, la femme et les
// individus qui nomment pour famille propre une union qui le compte parmi ses
// enfants ou qu'il donne pour famille des parents : tous les liens que lisent
// les règles de date.
int ChercherBouclesParente(const CGenealogie& genealogie, const CLiensInverses& liens, std::vector<char>& enBoucle);
