#pragma once
// Version, auteurs et licence de Kavrel : textes de --version et de la boîte
// « About », en Windows-1252.
#include <string>

// Numéro de version du projet (« 1.0 »).
std::string NumeroVersion();

// Texte de --version : « PROGRAMME (Kavrel) VERSION », les auteurs, l'année,
// la licence du programme et celle des données.
std::string TexteVersion(const std::string& programme);

// Texte de la boîte « About ».
std::string TexteAPropos();
