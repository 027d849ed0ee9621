#pragma once
// Sauts de la position de lecture : premier et dernier événement, événement
// d'une personne, et la recherche d'une personne par son nom.
#include <cstddef>
#include <string>
#include <vector>

class CSessionKavrel;
class CIndividu;

// Touche Début : la position devient 0 (rien sans chargement).
bool AllerAuPremier(CSessionKavrel& session);

// Touche Fin : la position devient celle du dernier événement à date exacte
// qui ne soit pas après le moment présent (les événements sans date exacte
// sont rangés après eux et ne se montrent pas toujours) ; à défaut le dernier.
bool AllerAuDernier(CSessionKavrel& session);

// La position de l'événement à montrer pour une personne : sa naissance, ou
// sinon le premier événement de l'index qui la concerne (le sien ou une de ses
// unions) ; −1 si aucun.
int PositionDePersonne(const CSessionKavrel& session, int individu);

// Place la position sur l'événement de la personne ; faux si elle n'en a pas.
bool AllerALaPersonne(CSessionKavrel& session, int individu);

// La forme de recherche de chaque personne chargée : « Prénoms Nom » en forme
// normale (sans accents, majuscules, sans espaces ni traits d'union).
std::vector<std::string> NomsDeRecherche(const CSessionKavrel& session);

// Les personnes (indices) dont le nom contient chaque mot de la requête, dans
// l'ordre de la table, au plus maximum. Une requête vide les donne toutes.
std::vector<int> ChercherPersonnes(const std::vector<std::string>& noms, const std::string& requete,
                                   std::size_t maximum);

// La ligne de la liste : « Prénoms Nom (date de naissance) », Windows-1252 ;
// la date en français (« vers 1852 ») quand enFrancais est vrai.
std::string TexteListePersonne(const CIndividu& individu, bool enFrancais = false);
