#pragma once
// Un contour de département porté à l'écran pour un trait fin : ses points
// en pixels non arrondis, sans ceux qui tombent à moins d'une fraction de
// pixel du point gardé précédent. À l'échelle de toute la France, un
// département de mille points n'en garde que quelques dizaines : le trait
// lissé est le même à l'œil, et le tracer coûte bien moins.
#include <vector>

#include "ports/SurfaceDessin.h"

struct PointEcran {
    double x = 0, y = 0;
};

// Écart minimal (pixels) entre deux points gardés.
inline constexpr double ECART_POINTS_CONTOUR = 0.75;

// Les points du polygone à l'écran : pixel = echelle × (point − origine).
// Le premier est toujours gardé ; un point est gardé quand il est à au moins
// ECART_POINTS_CONTOUR pixels du dernier gardé (les sauts d'un morceau du
// contour à l'autre le sont donc toujours). Le dernier point est gardé quand
// il diffère du dernier gardé. Rend le nombre de points écrits dans ecran
// (vidé d'abord) ; moins de 3 : le contour tient dans un pixel.
int ContourEcran(const PointCarte* points, int nb, double echelle, int origineX, int origineY,
                 std::vector<PointEcran>& ecran);
// Le même, pour des points et une origine non arrondis (contours précis).
int ContourEcran(const PointPrecis* points, int nb, double echelle, double origineX, double origineY,
                 std::vector<PointEcran>& ecran);
