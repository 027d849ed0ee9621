#pragma once
// Conversions des chaînes des tables quand le fichier déclare ANSEL ou UTF-8.
#include <string>

class CIndividu;
class CLieu;

void ConvertirAnsel(std::string& texte);
// UTF-8 vers Windows-1252 : un caractère hors de Windows-1252 devient la lettre
// latine sans accent la plus proche quand elle existe, sinon « ? » ; une suite
// d'octets invalide devient « ? » ; le reste de la chaîne est toujours gardé.
void ConvertirUtf8(std::string& texte);

// Prénoms et noms des individus utilisés, cinq premières parties des lieux utilisés.
void ConvertirTextesAnsel(CIndividu* individus, int nbIndividus, CLieu* lieux, int nbLieux);
void ConvertirTextesUtf8(CIndividu* individus, int nbIndividus, CLieu* lieux, int nbLieux);
