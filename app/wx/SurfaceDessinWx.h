#pragma once
// La surface de dessin de la carte sur un contexte de dessin wxWidgets.
#include <vector>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/dc.h>

#include "ports/SurfaceDessin.h"

class SurfaceDessinWx : public SurfaceDessin {
public:
    // fond : couleur d'effacement ; repere : l'image des communes marquées
    // (invalide : aucun repère n'est dessiné).
    SurfaceDessinWx(wxDC& dc, const wxColour& fond, const wxBitmap& repere);

    void Effacer() override;
    void Polygone(const PointCarte* points, int nb, double echelle, int origineX, int origineY,
                  Couleur remplissage) override;
    void Texte(const std::string& texte, int x, int y, Couleur couleur, int taillePoints) override;
    void Ligne(int x1, int y1, int x2, int y2, Couleur couleur, int epaisseur) override;
    void Repere(int x, int y) override;
    int Largeur() const override;
    int Hauteur() const override;

private:
    wxDC& m_dc;
    wxColour m_fond;
    const wxBitmap& m_repere;
    std::vector<wxPoint> m_points;  // réutilisé d'un polygone à l'autre
    int m_taillePolice = -1;        // police courante du contexte
};
