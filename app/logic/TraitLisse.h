#pragma once
// Le trait d'un pixel lissé des contours, tracé directement dans les pixels
// d'une image 32 bits.
//
// Un redessin complet de la carte trace les côtes et les limites des 96
// départements : des dizaines de milliers de segments d'un pixel de long.
// Une bibliothèque de dessin générale en fait un polygone exact (joints
// arrondis compris) qu'elle remplit ensuite en le lissant : c'était le plus
// gros poste du redessin. Ici, chaque segment couvre, sur chaque colonne de
// pixels qu'il traverse (sur chaque rangée s'il est plus vertical
// qu'horizontal), la bande d'un pixel d'épaisseur centrée sur sa droite :
// un pixel reçoit la part de sa hauteur que la bande recouvre. Le long d'un
// contour, chaque pixel garde la plus forte couverture des segments qui le
// touchent : les joints ne noircissent pas le trait. Chaque segment est
// prolongé d'un quart de pixel à ses deux bouts, comme un joint arrondi
// bouche l'angle de deux segments.
#include <cstdint>
#include <vector>

#include "app/logic/ContourEcran.h"
#include "ports/SurfaceDessin.h"

// Les pixels d'une image, au format 32 bits de cairo : un mot par pixel,
// alpha, rouge, vert, bleu du poids fort au poids faible, couleurs
// prémultipliées par l'alpha (une image sans alpha ignore l'octet fort).
struct CPixels {
    std::uint32_t* donnees = nullptr;
    int largeur = 0, hauteur = 0;
    int pas = 0;  // mots d'une rangée à la suivante (au moins la largeur)
};

class CTraitLisse {
public:
    // Trace le contour fermé des n points (dernier relié au premier) d'un
    // trait d'un pixel de la couleur donnée. Un point (x, y) est au coin
    // supérieur gauche du pixel (x, y) ; le trait passe par les points
    // décalés de (decalageX, decalageY). Ce qui sort de l'image n'est pas
    // tracé ; les points non finis sont ignorés avec leurs segments. Faux,
    // sans rien tracer, pour une image sans pixels ou de plus de 2³² mots.
    bool TracerContour(const CPixels& image, const PointEcran* points, int n, Couleur couleur, double decalageX = 0,
                       double decalageY = 0);

private:
    // Couvre les pixels d'un segment (coordonnées décalées).
    void Segment(double ax, double ay, double bx, double by);
    // Couvre les pixels d'un segment qui part de u = ua, v = va et avance de
    // (du, dv), u le long des colonnes (Horizontal) ou des rangées.
    template <bool Horizontal>
    void Balayer(double ua, double va, double du, double dv);

    int m_largeur = 0, m_hauteur = 0, m_pas = 0;
    // Couverture de chaque pixel pour le contour en cours (0 : non touché),
    // remise à zéro pixel par pixel après chaque contour.
    std::vector<std::uint8_t> m_couverture;
    std::vector<std::uint32_t> m_touches;  // pixels touchés, rangée × pas + colonne
};
