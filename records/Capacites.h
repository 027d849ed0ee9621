#pragma once
// Capacités fixes des tables de la généalogie.

constexpr int NB_INDIVIDUS_MAX = 60000;
constexpr int NB_UNIONS_MAX = 30000;
constexpr int NB_EVENEMENTS_MAX = 180000;
constexpr int NB_LIEUX_MAX = 4000;
constexpr int NB_FAMILLES_MAX = 10;  // familles propres (FAMS) d'un individu
constexpr int NB_ENFANTS_MAX = 20;   // enfants (CHIL) d'une union
constexpr int NB_CHAMPS_LIEU = 10;   // parties d'un lieu
