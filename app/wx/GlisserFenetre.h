#pragma once
// Glisser la carte sans la redessiner : pendant que le pointeur bouge, le
// panneau montre la dernière image de la carte déplacée d'autant (une simple
// copie de pixels) ; la carte n'est redessinée en entier que quand le
// mouvement marque une pause ou finit.
#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/dc.h>

// Pose l'image décalée de (dx, dy) pixels et peint le fond sur ce qu'elle
// découvre.
void PoserImageDecalee(wxDC& dc, const wxBitmap& image, int dx, int dy, const wxColour& fond);

// Pause du pointeur, en millisecondes, après laquelle la carte est redessinée
// en entier pendant un glisser.
inline constexpr int PAUSE_GLISSER_MS = 120;
