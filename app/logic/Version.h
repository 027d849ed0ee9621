#pragma once
// Version, auteurs et licence de Kavrel : textes de --version et de la boîte
// « About », en Windows-1252.
#include <string>

// Numéro de version du projet (« 1.0 »).
std::string NumeroVersion();

// Texte de --version : « PROGRAMME (Kavrel) VERSION », les auteurs, l'année,
// la licence du programme et celle des données.
std::string TexteVersion(const std::string& programme);


// Ce que montre la boîte « À propos » (Windows-1252).
struct CInfosAPropos {
    std::string version;      // « 1.0 »
    std::string description;  // une phrase sur le programme
    std::string copyright;    // « © 2026 l'équipe Kavrel »
    std::string licence;      // la licence du programme et celle des données
    std::string credits;      // les producteurs des données géographiques
    std::string siteWeb;      // l'adresse du projet
};

CInfosAPropos InfosAPropos();
