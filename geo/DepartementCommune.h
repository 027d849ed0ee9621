#pragma once
// Le département d'une commune du répertoire, par son numéro dans la table des
// départements (1 à 95, Corse-du-Sud 20, Haute-Corse 96).
#include <string>

class CCommune;

constexpr int NUMERO_CORSE_DU_SUD = 20;
constexpr int NUMERO_HAUTE_CORSE = 96;

// Le code INSEE / 1000, sauf en Corse : les codes 2A et 2B s'écrivent tous
// deux 20xxx, et c'est le code postal qui les sépare (200xx et 201xx pour la
// Corse-du-Sud, 202xx et au-delà pour la Haute-Corse).
int DepartementDe(const CCommune& commune);

// Le département d'un code postal, selon la même règle.
int DepartementDuCodePostal(int codePostal);

// Le code INSEE tel qu'il s'écrit : cinq caractères, zéros de tête compris
// (01053), et 2A ou 2B pour les deux départements corses (2A004 pour Ajaccio,
// 2B033 pour Bastia).
std::string TexteCodeInsee(const CCommune& commune);
