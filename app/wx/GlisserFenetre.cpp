// Glisser la carte et tourner la molette par la dernière image, redessin
// complet à l'arrêt.
#include "app/wx/GlisserFenetre.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <wx/brush.h>
#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/pen.h>

#ifdef __WXGTK3__
#include <cairo.h>
#endif

#include "app/logic/Carte.h"
#include "app/wx/ContexteCairo.h"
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

void PoserImageTransformee(wxDC& dc, const wxBitmap& image, const CImageEntreVues& t, const wxColour& fond,
                           const wxGraphicsBitmap* imageGc)
{
    if (t.echelle == 1.0)
        return PoserImageDecalee(dc, image, static_cast<int>(std::lround(t.dx)), static_cast<int>(std::lround(t.dy)),
                                 fond);
    const wxSize taille = dc.GetSize();
    const double x0 = t.dx, y0 = t.dy;
    const double x1 = t.dx + t.echelle * image.GetWidth(), y1 = t.dy + t.echelle * image.GetHeight();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(fond));
    // Les bandes que l'image réduite découvre.
    const int gauche = static_cast<int>(std::ceil(std::clamp(x0, 0.0, 1.0 * taille.x)));
    const int droite = static_cast<int>(std::floor(std::clamp(x1, 0.0, 1.0 * taille.x)));
    const int haut = static_cast<int>(std::ceil(std::clamp(y0, 0.0, 1.0 * taille.y)));
    const int bas = static_cast<int>(std::floor(std::clamp(y1, 0.0, 1.0 * taille.y)));
    if (gauche > 0) dc.DrawRectangle(0, 0, gauche, taille.y);
    if (droite < taille.x) dc.DrawRectangle(droite, 0, taille.x - droite, taille.y);
    if (haut > 0) dc.DrawRectangle(0, 0, taille.x, haut);
    if (bas < taille.y) dc.DrawRectangle(0, bas, taille.x, taille.y - bas);
    // Le plus proche voisin : une image provisoire, posée vite.
#ifdef __WXGTK3__
    // Sur cairo, l'image est prise telle quelle comme source, sans copie ni
    // conversion : le premier cran d'un geste ne coûte pas plus que les autres.
    if (auto* cr = static_cast<cairo_t*>(ContexteCairo(dc))) {
        cairo_save(cr);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        cairo_translate(cr, x0, y0);
        cairo_scale(cr, t.echelle, t.echelle);
        image.SetSourceSurface(cr, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_rectangle(cr, 0, 0, image.GetWidth(), image.GetHeight());
        cairo_fill(cr);
        cairo_restore(cr);
        return;
    }
#endif
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::CreateFromUnknownDC(dc));
    if (gc) {
        gc->SetInterpolationQuality(wxINTERPOLATION_FAST);
        gc->SetAntialiasMode(wxANTIALIAS_NONE);
        if (imageGc != nullptr && !imageGc->IsNull())
            gc->DrawBitmap(*imageGc, x0, y0, x1 - x0, y1 - y0);
        else
            gc->DrawBitmap(image, x0, y0, x1 - x0, y1 - y0);
        return;
    }
    wxMemoryDC source(const_cast<wxBitmap&>(image));
    dc.StretchBlit(static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)),
                   static_cast<int>(std::lround(x1 - x0)), static_cast<int>(std::lround(y1 - y0)), &source, 0, 0,
                   image.GetWidth(), image.GetHeight());
}

void OrvanelMainFrame::GlisserImage()
{
    // L'image de départ : celle du tampon, qui montre la vue du dernier
    // dessin complet. Partagée, pas copiée : le tampon n'est pas redessiné
    // pendant le geste (et le serait-il, il se séparerait d'elle).
    if (!m_glissementParImage) {
        if (!m_tamponCarte.IsOk()) return DessinerCarte();
        m_imageGlissee = m_tamponCarte;
        m_glissementParImage = true;
    }
    m_minuteurGlisser.StartOnce(PAUSE_GLISSER_MS);
    m_panelCarte->Refresh(false);
}

void OrvanelMainFrame::PreparerTamponGeste()
{
    m_preparationGestePrevue = false;
    const wxSize taille = m_panelCarte->GetClientSize();
    if (taille.x < 1 || taille.y < 1 || (m_tamponGeste.IsOk() && m_tamponGeste.GetSize() == taille)) return;
    // Créé et peint une fois : ses pages de mémoire et sa surface existent
    // avant le premier cran de molette, qui n'a plus qu'à y composer l'image.
    m_tamponGeste.Create(taille.x, taille.y);
    wxMemoryDC dc(m_tamponGeste);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
}

void OrvanelMainFrame::PrevoirTamponGeste()
{
    const wxSize taille = m_panelCarte->GetClientSize();
    if (m_preparationGestePrevue || (m_tamponGeste.IsOk() && m_tamponGeste.GetSize() == taille)) return;
    // Au repos, après l'image montrée : le dessin complet n'attend pas.
    m_preparationGestePrevue = true;
    CallAfter([this] { PreparerTamponGeste(); });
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
    // L'image de la vue du tampon, portée à la vue courante : déplacée en
    // glissant, agrandie ou réduite autour du pointeur à la molette.
    const CImageEntreVues t = ImageEntreVues(m_vueTampon, VueDe(*this));
    if (t.echelle == 1.0) {
        // Déplacée : une seule copie de pixels vers l'écran.
        wxPaintDC dc(m_panelCarte);
        PoserImageDecalee(dc, m_imageGlissee, static_cast<int>(std::lround(t.dx)),
                          static_cast<int>(std::lround(t.dy)), GetBackgroundColour());
        return true;
    }
    // Agrandie ou réduite : composée dans une image en mémoire, puis posée
    // d'un bloc. Sur la fenêtre même, le serveur X ferait l'agrandissement,
    // bien plus lentement.
    const wxSize taille = m_panelCarte->GetClientSize();
    if (!m_tamponGeste.IsOk() || m_tamponGeste.GetSize() != taille)
        m_tamponGeste.Create(std::max(taille.x, 1), std::max(taille.y, 1));
    wxBufferedPaintDC dc(m_panelCarte, m_tamponGeste);
    PoserImageTransformee(dc, m_imageGlissee, t, GetBackgroundColour());
    return true;
}
