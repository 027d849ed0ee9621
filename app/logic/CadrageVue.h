#pragma once
// Géométrie de la vue de la carte : ajuster une étendue de la carte (la
// France avec la Corse, les communes d'une famille) à un panneau de pixels,
// garder le centre géographique quand le panneau change de taille, et passer
// d'une vue de la session à l'autre.
//
// Repère de la carte : x = X − 60, y = 2700 − Y en km de Lambert II étendu
// (y croît vers le sud) ; pixel = zoom × (point − décalage).
#include <optional>

#include "records/Calendrier.h"

class CSessionKavrel;
class CContour;

// Une étendue du repère de la carte, en km ; vide tant qu'aucun point n'y est.
struct CBoiteCarte {
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    bool vide = true;

    void Ajouter(double x, double y);
    void Ajouter(const CBoiteCarte& autre);
    double Largeur() const { return vide ? 0 : xmax - xmin; }
    double Hauteur() const { return vide ? 0 : ymax - ymin; }
    double CentreX() const { return (xmin + xmax) / 2; }
    double CentreY() const { return (ymin + ymax) / 2; }
};

// La vue : zoom (pixels par km) et décalages (km, coin haut gauche du panneau).
struct CVueCarte {
    double zoom = 0.5;
    double decalageX = 0;
    double decalageY = 0;
    bool operator==(const CVueCarte&) const = default;

    // Le point de la carte au centre d'un panneau largeur × hauteur.
    double CentreX(int largeur) const { return decalageX + largeur / (2 * zoom); }
    double CentreY(int hauteur) const { return decalageY + hauteur / (2 * zoom); }
    // Pixels d'un point de la carte.
    double PixelX(double x) const { return zoom * (x - decalageX); }
    double PixelY(double y) const { return zoom * (y - decalageY); }
};

// Marge laissée autour de la France ajustée au panneau, par côté : une
// fraction de la dimension du panneau.
inline constexpr double MARGE_FRANCE = 0.02;
// Autour des communes d'une famille, la marge laisse la place de leurs
// étiquettes, écrites au-dessus et à droite de leur croix.
inline constexpr double MARGE_FAMILLE = 0.12;
// Au-delà de ce zoom, les contours des départements se tracent avec leurs
// points précis (au mètre) : leurs points entiers, posés au km près, feraient
// des marches de plus de deux pixels.
inline constexpr double ZOOM_CONTOURS_PRECIS = 2;  // pixels par km
// Zoom le plus fort du cadrage sur une famille et de la caméra du film : celui
// où l'étiquette d'une commune se lit encore au milieu de ses voisines (deux
// bourgs à 8 km l'un de l'autre sont à une centaine de pixels) et où une
// famille d'un pays d'une soixantaine de km remplit une image de 1280 pixels
// avec sa marge. Les contours y sont tracés avec leurs points précis.
inline constexpr double ZOOM_CADRAGE_MAX = 12;  // pixels par km
// Au-delà de ce zoom, la carte trace les contours d'un trait d'un pixel : le
// trait de la carte ordinaire, porté à l'échelle, grossirait.
inline constexpr double ZOOM_TRAIT_FIN = 1;  // pixels par km

// Point de la carte d'une commune (km du repère).
double XCarte(double lambertX);
double YCarte(double lambertY);

// L'étendue des contours des départements 1 à 96 (la France métropolitaine
// et la Corse) ; vide si aucun contour n'est chargé.
CBoiteCarte BoiteFrance(const CContour* contours, int nbContours);
CBoiteCarte BoiteFrance(const CSessionKavrel& session);

// La vue qui montre toute la boîte centrée dans le panneau, avec marge
// (fraction de chaque dimension, par côté), sans dépasser zoomMax ni
// descendre sous zoomMin. Les décalages sont des km entiers : les contours,
// posés à une origine entière, tombent alors exactement sous les communes.
// Une boîte vide ou un panneau sans taille rend la vue du départ.
CVueCarte VueAjustee(const CBoiteCarte& boite, int largeur, int hauteur, double marge, double zoomMin,
                     double zoomMax);

// Toute la France dans le panneau.
CVueCarte VueFrance(const CSessionKavrel& session, int largeur, int hauteur);

// Le panneau passe de ancienne à nouvelle taille : même centre géographique,
// et ce qu'on voyait de la carte utile (la France, en général) garde la même
// fraction du panneau dans la dimension qui la limite : une France qui
// remplissait le panneau le remplit encore, une région agrandie reste
// entièrement visible. Sans carte utile visible, l'étendue visible reste
// visible.
CVueCarte VueRedimensionnee(const CVueCarte& vue, int ancienneLargeur, int ancienneHauteur, int nouvelleLargeur,
                            int nouvelleHauteur, const CBoiteCarte& utile = {});

// Les communes des événements datés de la période [du, au] (jours compris ;
// sans borne, tout le fichier), hors lieux inconnus et événements à venir.
CBoiteCarte BoiteFamille(const CSessionKavrel& session, std::optional<Instant> du = std::nullopt,
                         std::optional<Instant> au = std::nullopt);

// Cadrer sur la famille : ses communes avec une marge, entre toute la France
// et ZOOM_CADRAGE_MAX ; toute la France quand aucune commune n'est connue.
CVueCarte VueFamille(const CSessionKavrel& session, int largeur, int hauteur, std::optional<Instant> du = std::nullopt,
                     std::optional<Instant> au = std::nullopt);

// La vue de la session, et la pose d'une vue dans la session.
CVueCarte VueDe(const CSessionKavrel& session);
void PoserVue(CSessionKavrel& session, const CVueCarte& vue);
