#pragma once
// Surface de dessin qui peint la carte dans une image en mémoire (cairo, textes
// par pango, lissés), sans écran : les images du film et les exports PNG.
//
// Même image que le panneau de la fenêtre pour la même scène, au lissage près :
// police « Sans » à la taille en points à 96 points par pouce, coin haut gauche
// du texte au point donné ; contours remplis avec un trait noir d'un pixel
// logique à l'échelle de la carte (ou gris d'un pixel de l'image en trait fin) ; croix en trait de la largeur demandée à
// bouts ronds ; image de repère posée à son coin haut gauche.
//
// Les pixels sont au format de cairo CAIRO_FORMAT_RGB24 : 32 bits par pixel,
// octets B, G, R puis un octet inutilisé sur une machine petit-boutiste.
#include <cstdint>
#include <memory>
#include <string>

#include "ports/SurfaceDessin.h"

class SurfaceImage : public SurfaceDessin {
public:
    // Fond du panneau de la fenêtre.
    static constexpr Couleur FOND_PANNEAU{233, 224, 214, 255};

    SurfaceImage(int largeur, int hauteur, Couleur fond = FOND_PANNEAU);
    ~SurfaceImage() override;
    SurfaceImage(const SurfaceImage&) = delete;
    SurfaceImage& operator=(const SurfaceImage&) = delete;

    // Lit l'image de repère (PNG). Faux si elle est illisible : aucun repère
    // n'est alors dessiné, comme dans la fenêtre.
    bool ChargerRepere(const std::string& cheminPng);

    void Effacer() override;
    void Polygone(const PointCarte* points, int nb, double echelle, int origineX, int origineY,
                  Couleur remplissage) override;
    void PolygoneFond(const PointCarte* points, int nb, double echelle, int origineX, int origineY,
                      Couleur remplissage, Couleur trait) override;
    // Contours de près : points portés à l'image, trait d'un pixel.
    void PolygonePrecis(const PointPrecis* points, int nb, double echelle, double origineX, double origineY,
                        Couleur remplissage, Couleur trait) override;
    void Texte(const std::string& texte, int x, int y, Couleur couleur, int taillePoints) override;
    void Ligne(int x1, int y1, int x2, int y2, Couleur couleur, int epaisseur) override;
    void Repere(int x, int y) override;
    // Le fond et les contours d'une vue sont gardés : le dessin suivant à la
    // même échelle et à la même origine les recopie d'un bloc.
    bool DebutContours(double echelle, double origineX, double origineY) override;
    void FinContours() override;
    int Largeur() const override { return m_largeur; }
    int Hauteur() const override { return m_hauteur; }

    // Étendue exacte du texte composé par pango.
    TailleTexte MesurerTexte(const std::string& texte, int taillePoints) const override;
    // Trait fin : les contours gardent un trait gris d'un pixel lissé à tout zoom.
    void TraitContoursFin(bool fin) override;

    // Rectangle plein sans trait (bandeau du film), en pixels de l'image.
    void Remplir(int x, int y, int largeur, int hauteur, Couleur remplissage);
    // Rectangle de la carte (légende, voile des étiquettes de la carte
    // lisible) : sans bordure, il est rempli comme le bandeau.
    void Rectangle(int x, int y, int largeur, int hauteur, Couleur remplissage, bool bordure) override;

    // Les pixels, ligne après ligne, Pas() octets par ligne.
    const std::uint8_t* Pixels();
    int Pas() const;

    // Écrit l'image en PNG sous un nom provisoire du même dossier, renommé à la
    // fin : jamais de fichier partiel. Rend vide, ou le message d'erreur en
    // UTF-8.
    std::string EcrirePng(const std::string& chemin);

private:
    struct CDonnees;
    std::unique_ptr<CDonnees> m_d;
    int m_largeur;
    int m_hauteur;
};
