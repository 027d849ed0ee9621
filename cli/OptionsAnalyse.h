#pragma once
// Les options de la commande kavrel-analyse.
#include <optional>
#include <string>

#include "app/logic/CameraFilm.h"
#include "records/Calendrier.h"

struct COptionsAnalyse {
    std::string fichier;
    std::string donnees;                 // vide : recherche habituelle
    std::optional<Instant> maintenant;   // --maintenant
    bool chronologie = false;
    bool lieux = false;                  // --lieux : chaque lieu et comment il a été situé
    std::optional<Instant> carte;        // --carte
    std::string svg;
    bool familles = false, enfants = false, isoles = false, departements = false;
    bool lisible = false, legende = false;  // carte lisible, légende
    double zoom = 0.5;
    double decalageX = 0, decalageY = 0;
    bool vueDonnee = false;               // --zoom ou --decalage : la vue l'emporte sur le cadrage
    std::optional<CadrageFilm> cadrage;   // --cadrage
    std::string png;                     // --png, avec --carte
    std::string film;                    // --film
    std::optional<Instant> du, au;       // période du film
    double vitesse = 1;                  // événements par seconde
    std::optional<int> largeur, hauteur; // --taille LxH
    int imagesParSeconde = 25;
    bool temps = false;
    bool aide = false;
    bool version = false;
};

// Lit les arguments. En cas d'erreur, rend faux et remplit le message (UTF-8).
bool LireOptions(int argc, const char* const* argv, COptionsAnalyse& options, std::string& erreur);

// « LxH » (deux entiers positifs) ; faux sinon.
bool LireTaille(const std::string& texte, int& largeur, int& hauteur);

// « AAAA-MM-JJ » vers minuit de ce jour ; vide si la date n'existe pas.
std::optional<Instant> LireJourIso(const std::string& texte);

extern const char* const TEXTE_AIDE;
