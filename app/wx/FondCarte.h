#pragma once
// L'image du fond de la carte : le panneau effacé et les contours des
// départements, pour une échelle, une origine et une taille de panneau.
//
// Les contours ne changent pas tant que la vue ne bouge pas ; pendant la
// lecture du film, au survol ou quand une case change, la carte reprend cette
// image d'un bloc au lieu de retracer les 96 contours. Elle appartient au
// contrôleur de la fenêtre et survit aux dessins.
#include <wx/bitmap.h>
#include <wx/gdicmn.h>

#include "app/logic/TraitLisse.h"

struct CFondCarte {
    wxBitmap image;
    double echelle = 0;
    double origineX = 0;  // entière pour les contours au km, non arrondie de près
    double origineY = 0;
    bool traitFin = false;  // contours d'un pixel (carte lisible)
    // Le calque des étiquettes : le fond et, par-dessus, les étiquettes des
    // familles et des personnes du dernier dessin, sans les noms des
    // communes. Valable pour la vue du fond tant que calqueGarde est vrai ;
    // le redessin partiel le tient à jour.
    wxBitmap calque;
    bool calqueGarde = false;
    // Le tracé des traits fins des contours et ses tableaux de travail (de
    // la taille du panneau), gardés d'un dessin du fond à l'autre.
    CTraitLisse trait;

    bool Correspond(double e, double ox, double oy, const wxSize& taille, bool fin) const
    {
        return image.IsOk() && image.GetSize() == taille && e == echelle && ox == origineX && oy == origineY &&
               fin == traitFin;
    }
};
