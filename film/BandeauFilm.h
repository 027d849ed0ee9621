#pragma once
// Le bandeau de titre d'une image du film, en bas de l'image : la date et la
// description de l'événement sur la première ligne, son lieu et la
// population de la carte sur la seconde.
#include <string>

struct CAffichageEvenement;
class SurfaceImage;

// Les textes du bandeau, en Windows-1252.
struct CTextesBandeau {
    std::string titre;       // « 12/05/1852 — Naissance de Pierre MARTIN »
    std::string lieu;        // texte du lieu, vide sans lieu
    std::string population;  // « Population : 1234 »
};

CTextesBandeau TextesBandeau(const CAffichageEvenement& affichage, int population);

// Hauteur du bandeau en pixels pour une image de cette hauteur.
int HauteurBandeau(int hauteurImage);

// Peint le bandeau par-dessus le bas de l'image.
void DessinerBandeau(SurfaceImage& surface, const CTextesBandeau& textes);
