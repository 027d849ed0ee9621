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

// La forme de recherche d'une personne : ses mots (prénoms puis nom) en forme
// normale (sans accents, majuscules) séparés par une espace, les mêmes mis
// bout à bout, et la clé de classement « NOM PRENOMS ».
struct CNomRecherche {
    std::string mots;
    std::string compact;
    std::string cle;
};

// La forme de recherche de chaque personne chargée, dans l'ordre de la table.
std::vector<CNomRecherche> NomsDeRecherche(const CSessionKavrel& session);

struct CResultatRecherche {
    std::vector<int> personnes;  // indices, dans l'ordre de la liste, au plus le maximum demandé
    int total = 0;               // toutes les personnes qui correspondent
};

// Les personnes dont le nom contient chaque mot de la requête (espaces,
// traits d'union et accents ignorés). D'abord celles dont chaque mot de la
// requête commence un mot du nom, puis les autres ; dans chaque groupe par
// nom puis prénoms, à égalité dans l'ordre de la table. Une requête vide les
// donne toutes.
CResultatRecherche ChercherPersonnes(const std::vector<CNomRecherche>& noms, const std::string& requete,
                                     std::size_t maximum);

// La ligne de la liste : « Prénoms Nom (1820–1880) », années de naissance et
// de décès, « ? » pour une date inconnue, « vers » (en français, sinon
// « ~ ») devant une année estimée ou approchée ; sans parenthèses quand les
// deux sont inconnues. Windows-1252.
std::string TexteListePersonne(const CIndividu& individu, bool enFrancais = false);
