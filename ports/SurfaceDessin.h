#pragma once
// Surface sur laquelle la carte se dessine : le panneau de la fenêtre (wxDC),
// un fichier SVG, ou un enregistreur pour les tests.
//
// Les coordonnées sont des pixels du panneau, sauf pour les polygones qui
// reçoivent leur propre échelle et leur origine logique.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Couleur {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Couleur&) const = default;
};

struct PointCarte {
    int x = 0;
    int y = 0;
};

// Point de la carte non arrondi : le même repère que PointCarte (km), pour
// tracer les côtes de près sans marches.
struct PointPrecis {
    double x = 0;
    double y = 0;
};

// Étendue d'un texte en pixels.
struct TailleTexte {
    int largeur = 0;
    int hauteur = 0;
};

// Rectangle de pixels : coin haut gauche, largeur et hauteur (vide si l'une
// des deux est nulle).
struct BoitePixels {
    int x = 0, y = 0;
    int largeur = 0, hauteur = 0;
    bool Vide() const { return largeur <= 0 || hauteur <= 0; }
};

class SurfaceDessin {
public:
    virtual ~SurfaceDessin() = default;
    // Efface la surface à sa couleur de fond.
    virtual void Effacer() = 0;
    // Polygone fermé (règle pair-impair) : pixel = echelle × (point − origine).
    virtual void Polygone(const PointCarte* points, int nb, double echelle, int origineX, int origineY,
                          Couleur remplissage) = 0;
    // Texte en Windows-1252, coin haut gauche en (x, y), fond transparent.
    virtual void Texte(const std::string& texte, int x, int y, Couleur couleur, int taillePoints) = 0;
    virtual void Ligne(int x1, int y1, int x2, int y2, Couleur couleur, int epaisseur) = 0;
    // L'image de repère, coin haut gauche en (x, y).
    virtual void Repere(int x, int y) = 0;
    // Les contours des départements se dessinent entre ces deux appels, juste
    // après l'effacement ; pour une même échelle et une même origine, ils
    // donnent toujours la même image, qu'une surface peut garder. L'origine
    // est celle des polygones qui suivent : entière pour les contours au km,
    // non arrondie pour les contours précis. DebutContours rend vrai quand la
    // surface a reposé l'image gardée : les polygones ne sont alors pas
    // envoyés, ni FinContours appelé.
    virtual bool DebutContours(double /*echelle*/, double /*origineX*/, double /*origineY*/) { return false; }
    virtual void FinContours() {}
    // Polygone du fond de la carte (la mer, les terres voisines), tracé entre
    // DebutContours et FinContours avant les départements, dans le même
    // repère : rempli, et bordé d'un trait d'un pixel de la couleur trait
    // quel que soit le zoom (pas de trait si elle est transparente). Par
    // défaut, un polygone ordinaire.
    virtual void PolygoneFond(const PointCarte* points, int nb, double echelle, int origineX, int origineY,
                              Couleur remplissage, Couleur /*trait*/)
    {
        Polygone(points, nb, echelle, origineX, origineY, remplissage);
    }
    // Polygone de points non arrondis (règle pair-impair), pixel = echelle ×
    // (point − origine), l'origine non arrondie elle aussi : les contours de
    // près, qui ne tombent plus au km. Rempli, et bordé d'un trait d'un pixel
    // de la couleur trait quel que soit le zoom (pas de trait si elle est
    // transparente). Par défaut, les points sont arrondis au km, l'origine
    // tronquée, et le polygone passe par PolygoneFond.
    virtual void PolygonePrecis(const PointPrecis* points, int nb, double echelle, double origineX, double origineY,
                                Couleur remplissage, Couleur trait)
    {
        if (points == nullptr || nb <= 0) return;
        std::vector<PointCarte> arrondis(static_cast<std::size_t>(nb));
        for (int i = 0; i < nb; ++i)
            arrondis[i] = {static_cast<int>(std::lround(points[i].x)), static_cast<int>(std::lround(points[i].y))};
        PolygoneFond(arrondis.data(), nb, echelle, static_cast<int>(origineX), static_cast<int>(origineY), remplissage,
                     trait);
    }
    // Taille de la surface en pixels : le dessin ne lui envoie pas ce qui tombe
    // entièrement au-dehors (l'image reste la même). Par défaut, sans limite.
    virtual int Largeur() const { return 1 << 30; }
    virtual int Hauteur() const { return 1 << 30; }

