#pragma once
// Contrôle des tables reprises de l'image du répertoire géographique : une
// image est un fichier du cache, qu'un autre programme, un disque abîmé ou une
// main malveillante a pu changer, somme de contrôle comprise. Ses tables ne
// sont gardées que si elles respectent tout ce que les lecteurs des fichiers
// texte garantissent : comptes dans leurs capacités, noms non vides et sans
// octet nul, codes à cinq chiffres, coordonnées finies et dans l'étendue de la
// carte, communes rangées comme les recherches par dichotomie le demandent.
//
// Les communes sont vérifiées ligne à ligne dans l'image même, sans être
// construites (voir ImageGazetteer) : ces règles s'y appliquent une à une.
#include <string_view>

class CCodesPostaux;
class CContour;
class CDepartements;

// Capacités des tables dont les fichiers texte ne fixent pas la taille :
// entrées du tableau des départements, couples (code postal, commune).
inline constexpr int NB_ENTREES_DEPARTEMENTS_MAX = 1 << 16;
inline constexpr int NB_COUPLES_POSTAUX_MAX = 1 << 20;

// Un nom de commune : non vide, sans octet nul, de longueur raisonnable.
bool NomPlausible(std::string_view nom);
// Un code INSEE, postal ou de chef-lieu : cinq chiffres au plus.
bool CodePlausible(int code);
// Une position de commune : degrés sur la sphère, position dans la carte.
bool PositionPlausible(double longitude, double latitude, double x, double y, double z);
bool DepartementsPlausibles(const CDepartements& departements);
bool CodesPostauxPlausibles(const CCodesPostaux& codes);
// Un contour : numéro, nombre de points, nom, points dans l'étendue de la carte.
bool ContourPlausible(const CContour& contour);
