#pragma once
// Surface de dessin qui produit un fichier SVG 1.1 autonome (kavrel-analyse
// --carte --svg) : même image que le panneau de la fenêtre, en texte UTF-8.
//
// Correspondances avec le panneau :
// - les tailles de police en points deviennent des pixels à 96 points par
//   pouce (px = pt × 96 / 72), police « sans-serif » ;
// - le coin haut gauche d'un texte est posé en plaçant sa ligne de base à
//   y + 0,93 × taille en pixels (hauteur de jambage haut des polices sans
//   empattement courantes), sans dépendre du support de dominant-baseline ;
// - l'image de repère est un PNG lu à part et incorporé en URI « data: ».
#include <string>

#include "ports/SurfaceDessin.h"

class SurfaceSvg : public SurfaceDessin {
public:
    // Fond du panneau : la couleur de la fenêtre.
    static constexpr Couleur FOND_PANNEAU{233, 224, 214, 255};

    SurfaceSvg(int largeur, int hauteur, Couleur fond = FOND_PANNEAU);

    // Lit l'image de repère (PNG). Faux si elle est illisible ou n'est pas un
    // PNG : aucun repère n'est alors dessiné, comme dans la fenêtre.
    bool ChargerRepere(const std::string& cheminPng);

    void Effacer() override;
    void Polygone(const PointCarte* points, int nb, double echelle, int origineX, int origineY,
                  Couleur remplissage) override;
    void PolygoneFond(const PointCarte* points, int nb, double echelle, int origineX, int origineY,
                      Couleur remplissage, Couleur trait) override;
    void PolygonePrecis(const PointPrecis* points, int nb, double echelle, double origineX, double origineY,
                        Couleur remplissage, Couleur trait) override;
    void Texte(const std::string& texte, int x, int y, Couleur couleur, int taillePoints) override;
    void Ligne(int x1, int y1, int x2, int y2, Couleur couleur, int epaisseur) override;
    void Repere(int x, int y) override;
    int Largeur() const override { return m_largeur; }
    int Hauteur() const override { return m_hauteur; }

    // Le document complet, en UTF-8.
    std::string Document() const;
    // Écrit le document ; rend vide, ou le message d'erreur en UTF-8 avec le
    // chemin et la raison du système.
    std::string Ecrire(const std::string& chemin) const;

private:
    void AjouterPoints(const PointCarte* points, int nb, double echelle, int origineX, int origineY);
    void DebutPolygoneFin(Couleur remplissage, Couleur trait);

    int m_largeur;
    int m_hauteur;
    Couleur m_fond;
    std::string m_corps;        // éléments dessinés depuis le dernier effacement
    std::string m_repereBase64; // vide sans image de repère
    int m_repereLargeur = 0;
    int m_repereHauteur = 0;
    bool m_repereUtilise = false;
};

// Base64 (RFC 4648, avec remplissage « = »).
std::string EncoderBase64(const std::string& octets);