    // Étendue du texte (Windows-1252) à taillePoints points. Par défaut une
    // estimation qui ne dépend que du nombre d'octets : 0,7 × taille pixels
    // par caractère et 1,6 × taille de haut (une police sans empattement de
    // N points occupe environ 0,55 × N × 96 / 72 pixels par caractère en
    // moyenne, et 1,2 × N × 96 / 72 de haut) ; une surface qui compose
    // vraiment ses textes rend leur étendue exacte.
    virtual TailleTexte MesurerTexte(const std::string& texte, int taillePoints) const
    {
        const int taille = taillePoints < 1 ? 1 : taillePoints;
        return {static_cast<int>(texte.size()) * taille * 7 / 10 + 1, taille * 8 / 5 + 1};
    }
    // Trait des contours des départements : fin (un pixel lissé, quel que soit
    // le zoom) ou, par défaut, le crayon du contexte porté à l'échelle. Appelé
    // avant DebutContours ; l'image gardée des contours en dépend.
    virtual void TraitContoursFin(bool /*fin*/) {}
    // Rectangle plein en pixels (légende, étiquette survolée, fond d'une
    // étiquette de la carte lisible), bordé d'un trait noir d'un pixel ou non :
    // par défaut un polygone à l'échelle 1, toujours bordé.
    virtual void Rectangle(int x, int y, int largeur, int hauteur, Couleur remplissage, bool /*bordure*/ = true)
    {
        const PointCarte coins[4] = {{x, y}, {x + largeur, y}, {x + largeur, y + hauteur}, {x, y + hauteur}};
        Polygone(coins, 4, 1.0, 0, 0, remplissage);
    }

    // Les noms des communes, leurs croix et les repères se dessinent après
    // cet appel, par-dessus les étiquettes des familles et des personnes.
    virtual void CalqueDesCommunes() {}

    // Redessin partiel (voir RedessinCarte.h). Une surface qui garde l'image
    // de son dernier dessin peut ne repeindre que des zones : ReprendreZones
    // y remet une image gardée pour cette vue (l'échelle, l'origine et le
    // trait des contours donnés) et limite les dessins suivants à ces zones,
    // jusqu'à FinZones. L'image est le fond (effacement et contours), ou,
    // avec depuisCalque, le calque des étiquettes gardé par GarderCalque.
    // Elle rend faux quand elle ne le peut pas (pas d'image gardée pour cette
    // vue) : tout est alors redessiné. Sans zone (nb nul), elle dit seulement
    // si elle le pourrait, sans rien toucher. Par défaut, jamais.
    virtual bool ReprendreZones(double /*echelle*/, double /*origineX*/, double /*origineY*/, bool /*traitFin*/,
                                bool /*depuisCalque*/, const BoitePixels* /*zones*/, int /*nb*/)
    {
        return false;
    }
    virtual void FinZones() {}
    // Garde l'image dessinée jusqu'ici (fond et étiquettes, sans les
    // communes) comme calque des étiquettes de la vue.
    virtual void GarderCalque() {}
    // Une surface qui dessine dans le calque des étiquettes gardé, pour le
    // mettre à jour par zones ; nulle si la surface n'en garde pas.
    virtual std::unique_ptr<SurfaceDessin> OuvrirCalque() { return nullptr; }
    // Pixels que Texte peut toucher pour ce texte posé en (0, 0) : l'encre des
    // glyphes et sa marge de lissage. Le redessin partiel s'y fie pour savoir
    // quelles étiquettes touchent une zone : une surface qui accepte
    // ReprendreZones la rend exacte ou plus grande. Par défaut, le majorant
    // de la découpe de la carte (2 × taille par caractère, 3 × taille de
    // haut), débordant de taille pixels de chaque côté.
    virtual BoitePixels EncreTexte(const std::string& texte, int taillePoints) const
    {
        const int taille = taillePoints < 1 ? 1 : taillePoints;
        return {-taille, -taille, static_cast<int>(texte.size()) * 2 * taille + 2 * taille, 5 * taille};
    }
    // Pixels que Repere touche, posé en (0, 0). Par défaut, un carré de 64.
    virtual BoitePixels EtendueRepere() const { return {0, 0, 64, 64}; }
};
