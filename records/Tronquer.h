#pragma once
// Conversion d'un réel en entier sans comportement indéfini : un pixel, un
// point de contour ou une taille de police calculés en double précision.
#include <climits>

// Le réel tronqué vers zéro, saturé aux bornes d'un int : au-delà de INT_MAX
// donne INT_MAX, en deçà de INT_MIN donne INT_MIN, NaN donne 0.
constexpr int Tronquer(double v)
{
    if (!(v == v)) return 0;  // NaN
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}
