#pragma once
// Contrôle des tables reprises de l'image du répertoire géographique : une
// image est un fichier du cache, qu'un autre programme, un disque abîmé ou une
// main malveillante a pu changer, somme de contrôle comprise. Ses tables ne
// sont gardées que si elles respectent tout ce que les lecteurs des fichiers
// texte garantissent : comptes dans leurs capacités, noms non vides et sans
// octet nul, codes à cinq chiffres, coordonnées finies et dans l'étendue de la
// carte, communes rangées comme les recherches par dichotomie le demandent.
struct CGazetteer;

// Capacités des tables dont les fichiers texte ne fixent pas la taille :
// entrées du tableau des départements, couples (code postal, commune).
inline constexpr int NB_ENTREES_DEPARTEMENTS_MAX = 1 << 16;
inline constexpr int NB_COUPLES_POSTAUX_MAX = 1 << 20;

// Vrai quand les tables pourraient venir des lecteurs des fichiers texte.
bool TablesPlausibles(const CGazetteer& gazetteer);
