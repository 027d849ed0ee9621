#pragma once
// Conversion des chaînes lues d'un fichier GEDCOM vers Windows-1252, le jeu du
// programme, une fois le fichier lu.
#include <string>

class CIndividu;
class CLieu;

// UTF-8 vers Windows-1252 : un caractère hors de Windows-1252 devient la lettre
// latine sans accent la plus proche quand elle existe, sinon « ? » ; une lettre
// suivie d'un diacritique combinant devient la lettre accentuée quand
// Windows-1252 l'a, sinon le diacritique tombe ; une suite d'octets invalide
// devient « ? » ; le reste de la chaîne est toujours gardé.
void ConvertirUtf8(std::string& texte);

// Un chemin du système (UTF-8) tel qu'il est montré dans un message.
std::string CheminAffiche(const std::string& chemin);

// Les caractères de commande (octets 0x00 à 0x1F sauf la tabulation) deviennent
// des espaces : aucun texte venu d'un fichier ne pilote un terminal ni ne coupe
// une ligne de rapport.
void RemplacerCommandes(std::string& texte);

// Prénoms, nom et profession des individus utilisés, dix parties des lieux
// utilisés : convertis depuis l'UTF-8 quand utf8 est vrai (texte rendu en UTF-8
// par la lecture), puis sans caractère de commande.
void ConvertirTextes(CIndividu* individus, int nbIndividus, CLieu* lieux, int nbLieux, bool utf8);
