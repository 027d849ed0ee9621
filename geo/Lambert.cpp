// Conversion WGS84 -> Lambert II étendu, avec les constantes publiées par l'IGN :
// WGS84 géographique -> WGS84 géocentrique -> translation vers la NTF -> NTF
// géographique sur l'ellipsoïde de Clarke 1880 (IGN), en grades depuis le
// méridien de Paris -> projection conique conforme de Lambert zone II -> km,
// 2000 km ajoutés à l'ordonnée.
//
// Une seule mise en œuvre sert CCommune et CContour : chaque étape est un
// modèle qui travaille sur les cinq champs de son propriétaire (m_Longitude,
// m_Latitude, m_X, m_Y, m_Z). Aucune allocation, nombre d'itérations fixe.
#include <cmath>

#include "geo/CCommune.h"
#include "geo/Gazetteer.h"

namespace {

// Constantes telles que stockées par la chaîne de calcul (double précision).
constexpr double DEGRE_VERS_RADIAN = 0.017453292519943278;
// π tronqué : la chaîne publiée emploie cette valeur pour toute conversion
// grades <-> radians, et non le π complet du double.
constexpr double PI_TRONQUE = 3.14159265358979;
constexpr double WGS84_A = 6378137.0;              // demi-grand axe, m
constexpr double WGS84_E2 = 0.00669438;            // carré de l'excentricité
constexpr double WGS84_UN_MOINS_E2 = 0.99330562;   // stocké à part
constexpr double HAUTEUR = 0.0;                    // tout point est pris à hauteur 0, m
constexpr double TX_NTF = 168.0;                   // translation WGS84 -> NTF, m
constexpr double TY_NTF = 60.0;
constexpr double TZ_NTF = -320.0;
constexpr double CLARKE_A = 6378249.2;             // Clarke 1880 (IGN), demi-grand axe, m
constexpr double CLARKE_A2 = 40682062857300.64;    // son carré, stocké à part, m²
constexpr double CLARKE_E2 = 0.00680348765;        // carré de l'excentricité
constexpr int ITERATIONS_LATITUDE = 4;             // sans test de convergence
constexpr double MERIDIEN_PARIS = 2.596921296;     // grades à l'est de Greenwich
constexpr double PHI0 = 0.8168140899333455;        // latitude d'origine (52 grades), rad
constexpr double L0 = 0.9215573613;                // latitude isométrique de PHI0
constexpr double R0 = 5999695.768;                 // rayon du parallèle d'origine, m
constexpr double XS = 600000.0;                    // abscisse du méridien de Paris, m
constexpr double YS = 6199695.768;                 // ordonnée du sommet du cône (zone II), m
constexpr double PI_SUR_4 = 0.7853981633974475;
constexpr double METRES_PAR_KM = 1000.0;
constexpr double DECALAGE_ETENDU = 2000.0;         // km ajoutés à l'ordonnée

// 1. Degrés WGS84 -> coordonnées géocentriques WGS84 (m).
template <class P>
void EtapeGeographiqueVersCartesien(P& p)
{
    p.m_Longitude = p.m_Longitude * DEGRE_VERS_RADIAN;
    p.m_Latitude = p.m_Latitude * DEGRE_VERS_RADIAN;
    const double sinPhi = std::sin(p.m_Latitude);
    const double n = WGS84_A / std::sqrt(1.0 - sinPhi * sinPhi * WGS84_E2);
    const double cosPhi = std::cos(p.m_Latitude);
    p.m_X = std::cos(p.m_Longitude) * (cosPhi * (n + HAUTEUR));
    p.m_Y = std::sin(p.m_Longitude) * (cosPhi * (n + HAUTEUR));
    p.m_Z = (n * WGS84_UN_MOINS_E2 + HAUTEUR) * sinPhi;
}

// 2. Translation à trois paramètres vers la NTF (m).
template <class P>
void EtapeDecalerWgs84VersNtf(P& p)
{
    p.m_X += TX_NTF;
    p.m_Y += TY_NTF;
    p.m_Z += TZ_NTF;
}

// 3. Géocentrique NTF -> géographique sur Clarke 1880 ; m_X, m_Y en grades
// (longitude depuis le méridien de Paris, latitude), m_Z hauteur en m.
template <class P>
void EtapeCartesienVersGeographique(P& p)
{
    const double rayon = std::sqrt(p.m_X * p.m_X + p.m_Y * p.m_Y);
    p.m_Longitude = 2.0 * std::atan(p.m_Y / (rayon + p.m_X));
    p.m_Latitude = 0.0;
    double n = CLARKE_A;
    for (int i = 0; i < ITERATIONS_LATITUDE; ++i) {
        const double sinPhi = std::sin(p.m_Latitude);
        n = CLARKE_A / std::sqrt(1.0 - sinPhi * sinPhi * CLARKE_E2);
        p.m_Latitude = std::atan((sinPhi * (n * CLARKE_E2) + p.m_Z) / rayon);
    }
    p.m_Z = rayon * std::cos(p.m_Latitude) + std::sin(p.m_Latitude) * p.m_Z - CLARKE_A2 / n;
    p.m_Y = p.m_Latitude * 200.0 / PI_TRONQUE;
    p.m_X = p.m_Longitude * 200.0 / PI_TRONQUE - MERIDIEN_PARIS;
}

// 4. Grades NTF -> Lambert zone II (m).
template <class P>
void EtapeProjeterLambert(P& p)
{
    const double e = std::sqrt(CLARKE_E2);
    const double n = std::sin(PHI0);
    p.m_Longitude = p.m_X * PI_TRONQUE / 200.0;
    p.m_Latitude = p.m_Y * PI_TRONQUE / 200.0;
    const double eSinPhi = e * std::sin(p.m_Latitude);
    const double latitudeIsometrique = std::log(std::tan(p.m_Latitude * 0.5 + PI_SUR_4))
                                       - std::log((1.0 + eSinPhi) / (1.0 - eSinPhi)) * (e * 0.5);
    const double r = std::exp((L0 - latitudeIsometrique) * n) * R0;
    p.m_X = std::sin(p.m_Longitude * n) * r + XS;
    p.m_Y = YS - std::cos(p.m_Longitude * n) * r;
}

// Les quatre étapes, puis le passage en km de Lambert II étendu.
template <class P>
void Convertir(P& p)
{
    EtapeGeographiqueVersCartesien(p);
    EtapeDecalerWgs84VersNtf(p);
    EtapeCartesienVersGeographique(p);
    EtapeProjeterLambert(p);
    p.m_X = p.m_X / METRES_PAR_KM;
    p.m_Y = p.m_Y / METRES_PAR_KM + DECALAGE_ETENDU;
}

}  // namespace

void CCommune::ConvertirCoordonnees() { Convertir(*this); }
void CCommune::GeographiqueVersCartesien() { EtapeGeographiqueVersCartesien(*this); }
void CCommune::DecalerWgs84VersNtf() { EtapeDecalerWgs84VersNtf(*this); }
void CCommune::CartesienVersGeographique() { EtapeCartesienVersGeographique(*this); }
void CCommune::ProjeterLambert() { EtapeProjeterLambert(*this); }

void CContour::ConvertirCoordonnees() { Convertir(*this); }
void CContour::GeographiqueVersCartesien() { EtapeGeographiqueVersCartesien(*this); }
void CContour::DecalerWgs84VersNtf() { EtapeDecalerWgs84VersNtf(*this); }
void CContour::CartesienVersGeographique() { EtapeCartesienVersGeographique(*this); }
void CContour::ProjeterLambert() { EtapeProjeterLambert(*this); }
