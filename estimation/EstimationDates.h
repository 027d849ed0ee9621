#pragma once
// La passe d'estimation des dates : balayages, fixation, rapport et résumé.
#include <string>
#include <vector>

#include "records/Calendrier.h"

struct CGenealogie;

struct CResultatEstimationDates {
    int nbUnions = 0;        // total de nbUnionsModifiees sur les balayages
    int nbNaissances = 0;    // total de nbNaissancesModifiees
    int nbDeces = 0;         // total de nbDecesModifies
    int nbIncoherentes = 0;  // lignes du rapport
    int nbIndetermines = 0;  // individus dont la naissance reste inconnue
    int nbIndividus = 0;
    int nbBalayages = 0;
    int nbEnBoucle = 0;          // individus ancêtres d'eux-mêmes, dates laissées après un balayage
    bool gardeAtteinte = false;  // balayages arrêtés par leur garde-fou
    int nbPlacees = 0;           // baptêmes, sépultures (et unions isolées) placés dans leur phrase
    int nbDecesAVenir = 0;       // décès laissés sans date : personnes peut-être en vie
    int nbSansDate = 0;          // événements sans date, hors du film
    int nbIllisibles = 0;        // événements dont la phrase de date n'a pu être lue, hors du film
    std::string erreurRapport;  // vide si le rapport a été écrit (Windows-1252)
};

// Estime les dates de la généalogie ; « maintenant » est lu une fois par passe.
// Écrit DatesIncoherentes.txt au chemin donné : les dates incohérentes, puis les
// individus pris dans une boucle de parenté. elision : « d'Anne », « d'Inconnu »
// au lieu de « de Anne », « de Inconnu » (pour un lecteur français de la fenêtre).
CResultatEstimationDates EstimerDates(CGenealogie& genealogie, Instant maintenant, const std::string& cheminRapport,
                                      bool elision = false);

// La même passe en deux temps, pour que le rapport, qui nomme les communes,
// attende la résolution des lieux quand celle-ci tourne à côté du calcul :
// d'abord balayages, fixation et comptes (le calcul ne lit aucun lieu), puis
// le rapport et son compte de lignes. Les deux ensemble font EstimerDates.
struct CEstimationCalculee {
    CResultatEstimationDates resultat;
    std::vector<char> enBoucle;  // par individu : pris dans une boucle de parenté
};
CEstimationCalculee CalculerEstimationDates(CGenealogie& genealogie, Instant maintenant);
void EcrireRapportDates(const CGenealogie& genealogie, CEstimationCalculee& calcul, const std::string& cheminRapport,
                        bool elision = false);

// Le texte du résumé « Estimation des dates », en Windows-1252.
std::string TexteEstimationDates(const CResultatEstimationDates& resultat);
