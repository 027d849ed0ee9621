#pragma once
// La barre d'échelle de la carte : une longueur ronde en km (1, 2, 5, 10,
// 20, 50, 100, 200 km…) qui tient dans une part du panneau au zoom courant,
// posée dans un coin libre : ni sur l'événement affiché, ni sous la légende,
// ni sous le bandeau du film.
#include <string>
#include <vector>

#include "app/logic/Legende.h"
#include "ports/SurfaceDessin.h"

// Longueur de la barre, au plus, en pixels : un quart de la largeur, et pas
// plus de LONGUEUR_ECHELLE_MAX.
inline constexpr int LONGUEUR_ECHELLE_MAX = 200;  // pixels

// La plus grande longueur ronde (1, 2 ou 5 fois une puissance de 10, en km)
// dont la barre tient dans pixelsMax au zoom donné (pixels par km) ; 0 si
// même 1 km n'y tient pas.
int LongueurEchelleKm(double zoom, double pixelsMax);

// « 50 km », « 2 000 km » (Windows-1252).
std::string TexteEchelle(int km);

// La barre et sa boîte : visible faux quand le panneau est trop petit.
struct CPlaceEchelle {
    bool visible = false;
    int x = 0, y = 0, largeur = 0, hauteur = 0;  // boîte
    int km = 0;
    int longueur = 0;  // pixels de la barre
    std::string texte;
};

// Dans le coin bas gauche, sinon bas droit, haut gauche, haut droit : le
// premier où ni un point à éviter ni la légende ne tombent sous la boîte.
// margeBas : les pixels du bas de la surface que la carte ne montre pas (le
// bandeau du film).
CPlaceEchelle PlacerEchelle(const SurfaceDessin& surface, double zoom, const std::vector<CPointEvite>& aEviter,
                            const CPlaceLegende& legende, int margeBas = 0);

void DessinerEchelle(SurfaceDessin& surface, const CPlaceEchelle& place);
