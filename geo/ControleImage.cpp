#include "geo/ControleImage.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "geo/Gazetteer.h"

namespace {

constexpr int CODE_MAX = 99999;                 // cinq chiffres
constexpr std::size_t LONGUEUR_NOM_MAX = 4096;  // octets d'un nom, bien au-delà des vrais
constexpr double LATITUDE_MAX = 90;
constexpr double LONGITUDE_MAX = 180;

bool DansLaCarte(double v)
{
    return std::isfinite(v) && std::fabs(v) <= POSITION_CARTE_MAX;
}

bool TextePlausible(std::string_view texte)
{
    return texte.size() <= LONGUEUR_NOM_MAX && texte.find('\0') == std::string_view::npos;
}

}  // namespace

bool NomPlausible(std::string_view nom)
{
    return !nom.empty() && TextePlausible(nom);
}

bool CodePlausible(int code)
{
    return code >= 0 && code <= CODE_MAX;
}

bool PositionPlausible(double longitude, double latitude, double x, double y, double z)
{
    return std::fabs(longitude) <= LONGITUDE_MAX && std::fabs(latitude) <= LATITUDE_MAX && DansLaCarte(x) &&
           DansLaCarte(y) && std::isfinite(z);
}

bool DepartementsPlausibles(const CDepartements& d)
{
    if (d.m_Departements == nullptr) return d.m_NbEntrees == 0;
    // Le tableau a au moins les numéros 0 à 99, et une entrée par ligne du fichier.
    if (d.m_NbEntrees < 0 || d.m_NbEntrees > NB_ENTREES_DEPARTEMENTS_MAX) return false;
    const int longueur = std::max(d.m_NbEntrees, NB_ENTREES_DEPARTEMENTS_MIN);
    for (int k = 0; k < longueur; ++k) {
        const CDepartement& e = d.m_Departements[k];
        if (!TextePlausible(e.m_Nom) || !CodePlausible(e.m_ChefLieu)) return false;
    }
    return true;
}

bool CodesPostauxPlausibles(const CCodesPostaux& codes)
{
    if (codes.NbCouples() > NB_COUPLES_POSTAUX_MAX) return false;
    for (const CCodesPostaux::CCouple& c : codes.Couples())
        if (c.codePostal <= 0 || c.codeInsee <= 0) return false;
    return true;
}

bool ContourPlausible(const CContour& c)
{
    if (c.m_Numero < 0 || c.m_Numero >= NB_CONTOURS || c.m_NbPoints < 0 || c.m_NbPoints > NB_POINTS_CONTOUR_MAX ||
        !TextePlausible(c.m_Nom))
        return false;
    // Les points restent dans l'étendue de la carte : à tout zoom, leurs
    // pixels restent loin des bornes d'un int.
    for (int p = 0; p < c.m_NbPoints; ++p)
        if (!DansLaCarte(c.m_Points[p].x) || !DansLaCarte(c.m_Points[p].y)) return false;
    return std::isfinite(c.m_Longitude) && std::isfinite(c.m_Latitude) && std::isfinite(c.m_X) &&
           std::isfinite(c.m_Y) && std::isfinite(c.m_Z);
}
