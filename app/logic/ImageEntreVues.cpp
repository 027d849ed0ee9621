#include "app/logic/ImageEntreVues.h"

#include <cmath>

CImageEntreVues ImageEntreVues(const CVueCarte& image, const CVueCarte& vue)
{
    CImageEntreVues t;
    if (!(image.zoom > 0) || !(vue.zoom > 0) || !std::isfinite(image.zoom) || !std::isfinite(vue.zoom)) return t;
    // Un point p de la carte est au pixel zi × (p − di) de l'image et au
    // pixel zv × (p − dv) de la vue : zv / zi × pixel de l'image + zv × (di − dv).
    t.echelle = vue.zoom / image.zoom;
    t.dx = vue.zoom * (image.decalageX - vue.decalageX);
    t.dy = vue.zoom * (image.decalageY - vue.decalageY);
    return t;
}
