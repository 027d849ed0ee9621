#pragma once
// Glisser la carte et tourner la molette sans la redessiner : tant que le
// geste dure, le panneau montre la dernière image de la carte déplacée (une
// simple copie de pixels) ou agrandie et déplacée (un cran de molette) ; la
// carte n'est redessinée en entier que quand le geste marque une pause ou
// finit.
#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/graphics.h>

#include "app/logic/ImageEntreVues.h"

// Pose l'image décalée de (dx, dy) pixels et peint le fond sur ce qu'elle
// découvre.
void PoserImageDecalee(wxDC& dc, const wxBitmap& image, int dx, int dy, const wxColour& fond);

// Pose l'image portée par t (agrandie ou réduite, puis déplacée) et peint le
// fond sur ce qu'elle découvre ; sans agrandissement, PoserImageDecalee.
// imageGc, quand elle est donnée, est la même image déjà préparée pour le
// contexte graphique (préparée une fois par geste, pas à chaque cran).
void PoserImageTransformee(wxDC& dc, const wxBitmap& image, const CImageEntreVues& t, const wxColour& fond,
                           const wxGraphicsBitmap* imageGc = nullptr);

// Pause du geste, en millisecondes, après laquelle la carte est redessinée
// en entier.
inline constexpr int PAUSE_GLISSER_MS = 120;
