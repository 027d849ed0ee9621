#pragma once
// Surface de dessin des tests : garde chaque appel avec ses arguments, dans
// l'ordre, pour que les tests de la carte lisent ce qui a été dessiné.
#include <string>
#include <vector>

#include "ports/SurfaceDessin.h"

enum class TypeAppel { Effacer, Polygone, Texte, Ligne, Repere, Fond, PolygonePrecis };

struct CAppelDessin {
    TypeAppel type = TypeAppel::Effacer;
    std::string texte;               // Texte
    int x = 0, y = 0;                // Texte, Repere, début de Ligne
    int x2 = 0, y2 = 0;              // fin de Ligne
    Couleur couleur;                 // Texte, Ligne, remplissage du Polygone ou du Fond
    Couleur trait;                   // Fond, PolygonePrecis : couleur du trait
    int taille = 0;                  // points (Texte) ou épaisseur (Ligne)
    std::vector<PointCarte> points;  // Polygone, Fond
    double echelle = 0;              // Polygone, Fond
    int origineX = 0, origineY = 0;  // Polygone, Fond
    std::vector<PointPrecis> pointsPrecis;       // PolygonePrecis (échelle : echelle)
    double origineFineX = 0, origineFineY = 0;  // PolygonePrecis

    // Une ligne lisible, pour les messages d'échec.
    std::string Decrire() const;
};

class SurfaceEnregistreuse : public SurfaceDessin {
public:
    // Sans taille donnée, la surface n'a pas de limite et rien n'est découpé.
    SurfaceEnregistreuse() = default;
    SurfaceEnregistreuse(int largeur, int hauteur) : m_largeur(largeur), m_hauteur(hauteur) {}

    void Effacer() override;
    void Polygone(const PointCarte* points, int nb, double echelle, int origineX, int origineY,
                  Couleur remplissage) override;
    // La mer et les terres du fond, gardées à part des contours (type Fond).
    void PolygoneFond(const PointCarte* points, int nb, double echelle, int origineX, int origineY,
                      Couleur remplissage, Couleur trait) override;
    // Les polygones de points non arrondis, gardés tels quels (type PolygonePrecis).
    void PolygonePrecis(const PointPrecis* points, int nb, double echelle, double origineX, double origineY,
                        Couleur remplissage, Couleur trait) override;
    void Texte(const std::string& texte, int x, int y, Couleur couleur, int taillePoints) override;
    void Ligne(int x1, int y1, int x2, int y2, Couleur couleur, int epaisseur) override;
    void Repere(int x, int y) override;
    int Largeur() const override { return m_largeur; }
    int Hauteur() const override { return m_hauteur; }
    void TraitContoursFin(bool fin) override { m_traitContoursFin = fin; }

    // Les appels d'un type, dans l'ordre.
    std::vector<CAppelDessin> Appels(TypeAppel type) const;
    // Les appels de texte dont le texte commence par le début donné.
    std::vector<CAppelDessin> TextesCommencantPar(const std::string& debut) const;
    // Tout l'enregistrement, une ligne par appel.
    std::string Journal() const;

    std::vector<CAppelDessin> m_appels;
    bool m_traitContoursFin = false;  // le dernier trait demandé pour les contours

private:
    int m_largeur = 1 << 30;
    int m_hauteur = 1 << 30;
};
