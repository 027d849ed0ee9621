#pragma once
// La passe d'estimation des dates : balayages, fixation, rapport et résumé.
#include <string>

#include "records/Calendrier.h"

struct CGenealogie;

// Garde-fou du nombre de balayages. Une généalogie saine se stabilise en
// quelques dizaines de balayages ; une boucle de parenté (un individu ancêtre
// de lui-même) sans borne haute ferait monter ses bornes basses sans fin.
constexpr int NB_BALAYAGES_MAX = 1000;

struct CResultatEstimationDates {
    int nbUnions = 0;        // total de nbUnionsModifiees sur les balayages
    int nbNaissances = 0;    // total de nbNaissancesModifiees
    int nbDeces = 0;         // total de nbDecesModifies
    int nbIncoherentes = 0;  // lignes du rapport
    int nbIndetermines = 0;  // individus dont la naissance reste inconnue
    int nbIndividus = 0;
    int nbBalayages = 0;
    std::string erreurRapport;  // vide si le rapport a été écrit (Windows-1252)
};

// Estime les dates de la généalogie ; « maintenant » est lu une fois par passe.
// Écrit DatesIncoherentes.txt au chemin donné.
CResultatEstimationDates EstimerDates(CGenealogie& genealogie, Instant maintenant, const std::string& cheminRapport);

// Le texte du résumé « Estimation des dates », en Windows-1252.
std::string TexteEstimationDates(const CResultatEstimationDates& resultat);
