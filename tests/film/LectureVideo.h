#pragma once
// Relecture d'un film écrit, par libavformat et libavcodec : ce qu'un lecteur
// en verrait (codec, taille, cadence, durée, nombre d'images) et les images
// elles-mêmes, en pixels 32 bits B, G, R, inutilisé.
#include <cstdint>
#include <string>
#include <vector>

struct CFilmLu {
    std::string erreur;       // vide si le fichier s'est lu en entier
    std::string codec;        // « h264 », « vp9 »
    std::string conteneur;    // nom du démultiplexeur
    int largeur = 0;
    int hauteur = 0;
    double imagesParSeconde = 0;  // cadence annoncée par le conteneur
    double duree = 0;             // secondes, fin de la dernière image
    int nbImages = 0;             // images décodées
    int nbErreursDecodage = 0;
    // Les images demandées, dans l'ordre des indices donnés.
    std::vector<std::vector<std::uint8_t>> images;
};

// Décode tout le fichier ; garde les images aux indices donnés (croissants).
CFilmLu LireFilm(const std::string& chemin, const std::vector<int>& imagesGardees = {});

// Rapport signal sur bruit crête (dB) entre deux images de même taille, sur
// les trois composantes ; l'infini si elles sont identiques.
double Psnr(const std::uint8_t* a, int pasA, const std::uint8_t* b, int pasB, int largeur, int hauteur);

// Lit un PNG en pixels 32 bits B, G, R, X (pas = 4 × largeur).
std::vector<std::uint8_t> LirePng(const std::string& chemin, int& largeur, int& hauteur);
