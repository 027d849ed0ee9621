#pragma once
// Le contexte cairo sur lequel wxWidgets dessine un DC.
#include <wx/dc.h>

// Le contexte cairo natif du DC (wxGTK 3 : tous les DC de la fenêtre et les
// DC mémoire), ou nul quand le rendu passe par autre chose.
void* ContexteCairo(wxDC& dc);
