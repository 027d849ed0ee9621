#pragma once
// Forme normale des noms de communes et disposition des lieux.
#include <string>

// Supprime « - », « ' » et les espaces, ramène les majuscules accentuées à leur
// minuscule, replie les accents du tableau et passe en majuscules les lettres a
// à z. Modifie la chaîne et la rend.
std::string& Normaliser(std::string& texte);

// Disposition des lieux du fichier chargé : l'indice de la partie (0 à 4) qui
// porte chaque information, ou −1. Fixée par l'analyse de syntaxe des lieux.
extern int g_ColCommune;
extern int g_ColInsee;
extern int g_ColCodePostal;
extern int g_ColNumDepartement;
extern int g_ColCodeVoisin;
extern int g_ColDepartement;
