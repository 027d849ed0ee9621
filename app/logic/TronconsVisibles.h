#pragma once
// Les morceaux d'un contour fermé qui passent dans l'image. De près, la côte
// d'un département court bien au-delà du cadre : tracer ses segments hors de
// l'image coûte autant que les autres et ne se voit pas. On ne trace que les
// suites de segments qui touchent le cadre élargi d'une marge ; chaque suite
// commence et finit par un point hors du cadre élargi, si bien que ses bouts
// (sans jointure) ne se voient pas plus que les segments laissés.
#include <vector>

#include "app/logic/ContourEcran.h"

// Une suite de points consécutifs du contour, indices pris modulo le nombre
// de points : debut, debut + 1, …, debut + nbPoints − 1.
struct CTronconContour {
    int debut = 0;
    int nbPoints = 0;
};

// Vrai quand tous les segments du contour (le dernier point rejoint le
// premier) touchent le cadre [−marge, largeur + marge] × [−marge, hauteur +
// marge] : le contour se trace alors fermé, tel quel. Sinon, troncons (vidé
// d'abord) reçoit les suites de segments qui le touchent, au moins deux points
// chacune ; aucune si le contour passe entièrement hors du cadre. Un segment
// touche le cadre quand sa boîte englobante le touche.
bool TronconsVisibles(const PointEcran* points, int nb, double largeur, double hauteur, double marge,
                      std::vector<CTronconContour>& troncons);
