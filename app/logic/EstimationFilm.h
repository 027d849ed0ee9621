#pragma once
// Ce qu'un film exporté demandera avant qu'on le lance : sa durée, son nombre
// d'événements et la taille du fichier, pour prévenir l'utilisateur d'un
// export de plusieurs heures ou de plusieurs gigaoctets.
#include <cstdint>
#include <string>

struct CEstimationFilm {
    int nbEvenements = 0;
    double secondes = 0;        // durée du film
    std::int64_t octets = 0;    // taille estimée du fichier (estimation haute)
    bool aConfirmer = false;    // au-delà de 30 minutes ou de 2 Go
};

// Durée : chaque événement reste 1/vitesse seconde. Taille : chaque événement
// est une image clé dont le poids croît comme la racine du nombre de pixels
// (les étiquettes et les contours sont des traits), les images qui le
// prolongent ne pèsent presque rien. Préconditions : vitesse > 0, largeur et
// hauteur > 0.
CEstimationFilm EstimerFilm(int nbEvenements, double vitesse, int largeur, int hauteur, int imagesParSeconde);

// « 45 s », « 12 min 30 s », « 1 h 54 min » (Windows-1252).
std::string TexteDuree(double secondes);

// « 850 Ko », « 12 Mo », « 8,1 Go » : unités de 1000, une décimale sous 10.
std::string TexteTaille(std::int64_t octets);

// « 54 666 événements, 1 h 54 min de film, environ 8,1 Go » ; « 1 événement » au singulier.
std::string TexteEstimationFilm(const CEstimationFilm& estimation);
