// Surface de dessin qui enregistre chaque appel, pour les tests de la carte.
#include "support/SurfaceEnregistreuse.h"

#include <cstdio>

// Builds the journal line for one call, listing the fields its type stores. Polygone and Fond
// print an integer origin and PolygonePrecis a fractional one. Only Fond's stroke and the text
// colour include alpha.
std::string CAppelDessin::Decrire() const
{
    char tampon[160];
    switch (type) {
    case TypeAppel::Effacer:
        return "Effacer";
    case TypeAppel::Polygone:
        std::snprintf(tampon, sizeof tampon, "Polygone %zu points echelle %g origine (%i,%i) (%i,%i,%i)",
                      points.size(), echelle, origineX, origineY, couleur.r, couleur.g, couleur.b);
        return tampon;
    case TypeAppel::Fond:
        std::snprintf(tampon, sizeof tampon, "Fond %zu points echelle %g origine (%i,%i) (%i,%i,%i) trait (%i,%i,%i,%i)",
                      points.size(), echelle, origineX, origineY, couleur.r, couleur.g, couleur.b, trait.r, trait.g,
                      trait.b, trait.a);
        return tampon;
    case TypeAppel::PolygonePrecis:
        std::snprintf(tampon, sizeof tampon, "PolygonePrecis %zu points echelle %g origine (%g,%g) (%i,%i,%i)",
                      pointsPrecis.size(), echelle, origineFineX, origineFineY, couleur.r, couleur.g, couleur.b);
        return tampon;
    case TypeAppel::Texte:
        // The text itself is joined outside the fixed buffer, so long labels are never cut off;
        // only the numeric tail goes through snprintf.
        std::snprintf(tampon, sizeof tampon, " (%i,%i) (%i,%i,%i,%i) %ipt", x, y, couleur.r, couleur.g, couleur.b,
                      couleur.a, taille);
        return "Texte \"" + texte + '"' + tampon;
    case TypeAppel::Ligne:
        std::snprintf(tampon, sizeof tampon, "Ligne (%i,%i)-(%i,%i) (%i,%i,%i) %ipx", x, y, x2, y2, couleur.r,
                      couleur.g, couleur.b, taille);
        return tampon;
    case TypeAppel::Repere:
        std::snprintf(tampon, sizeof tampon, "Repere (%i,%i)", x, y);
        return tampon;
    }
    // Reached only for a type value outside the enum's named cases.
    return "?";
}

void SurfaceEnregistreuse::Effacer()
{
    // A clear is recorded as a default-constructed CAppelDessin with no field set.
    m_appels.push_back(CAppelDessin{});
}

void SurfaceEnregistreuse::Polygone(const PointCarte* points, int nb, double echelle, int origineX, int origineY,
                                    Couleur remplissage)
{
    CAppelDessin a;
    a.type = TypeAppel::Polygone;
    // The nb points are copied, so the caller's array is no longer needed after the call.
    a.points.assign(points, points + nb);
    a.echelle = echelle;
    a.origineX = origineX;
    a.origineY = origineY;
    a.couleur = remplissage;
    m_appels.push_back(std::move(a));
}

void SurfaceEnregistreuse::PolygoneFond(const PointCarte* points, int nb, double echelle, int origineX,
                                        int origineY, Couleur remplissage, Couleur trait)
{
    CAppelDessin a;
    a.type = TypeAppel::Fond;
    a.points.assign(points, points + nb);
    a.echelle = echelle;
    a.origineX = origineX;
    a.origineY = origineY;
    a.couleur = remplissage;
    // Fond also keeps the stroke colour, which plain Polygone does not take.
    a.trait = trait;
    m_appels.push_back(std::move(a));
}

void SurfaceEnregistreuse::PolygonePrecis(const PointPrecis* points, int nb, double echelle, double origineX,
                                          double origineY, Couleur remplissage, Couleur trait)
{
    CAppelDessin a;
    a.type = TypeAppel::PolygonePrecis;
    a.pointsPrecis.assign(points, points + nb);
    a.echelle = echelle;
    // The fractional origin has its own fields; the integer origin fields keep their defaults.
    a.origineFineX = origineX;
    a.origineFineY = origineY;
    a.couleur = remplissage;
    a.trait = trait;
    m_appels.push_back(std::move(a));
}

void SurfaceEnregistreuse::Texte(const std::string& texte, int x, int y, Couleur couleur, int taillePoints)
{
    CAppelDessin a;
    a.type = TypeAppel::Texte;
    a.texte = texte;
    a.x = x;
    a.y = y;
    a.couleur = couleur;
    // taille holds the point size for Texte and the line width for Ligne, which is why Decrire
    // prints "pt" or "px".
    a.taille = taillePoints;
    m_appels.push_back(std::move(a));
}

void SurfaceEnregistreuse::Ligne(int x1, int y1, int x2, int y2, Couleur couleur, int epaisseur)
{
    CAppelDessin a;
    a.type = TypeAppel::Ligne;
    a.x = x1;
    a.y = y1;
    a.x2 = x2;
    a.y2 = y2;
    a.couleur = couleur;
    a.taille = epaisseur;
    m_appels.push_back(std::move(a));
}

void SurfaceEnregistreuse::Repere(int x, int y)
{
    CAppelDessin a;
    a.type = TypeAppel::Repere;
    a.x = x;
    a.y = y;
    m_appels.push_back(std::move(a));
}

// Returns copies of the matching calls, in the order they were recorded.
std::vector<CAppelDessin> SurfaceEnregistreuse::Appels(TypeAppel type) const
{
    std::vector<CAppelDessin> resultat;
    for (const CAppelDessin& a : m_appels)
        if (a.type == type) resultat.push_back(a);
    return resultat;
}

std::vector<CAppelDessin> SurfaceEnregistreuse::TextesCommencantPar(const std::string& debut) const
{
    std::vector<CAppelDessin> resultat;
    for (const CAppelDessin& a : m_appels)
        if (a.type == TypeAppel::Texte && a.texte.compare(0, debut.size(), debut) == 0) resultat.push_back(a);
    return resultat;
}

std::string SurfaceEnregistreuse::Journal() const
{
    std::string journal;
    // One Decrire line per call, each ending in a newline, in recording order; with no calls
    // recorded, the result is empty.
    for (const CAppelDessin& a : m_appels) journal += a.Decrire() + '\n';
    return journal;
}
