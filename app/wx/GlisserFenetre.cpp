// Glisser la carte par copie de la dernière image, redessin complet à l'arrêt.
#include "app/wx/GlisserFenetre.h"

#include <cmath>

#include <wx/brush.h>
#include <wx/dcbuffer.h>
#include <wx/pen.h>

#include "app/logic/Carte.h"
#include "app/wx/OrvanelMainFrame.h"

void PoserImageDecalee(wxDC& dc, const wxBitmap& image, int dx, int dy, const wxColour& fond)
{
    const wxSize taille = dc.GetSize();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(fond));
    // Les bandes découvertes seulement : le reste est couvert par l'image.
    if (dx > 0) dc.DrawRectangle(0, 0, dx, taille.y);
    if (dx < 0) dc.DrawRectangle(taille.x + dx, 0, -dx, taille.y);
    if (dy > 0) dc.DrawRectangle(0, 0, taille.x, dy);
    if (dy < 0) dc.DrawRectangle(0, taille.y + dy, taille.x, -dy);
    dc.DrawBitmap(image, dx, dy, false);
}

void OrvanelMainFrame::GlisserImage()
{
    // L'image de départ : celle du tampon, qui montre la vue du dernier dessin complet.
    if (!m_glissementParImage) {
        if (!m_tamponCarte.IsOk()) return DessinerCarte();
        m_imageGlissee = m_tamponCarte.GetSubBitmap(wxRect(m_tamponCarte.GetSize()));
        m_glissementParImage = true;
    }
    m_minuteurGlisser.StartOnce(PAUSE_GLISSER_MS);
    m_panelCarte->Refresh(false);
}

void OrvanelMainFrame::FinirGlissementParImage()
{
    m_minuteurGlisser.Stop();
    if (!m_glissementParImage) return;
    m_glissementParImage = false;
    m_imageGlissee = wxBitmap();
    DessinerCarte();
}

bool OrvanelMainFrame::PeindreImageGlissee()
{
    if (!m_glissementParImage || !m_imageGlissee.IsOk()) return false;
    // Le zoom ne change pas pendant un glisser : le décalage en pixels est la
    // différence des décalages de la carte.
    const int dx = static_cast<int>(std::lround((m_vueTampon.decalageX - m_decalageX) * m_zoom));
    const int dy = static_cast<int>(std::lround((m_vueTampon.decalageY - m_decalageY) * m_zoom));
    wxPaintDC dc(m_panelCarte);
    PoserImageDecalee(dc, m_imageGlissee, dx, dy, GetBackgroundColour());
    return true;
}
