#pragma once
// Les pictogrammes du bouton de lecture : le triangle ▶ (lancer le film) et
// les deux barres ⏸ (l'arrêter), dessinés à la taille voulue dans la couleur
// du texte des boutons, sur fond transparent.
#include <wx/bitmap.h>
#include <wx/colour.h>

// ▶ dans un carré de « cote » pixels.
wxBitmap IconeLecture(int cote, const wxColour& couleur);
// ⏸ dans un carré de « cote » pixels.
wxBitmap IconePause(int cote, const wxColour& couleur);
