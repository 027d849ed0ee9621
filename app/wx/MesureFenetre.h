#pragma once
// Mesures de la fenêtre pour qui veut savoir où passe le temps : quand la
// variable d'environnement KAVREL_MESURE est posée, des repères datés sont
// écrits sur l'erreur standard (jamais sur la sortie normale, jamais sinon).
//
// Chaque ligne : « kavrel-mesure <repère> <millisecondes> ». Les instants sont
// comptés depuis le lancement du processus : si KAVREL_MESURE vaut l'heure du
// lancement en nanosecondes depuis 1970 (date +%s%N), depuis cet instant ;
// sinon depuis le démarrage du processus connu du système (au centième de
// seconde près).
#include <string>

namespace mesure_fenetre {

bool Active();

// Écrit le repère avec l'instant présent depuis le lancement.
void Noter(const char* repere);
// Écrit une durée déjà calculée (ms) sous le nom donné.
void NoterDuree(const std::string& nom, double millisecondes);

// Temps passé dans les boîtes de message ouvertes (attente de l'utilisateur),
// à retrancher du temps de calcul d'un chargement.
void DebutBoite();
void FinBoite();
double MillisecondesDansLesBoites();

// Des millisecondes écrites au dixième avec un point décimal, quelle que soit
// la locale (« 12.5 »).
std::string TexteMillisecondes(double millisecondes);

// Instant présent, en millisecondes d'une horloge monotone.
double Maintenant();

}  // namespace mesure_fenetre
