#pragma once
// L'icône de Kavrel (packaging/icones), compilée dans le programme à
// plusieurs tailles : barre de titre, boîtes, « À propos ».
#include <cstddef>
#include <vector>

#include <wx/iconbndl.h>

struct CIconePng {
    const unsigned char* octets;
    std::size_t taille;
};

// Les images PNG de l'icône, de la plus petite à la plus grande.
const std::vector<CIconePng>& IconesPng();

// L'icône à toutes ses tailles, pour SetIcons.
const wxIconBundle& IconesKavrel();

// L'icône la plus proche de la taille donnée (en pixels).
wxIcon IconeKavrel(int taille);

// Donne l'icône de Kavrel à toutes les fenêtres qui n'en ont pas, y compris
// les dialogues que GTK construit lui-même (fichiers, « À propos »).
void PoserIconeParDefaut();
