#pragma once
// La surface de dessin de la carte sur un contexte de dessin wxWidgets.
#include <memory>
#include <vector>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/dc.h>

#include "app/logic/ContourEcran.h"
#include "app/logic/TraitLisse.h"
#include "ports/SurfaceDessin.h"

class CCacheTextes;
struct CFondCarte;

class SurfaceDessinWx : public SurfaceDessin {
public:
    // fond : couleur d'effacement ; repere : l'image des communes marquées
    // (invalide : aucun repère n'est dessiné). cache : les mises en page des
    // étiquettes gardées d'un dessin à l'autre ; sans cache, ou quand le
    // contexte n'est pas dessiné par cairo, chaque texte passe par DrawText.
    // fondCarte : l'image gardée du fond et des contours (sans elle, les
    // contours sont retracés à chaque dessin).
    SurfaceDessinWx(wxDC& dc, const wxColour& fond, const wxBitmap& repere, CCacheTextes* cache = nullptr,
                    CFondCarte* fondCarte = nullptr);
    ~SurfaceDessinWx() override;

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
    bool DebutContours(double echelle, double origineX, double origineY) override;
    void FinContours() override;
    int Largeur() const override;
    int Hauteur() const override;
    TailleTexte MesurerTexte(const std::string& texte, int taillePoints) const override;
    void TraitContoursFin(bool fin) override;
    void Rectangle(int x, int y, int largeur, int hauteur, Couleur remplissage, bool bordure) override;
    // Redessin partiel : possible sur un contexte mémoire dessiné par cairo
    // avec le cache des étiquettes, quand l'image gardée du fond correspond à
    // la vue ; le fond est reposé dans les zones, qui deviennent la région de
    // découpe du contexte jusqu'à FinZones.
    bool ReprendreZones(double echelle, double origineX, double origineY, bool traitFin, bool depuisCalque,
                        const BoitePixels* zones, int nb) override;
    void FinZones() override;
    void GarderCalque() override;
    std::unique_ptr<SurfaceDessin> OuvrirCalque() override;
    BoitePixels EncreTexte(const std::string& texte, int taillePoints) const override;
    BoitePixels EtendueRepere() const override;

private:
    // Remet le contexte à l'échelle 1 et à l'origine (0, 0) si un polygone
    // l'a laissé dans le repère des contours.
    void RepereEcran();
    // Trait d'un pixel lissé de la couleur donnée (transparente : sans trait).
    void PolygoneTraitFin(const PointCarte* points, int nb, double echelle, int origineX, int origineY,
                          Couleur remplissage, Couleur trait);
    // Trace les n premiers points de m_ecran (pixels non arrondis), remplis
    // et bordés d'un trait d'un pixel lissé (transparent : sans trait).
    void TracerEcran(int n, Couleur remplissage, Couleur trait);
    // Le trait des n premiers points de m_ecran tracé dans les pixels de
    // l'image du contexte cairo ; faux si l'image ne le permet pas.
    bool TracerTraitDirect(void* contexte, int n, Couleur trait);

    wxDC& m_dc;
    wxColour m_fond;
    const wxBitmap& m_repere;
    CCacheTextes* m_cache;
    CFondCarte* m_fondCarte;
    bool m_traitFin = false;      // contours d'un pixel lissé, quel que soit le zoom
    bool m_fondEnCours = false;  // les contours se tracent : l'image sera gardée à la fin
    bool m_zones = false;        // une région de découpe des zones est posée
    double m_echelleFond = 0;
    double m_origineFondX = 0, m_origineFondY = 0;
    void* m_cairo = nullptr;        // contexte cairo natif du DC, s'il en a un
    std::vector<wxPoint> m_points;  // réutilisé d'un polygone à l'autre
    std::vector<PointEcran> m_ecran;  // contour porté à l'écran (trait fin), réutilisé
    CTraitLisse m_trait;              // le trait fin tracé dans les pixels d'une image, sans fond gardé
    int m_taillePolice = -1;        // police courante du contexte (chemin DrawText)
    // Repère des contours en vigueur sur le contexte : les polygones se suivent
    // avec la même échelle et la même origine, inutile de la défaire entre deux.
    bool m_repereContours = false;
    double m_echelle = 1;
    int m_origineX = 0, m_origineY = 0;
    // Brosse et crayon en vigueur : wx refait un objet cairo à chaque choix.
    bool m_brosseChoisie = false;
    Couleur m_brosse;
    enum class Crayon { Inconnu, Noir, Couleur } m_crayon = Crayon::Inconnu;
    Couleur m_couleurCrayon;
    int m_epaisseurCrayon = 0;
};
