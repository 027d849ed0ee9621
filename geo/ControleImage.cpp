/*
 * Checks each table of a gazetteer taken back from an image against the limits that the text
 * readers guarantee. TablesPlausibles chains one check per table with &&, so the first table that
 * fails stops the rest. Each check tests its count before it indexes into the table, then refuses
 * the table at the first bad name, code, rank, order or coordinate. The shared helpers accept a
 * name that is non-empty, at most 4096 bytes and free of NUL bytes, a code from 0 to 99999, and a
 * map position that is finite and within POSITION_CARTE_MAX.
 */
#include "geo/ControleImage.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "geo/Gazetteer.h"

namespace {

constexpr int CODE_MAX = 99999;             // cinq chiffres
constexpr std::size_t LONGUEUR_NOM_MAX = 4096;  // octets d'un nom, bien au-delà des vrais
constexpr double LATITUDE_MAX = 90;
constexpr double LONGITUDE_MAX = 180;

bool NomPlausible(const std::string& nom)
{
    // A std::string can hold a NUL byte in the middle of its text, and such a name is refused.
    return !nom.empty() && nom.size() <= LONGUEUR_NOM_MAX && nom.find('\0') == std::string::npos;
}

bool CodePlausible(int code)
{
    return code >= 0 && code <= CODE_MAX;
}

bool DansLaCarte(double v)
{
    // NaN and infinity are refused before the bound is tested.
    return std::isfinite(v) && std::fabs(v) <= POSITION_CARTE_MAX;
}

bool PositionPlausible(double longitude, double latitude, double x, double y, double z)
{
    // The test fabs(NaN) <= limit is false, so a NaN longitude or latitude fails here. The
    // coordinate z has no map bound, so it only has to be finite.
    return std::fabs(longitude) <= LONGITUDE_MAX && std::fabs(latitude) <= LATITUDE_MAX && DansLaCarte(x) &&
           DansLaCarte(y) && std::isfinite(z);
}

bool VillesPlausibles(const CFichierVilles& villes)
{
    if (villes.m_NbCommunes < 0 || villes.m_NbCommunes > NB_COMMUNES_MAX) return false;
    for (int i = 0; i < villes.m_NbCommunes; ++i) {
        const CCommune& c = villes.m_Communes[i];
        // Each rank must equal the entry's index, which is what LireCommunesEnOrdre gives every
        // commune it keeps.
        if (!NomPlausible(c.m_Nom) || !CodePlausible(c.m_CodeInsee) || !CodePlausible(c.m_CodePostal) ||
            c.m_Rang != i || !PositionPlausible(c.m_Longitude, c.m_Latitude, c.m_X, c.m_Y, c.m_Z))
            return false;
        // Codes strictement croissants : la recherche par dichotomie.
        if (i > 0 && villes.m_Communes[i - 1].m_CodeInsee >= c.m_CodeInsee) return false;
    }
    return true;
}

bool AlphaPlausible(const CVillesAlpha& alpha)
{
    if (alpha.m_NbCommunes < 0 || alpha.m_NbCommunes > NB_COMMUNES_MAX) return false;
    for (int i = 0; i < alpha.m_NbCommunes; ++i) {
        const CCommune& c = alpha.m_Communes[i];
        // Equal names pass the order test, so homonyms may follow each other. The INSEE codes are
        // not required to be in order here.
        if (!NomPlausible(c.m_Nom) || !CodePlausible(c.m_CodeInsee) || c.m_Rang != i) return false;
        // Noms en ordre, les homonymes à la suite.
        if (i > 0 && alpha.m_Communes[i - 1].m_Nom.compare(c.m_Nom) > 0) return false;
    }
    return true;
}

bool DepartementsPlausibles(const CDepartements& d)
{
    // A missing array is only accepted when it claims no entries.
    if (d.m_Departements == nullptr) return d.m_NbEntrees == 0;
    // Le tableau a au moins les numéros 0 à 99, et une entrée par ligne du fichier.
    if (d.m_NbEntrees < 0 || d.m_NbEntrees > NB_ENTREES_DEPARTEMENTS_MAX) return false;
    // At least NB_ENTREES_DEPARTEMENTS_MIN entries are read even when m_NbEntrees is smaller, 0
    // for example. Here an empty name is allowed, unlike for communes.
    const int longueur = std::max(d.m_NbEntrees, NB_ENTREES_DEPARTEMENTS_MIN);
    for (int k = 0; k < longueur; ++k) {
        const CDepartement& e = d.m_Departements[k];
        if (e.m_Nom.size() > LONGUEUR_NOM_MAX || e.m_Nom.find('\0') != std::string::npos ||
            !CodePlausible(e.m_ChefLieu))
            return false;
    }
    return true;
}

bool CodesPostauxPlausibles(const CCodesPostaux& codes)
{
    if (codes.NbCouples() > NB_COUPLES_POSTAUX_MAX) return false;
    // The order of the pairs is not checked here, only the count and that both codes are positive.
    for (const CCodesPostaux::CCouple& c : codes.Couples())
        if (c.codePostal <= 0 || c.codeInsee <= 0) return false;
    return true;
}

bool ContoursPlausibles(const CContour* contours)
{
    for (int n = 0; n < NB_CONTOURS; ++n) {
        const CContour& c = contours[n];
        // Every one of the NB_CONTOURS entries is checked, including the range of its number and
        // of its point count.
        if (c.m_Numero < 0 || c.m_Numero >= NB_CONTOURS || c.m_NbPoints < 0 || c.m_NbPoints > NB_POINTS_CONTOUR_MAX ||
            c.m_Nom.size() > LONGUEUR_NOM_MAX || c.m_Nom.find('\0') != std::string::npos)
            return false;
        // Les points restent dans l'étendue de la carte : à tout zoom, leurs
        // pixels restent loin des bornes d'un int.
        for (int p = 0; p < c.m_NbPoints; ++p)
            if (!DansLaCarte(c.m_Points[p].x) || !DansLaCarte(c.m_Points[p].y)) return false;
        // The contour's own position only has to be finite, with no map bound.
        if (!std::isfinite(c.m_Longitude) || !std::isfinite(c.m_Latitude) || !std::isfinite(c.m_X) ||
            !std::isfinite(c.m_Y) || !std::isfinite(c.m_Z))
            return false;
    }
    return true;
}

}  // namespace

bool TablesPlausibles(const CGazetteer& g)
{
    return VillesPlausibles(g.m_villes) && AlphaPlausible(g.m_villesAlpha) && DepartementsPlausibles(g.m_departements) &&
           CodesPostauxPlausibles(g.m_codesPostaux) && ContoursPlausibles(g.m_contours.get());
}
