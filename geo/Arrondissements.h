#pragma once
// Paris, Lyon et Marseille : la ville suivie de la désignation d'un de ses
// arrondissements municipaux (« Paris 5e », « Lyon 03 », « Marseille 12ème
// arrondissement »), telle que les généalogistes l'écrivent dans le nom.
#include <string>

// Vrai quand le texte brut (Windows-1252) commence par le nom entier d'une des
// trois villes, suivi d'autre chose que des lettres collées (« Parisot » n'est
// pas Paris), et que la suite désigne un arrondissement ou, pour Paris, n'est
// faite que d'autres mots (« Paris Château de … »). codeVille reçoit le code
// INSEE de la ville, nomNormalise sa forme normale, codeArrondissement le code
// de l'arrondissement désigné (0 quand aucun numéro valide n'est donné).
bool LireVilleArrondissement(const std::string& texte, int& codeVille, int& codeArrondissement,
                             std::string& nomNormalise);

// Vrai quand code est celui d'un arrondissement municipal de la ville codeVille.
bool EstArrondissementDe(int code, int codeVille);
