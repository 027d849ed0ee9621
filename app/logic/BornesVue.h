#pragma once
// Bornes de la vue de la carte : le zoom (pixels par km) et les décalages (km
// du repère de la carte au coin haut gauche du panneau) restent dans des
// plages où chaque coordonnée dessinée tient dans un int et où la France reste
// à portée de la souris.
class CSessionKavrel;

// La France tient dans 55 pixels au zoom minimal ; au zoom maximal un pixel
// vaut 5 m.
constexpr double ZOOM_MIN = 0.05;  // pixels par km
constexpr double ZOOM_MAX = 200;   // pixels par km
constexpr double ZOOM_DEPART = 0.5;
// Le repère de la carte couvre la France de 0 à 1 150 km vers l'est et de 0 à
// 1 100 km vers le sud ; le coin du panneau reste à moins de 2 000 km de ses
// bords. Au zoom maximal, un point du répertoire est alors à moins de
// 200 × (2 000 + 1 150 + marge) ≈ 700 000 pixels du coin : loin des bornes d'un int.
constexpr double DECALAGE_MIN = -2000;  // km
constexpr double DECALAGE_MAX = 3150;   // km

// Zoom ramené dans [ZOOM_MIN, ZOOM_MAX] ; NaN donne le zoom de départ.
double BornerZoom(double zoom);
// Décalage ramené dans [DECALAGE_MIN, DECALAGE_MAX] ; NaN donne 0.
double BornerDecalage(double decalage);
// Vrai quand la valeur est un nombre fini dans la plage (pour refuser une option).
bool ZoomPermis(double zoom);
bool DecalagePermis(double decalage);
// Ramène le zoom et les deux décalages de la session dans leurs plages.
void BornerVue(CSessionKavrel& session);
