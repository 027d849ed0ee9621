#pragma once
// Le fond de la carte : la mer sur toute la surface, puis les terres autour
// de la France (pays voisins avec leurs côtes et frontières, la France
// grossière sans trait), sur lesquelles les départements se posent ensuite.
#include <vector>

class SurfaceDessin;
struct CTerre;

// Dessine le fond dans le repère des contours (pixel = echelle × (point −
// origine)) : au km (origine entière, PolygoneFond) ou, avec precis, dans le
// repère non arrondi des contours précis (PolygonePrecis). Sans terres, rien
// n'est dessiné : la surface garde sa couleur d'effacement, comme avant.
void DessinerFondTerres(const std::vector<CTerre>& terres, SurfaceDessin& surface, double echelle, double origineX,
                        double origineY, bool precis = false);
