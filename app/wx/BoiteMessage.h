#pragma once
// La boîte de message de la fenêtre : un texte, une icône facultative et un
// bouton « OK », assez large pour que sa barre de titre montre le titre en
// entier (la boîte d'origine de GTK se réduit à la largeur du texte et coupe
// un titre comme « Données lues »).
#include <wx/string.h>

class wxWindow;

// Montre la boîte, modale, centrée sur parent (ou sur l'écran sans parent),
// et revient quand l'utilisateur l'a fermée.
void MontrerBoiteMessage(wxWindow* parent, const wxString& titre, const wxString& texte, bool information);

// La largeur minimale, en pixels, d'une boîte dont le titre mesure
// largeurTitre pixels dans la police de la fenêtre : le titre, en police de
// barre de titre plus grasse, et les boutons de la barre.
int LargeurPourTitre(int largeurTitre);
