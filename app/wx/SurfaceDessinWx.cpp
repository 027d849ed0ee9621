#include "app/wx/SurfaceDessinWx.h"

#include <wx/brush.h>
#include <wx/font.h>
#include <wx/pen.h>

#include "app/wx/TextesFenetre.h"

namespace {

wxColour VersWx(Couleur c)
{
    return wxColour(c.r, c.g, c.b, c.a);
}

}  // namespace

SurfaceDessinWx::SurfaceDessinWx(wxDC& dc, const wxColour& fond, const wxBitmap& repere)
    : m_dc(dc), m_fond(fond), m_repere(repere)
{
    m_dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
}

void SurfaceDessinWx::Effacer()
{
    m_dc.SetBackground(wxBrush(m_fond));
    m_dc.Clear();
}

void SurfaceDessinWx::Polygone(const PointCarte* points, int nb, double echelle, int origineX, int origineY,
                               Couleur remplissage)
{
    if (nb < 3) return;
    m_points.resize(nb);
    for (int i = 0; i < nb; ++i) m_points[i] = wxPoint(points[i].x, points[i].y);
    // Les contours sont en unités de carte : l'échelle et l'origine du contexte
    // les portent à l'écran ; le crayon reste celui par défaut du contexte.
    m_dc.SetUserScale(echelle, echelle);
    m_dc.SetLogicalOrigin(origineX, origineY);
    m_dc.SetBrush(wxBrush(VersWx(remplissage), wxBRUSHSTYLE_SOLID));
    m_dc.SetPen(*wxBLACK_PEN);
    m_dc.DrawPolygon(nb, m_points.data(), 0, 0, wxODDEVEN_RULE);
    m_dc.SetUserScale(1, 1);
    m_dc.SetLogicalOrigin(0, 0);
}

void SurfaceDessinWx::Texte(const std::string& texte, int x, int y, Couleur couleur, int taillePoints)
{
    // Une taille nulle ou négative (carte très réduite) ne se voit pas.
    if (taillePoints < 1 || texte.empty()) return;
    if (taillePoints != m_taillePolice) {
        m_dc.SetFont(wxFont(taillePoints, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
        m_taillePolice = taillePoints;
    }
    m_dc.SetTextForeground(VersWx(couleur));
    m_dc.DrawText(DepuisCp1252(texte), x, y);
}

void SurfaceDessinWx::Ligne(int x1, int y1, int x2, int y2, Couleur couleur, int epaisseur)
{
    m_dc.SetPen(wxPen(VersWx(couleur), epaisseur));
    m_dc.DrawLine(x1, y1, x2, y2);
}

void SurfaceDessinWx::Repere(int x, int y)
{
    if (m_repere.IsOk()) m_dc.DrawBitmap(m_repere, x, y, true);
}

int SurfaceDessinWx::Largeur() const
{
    return m_dc.GetSize().GetWidth();
}

int SurfaceDessinWx::Hauteur() const
{
    return m_dc.GetSize().GetHeight();
}
