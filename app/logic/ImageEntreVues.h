#pragma once
// Montrer tout de suite la dernière image de la carte pour une vue qui vient
// de changer (glisser, cran de molette) : la même image agrandie ou réduite
// et déplacée, en attendant le dessin complet de la nouvelle vue.
#include "app/logic/CadrageVue.h"

// pixel dans la vue = echelle × pixel dans l'image + (dx, dy).
struct CImageEntreVues {
    double echelle = 1;
    double dx = 0, dy = 0;
};

// La transformation qui porte l'image dessinée pour la vue « image » à sa
// place dans la vue « vue » : chaque point de la carte y retombe sous son
// pixel de la nouvelle vue. Un zoom nul ou non fini donne l'identité.
CImageEntreVues ImageEntreVues(const CVueCarte& image, const CVueCarte& vue);
