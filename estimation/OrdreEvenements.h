#pragma once
// Ordre chronologique des événements pour la lecture du film.
class CEvenement;

// Négatif quand a passe avant b, positif quand b passe avant a, 0 s'ils sont
// équivalents. Dates exactes d'abord, puis par instant ; au même instant, une
// naissance avant tout autre événement et un décès après tout autre.
int ComparerEvenements(const CEvenement* a, const CEvenement* b);

// Trie les n premières entrées de l'index.
void TrierEvenements(CEvenement** ordre, int n);
