#pragma once
// Les balayages de l'estimation des dates : encadrement des naissances et des
// décès, des dates d'union, puis estimations ponctuelles, répétés jusqu'à ce
// qu'un balayage ne change plus rien.
#include <vector>

#include "estimation/CompteursEstimation.h"
#include "records/Calendrier.h"
#include "records/ListeDeTravail.h"

struct CGenealogie;
struct CLiensInverses;

// Garde-fou : au-delà de ce nombre de visites de règles par enregistrement
// (en plus d'une réserve fixe pour les petites généalogies), les balayages
// s'arrêtent. Une généalogie saine se stabilise en quelques balayages ; seules
// des bornes qui se poussent l'une l'autre sans fin (des âges impossibles
// entre parents éloignés, sans date qui les arrête) l'atteignent. Toute
// généalogie qui se stabilise en moins de cent balayages complets est traitée
// jusqu'au bout.
constexpr long long NB_VISITES_PAR_ENREGISTREMENT = 100;
constexpr long long NB_VISITES_RESERVE = 100000;

struct CBilanBalayages {
    CCompteursEstimation totaux;  // sommes des compteurs de chaque balayage
    int nbBalayages = 0;
    bool gardeAtteinte = false;  // arrêtés par le garde-fou, des dates bougeaient encore
};

// Balayages dans l'ordre des tables, où seules sont refaites les règles dont
// une date lue a changé (même résultat que des balayages complets). Les
// individus marqués dans « geles » gardent, après le premier balayage, les
// dates que celui-ci leur a laissées. La bascule règle quand les balayages
// cessent d'être complets ; elle ne change pas le résultat.
CBilanBalayages BalayerDates(CGenealogie& genealogie, const CLiensInverses& liens, Instant maintenant,
                             const std::vector<char>& geles, CBascule bascule = {});
