#include "app/wx/SurfaceDessinWx.h"

#include <wx/brush.h>
#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/graphics.h>
#include <wx/pen.h>
#include <wx/region.h>

#include <cairo.h>

#include "app/logic/CouleursCarte.h"
#include "app/wx/CacheTextes.h"
#include "app/wx/ContexteCairo.h"
#include "app/wx/FondCarte.h"
#include "app/wx/TextesFenetre.h"

namespace {

wxColour VersWx(Couleur c)
{
    return wxColour(c.r, c.g, c.b, c.a);
}

// Vrai quand le contexte dessine sur une image de pixels 32 bits, à
// l'échelle 1, sans décalage ni découpe : un pixel du contexte est un mot
// de l'image.
bool PixelsSansTransformation(cairo_t* cr)
{
    cairo_surface_t* cible = cairo_get_target(cr);
    if (cairo_surface_get_type(cible) != CAIRO_SURFACE_TYPE_IMAGE) return false;
    const cairo_format_t format = cairo_image_surface_get_format(cible);
    if (format != CAIRO_FORMAT_RGB24 && format != CAIRO_FORMAT_ARGB32) return false;
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    if (m.xx != 1 || m.yy != 1 || m.xy != 0 || m.yx != 0 || m.x0 != 0 || m.y0 != 0) return false;
    double ox = 0, oy = 0, ex = 0, ey = 0;
    cairo_surface_get_device_offset(cible, &ox, &oy);
    cairo_surface_get_device_scale(cible, &ex, &ey);
    if (ox != 0 || oy != 0 || ex != 1 || ey != 1) return false;
    // Sans découpe : une seule zone, toute l'image.
    cairo_rectangle_list_t* zones = cairo_copy_clip_rectangle_list(cr);
    const bool entiere = zones->status == CAIRO_STATUS_SUCCESS && zones->num_rectangles == 1 &&
                         zones->rectangles[0].x <= 0 && zones->rectangles[0].y <= 0 &&
                         zones->rectangles[0].x + zones->rectangles[0].width >= cairo_image_surface_get_width(cible) &&
                         zones->rectangles[0].y + zones->rectangles[0].height >= cairo_image_surface_get_height(cible);
    cairo_rectangle_list_destroy(zones);
    return entiere;
}

}  // namespace

SurfaceDessinWx::SurfaceDessinWx(wxDC& dc, const wxColour& fond, const wxBitmap& repere, CCacheTextes* cache,
                                 CFondCarte* fondCarte)
    : m_dc(dc), m_fond(fond), m_repere(repere), m_cache(cache), m_fondCarte(fondCarte)
{
    m_dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    if (m_cache != nullptr) {
        m_cairo = ContexteCairo(m_dc);
        m_cache->CommencerDessin();
    }
}

SurfaceDessinWx::~SurfaceDessinWx()
{
    FinZones();
    RepereEcran();
}

void SurfaceDessinWx::RepereEcran()
{
    if (!m_repereContours) return;
    m_dc.SetUserScale(1, 1);
    m_dc.SetLogicalOrigin(0, 0);
    m_repereContours = false;
}

void SurfaceDessinWx::Effacer()
{
    RepereEcran();
    m_dc.SetBackground(wxBrush(m_fond));
    m_dc.Clear();
}

void SurfaceDessinWx::Polygone(const PointCarte* points, int nb, double echelle, int origineX, int origineY,
                               Couleur remplissage)
{
    if (nb < 3) return;
    if (m_traitFin && echelle != 1.0)
        return PolygoneTraitFin(points, nb, echelle, origineX, origineY, remplissage, COULEUR_TRAIT_FIN);
    m_points.resize(nb);
    for (int i = 0; i < nb; ++i) m_points[i] = wxPoint(points[i].x, points[i].y);
    // Les contours sont en unités de carte : l'échelle et l'origine du contexte
    // les portent à l'écran ; le crayon reste celui par défaut du contexte.
    if (!m_repereContours || echelle != m_echelle || origineX != m_origineX || origineY != m_origineY) {
        m_dc.SetUserScale(echelle, echelle);
        m_dc.SetLogicalOrigin(origineX, origineY);
        m_repereContours = true;
        m_echelle = echelle;
        m_origineX = origineX;
        m_origineY = origineY;
    }
    if (!m_brosseChoisie || !(remplissage == m_brosse)) {
        m_dc.SetBrush(wxBrush(VersWx(remplissage), wxBRUSHSTYLE_SOLID));
        m_brosseChoisie = true;
        m_brosse = remplissage;
    }
    if (m_crayon != Crayon::Noir) {
        m_dc.SetPen(*wxBLACK_PEN);
        m_crayon = Crayon::Noir;
    }
    m_dc.DrawPolygon(nb, m_points.data(), 0, 0, wxODDEVEN_RULE);
}

void SurfaceDessinWx::PolygoneFond(const PointCarte* points, int nb, double echelle, int origineX, int origineY,
                                   Couleur remplissage, Couleur trait)
{
    if (nb < 3) return;
    PolygoneTraitFin(points, nb, echelle, origineX, origineY, remplissage, trait);
}

void SurfaceDessinWx::PolygoneTraitFin(const PointCarte* points, int nb, double echelle, int origineX, int origineY,
                                       Couleur remplissage, Couleur trait)
{
    // Les points sont portés à l'écran ici, en pixels non arrondis : le trait
    // garde un pixel de large à tout zoom, lissé par le contexte graphique.
    // Les points trop serrés pour se voir à cette échelle tombent : à
    // l'échelle de toute la France, le tracé lissé en coûte bien moins.
    RepereEcran();
    TracerEcran(ContourEcran(points, nb, echelle, origineX, origineY, m_ecran), remplissage, trait);
}

void SurfaceDessinWx::PolygonePrecis(const PointPrecis* points, int nb, double echelle, double origineX,
                                     double origineY, Couleur remplissage, Couleur trait)
{
    if (nb < 3) return;
    RepereEcran();
    TracerEcran(ContourEcran(points, nb, echelle, origineX, origineY, m_ecran), remplissage, trait);
}

void SurfaceDessinWx::TracerEcran(int n, Couleur remplissage, Couleur trait)
{
    if (n < 3) return;
    wxGraphicsContext* gc = m_dc.GetGraphicsContext();
    if (gc != nullptr) {
        wxGraphicsPath chemin = gc->CreatePath();
        chemin.MoveToPoint(m_ecran[0].x, m_ecran[0].y);
        for (int i = 1; i < n; ++i) chemin.AddLineToPoint(m_ecran[i].x, m_ecran[i].y);
        chemin.CloseSubpath();
        const wxAntialiasMode lissage = gc->GetAntialiasMode();
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        gc->SetBrush(wxBrush(VersWx(remplissage), wxBRUSHSTYLE_SOLID));
        gc->SetPen(trait.a == 0 ? *wxTRANSPARENT_PEN : wxPen(VersWx(trait), 1));
        // Le lissage rapide de cairo (moins de niveaux de couverture) : à un
        // pixel de large, le trait est le même à l'œil, et le tracé des
        // contours, le plus gros poste d'un redessin complet, coûte bien
        // moins. Le lissage de cairo est remis juste après (wx ne le
        // connaît pas : il ne le remettrait pas lui-même).
        auto* cr = static_cast<cairo_t*>(ContexteCairo(m_dc));
        const cairo_antialias_t lissageCairo = cr != nullptr ? cairo_get_antialias(cr) : CAIRO_ANTIALIAS_DEFAULT;
        if (cr != nullptr) cairo_set_antialias(cr, CAIRO_ANTIALIAS_FAST);
        // Sur une image, le trait se trace directement dans ses pixels, bien
        // plus vite que par le polygone exact que cairo en ferait. Le trait
        // couvre alors le bord du remplissage : remplir sans lissage ne se
        // voit pas et coûte moins.
        if (trait.a != 0 && cr != nullptr && PixelsSansTransformation(cr)) {
            cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
            gc->FillPath(chemin, wxODDEVEN_RULE);
            cairo_set_antialias(cr, CAIRO_ANTIALIAS_FAST);
            if (!TracerTraitDirect(cr, n, trait)) gc->StrokePath(chemin);
        } else {
            gc->DrawPath(chemin, wxODDEVEN_RULE);
        }
        if (cr != nullptr) cairo_set_antialias(cr, lissageCairo);
        gc->SetAntialiasMode(lissage);
        // Le contexte graphique a changé de brosse et de crayon derrière le DC.
        m_brosseChoisie = false;
        m_crayon = Crayon::Inconnu;
        return;
    }
    m_points.resize(n);
    for (int i = 0; i < n; ++i) m_points[i] = wxPoint(static_cast<int>(m_ecran[i].x), static_cast<int>(m_ecran[i].y));
    m_dc.SetBrush(wxBrush(VersWx(remplissage), wxBRUSHSTYLE_SOLID));
    m_dc.SetPen(trait.a == 0 ? *wxTRANSPARENT_PEN : wxPen(VersWx(trait), 1));
    m_brosseChoisie = false;
    m_crayon = Crayon::Inconnu;
    m_dc.DrawPolygon(n, m_points.data(), 0, 0, wxODDEVEN_RULE);
}

bool SurfaceDessinWx::TracerTraitDirect(void* contexte, int n, Couleur trait)
{
    auto* cr = static_cast<cairo_t*>(contexte);
    cairo_surface_t* cible = cairo_get_target(cr);
    cairo_surface_flush(cible);
    const CPixels pixels{reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(cible)),
                         cairo_image_surface_get_width(cible), cairo_image_surface_get_height(cible),
                         cairo_image_surface_get_stride(cible) / 4};
    // wxWidgets trace un crayon d'un pixel décalé d'un demi-pixel : le trait
    // tombe au milieu des pixels.
    CTraitLisse& traceur = m_fondCarte != nullptr ? m_fondCarte->trait : m_trait;
    if (!traceur.TracerContour(pixels, m_ecran.data(), n, trait, 0.5, 0.5)) return false;
    cairo_surface_mark_dirty(cible);
    return true;
}

void SurfaceDessinWx::Texte(const std::string& texte, int x, int y, Couleur couleur, int taillePoints)
{
    // Une taille nulle ou négative (carte très réduite) ne se voit pas.
    if (taillePoints < 1 || texte.empty()) return;
    RepereEcran();
    if (m_cairo != nullptr) {
        m_cache->Dessiner(m_cairo, texte, x, y, taillePoints, couleur.r, couleur.g, couleur.b, couleur.a);
        return;
    }
    if (taillePoints != m_taillePolice) {
        m_dc.SetFont(wxFont(taillePoints, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
        m_taillePolice = taillePoints;
    }
    m_dc.SetTextForeground(VersWx(couleur));
    m_dc.DrawText(DepuisCp1252(texte), x, y);
}

void SurfaceDessinWx::Ligne(int x1, int y1, int x2, int y2, Couleur couleur, int epaisseur)
{
    RepereEcran();
    if (m_crayon != Crayon::Couleur || !(couleur == m_couleurCrayon) || epaisseur != m_epaisseurCrayon) {
        m_dc.SetPen(wxPen(VersWx(couleur), epaisseur));
        m_crayon = Crayon::Couleur;
        m_couleurCrayon = couleur;
        m_epaisseurCrayon = epaisseur;
    }
    m_dc.DrawLine(x1, y1, x2, y2);
}

void SurfaceDessinWx::Repere(int x, int y)
{
    RepereEcran();
    // L'image est posée telle quelle, sans son masque.
    if (m_repere.IsOk()) m_dc.DrawBitmap(m_repere, x, y, false);
}

int SurfaceDessinWx::Largeur() const
{
    return m_dc.GetSize().GetWidth();
}

int SurfaceDessinWx::Hauteur() const
{
    return m_dc.GetSize().GetHeight();
}

bool SurfaceDessinWx::DebutContours(double echelle, double origineX, double origineY)
{
    // Seul un contexte mémoire (le tampon du panneau) se relit pour garder l'image.
    if (m_fondCarte == nullptr || dynamic_cast<wxMemoryDC*>(&m_dc) == nullptr) return false;
    if (m_fondCarte->Correspond(echelle, origineX, origineY, m_dc.GetSize(), m_traitFin)) {
        RepereEcran();
        m_dc.DrawBitmap(m_fondCarte->image, 0, 0, false);
        return true;
    }
    m_fondEnCours = true;
    m_echelleFond = echelle;
    m_origineFondX = origineX;
    m_origineFondY = origineY;
    return false;
}

void SurfaceDessinWx::FinContours()
{
    if (!m_fondEnCours) return;
    m_fondEnCours = false;
    RepereEcran();
    const wxSize taille = m_dc.GetSize();
    // L'image du fond précédent est réutilisée à la même taille : une image
    // neuve de la taille du panneau coûte ses pages de mémoire à chaque vue.
    if (!m_fondCarte->image.IsOk() || m_fondCarte->image.GetSize() != taille)
        m_fondCarte->image = wxBitmap(taille.GetWidth(), taille.GetHeight());
    {
        wxMemoryDC copie(m_fondCarte->image);
        copie.Blit(0, 0, taille.GetWidth(), taille.GetHeight(), &m_dc, 0, 0);
    }
    m_fondCarte->calqueGarde = false;
    m_fondCarte->echelle = m_echelleFond;
    m_fondCarte->origineX = m_origineFondX;
    m_fondCarte->origineY = m_origineFondY;
    m_fondCarte->traitFin = m_traitFin;
}

TailleTexte SurfaceDessinWx::MesurerTexte(const std::string& texte, int taillePoints) const
{
    if (taillePoints < 1 || texte.empty()) return {};
    int largeur = 0, hauteur = 0;
    if (m_cairo != nullptr) {
        m_cache->Mesurer(m_cairo, texte, taillePoints, largeur, hauteur);
        return {largeur, hauteur};
    }
    const wxFont police(taillePoints, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
    m_dc.GetTextExtent(DepuisCp1252(texte), &largeur, &hauteur, nullptr, nullptr, &police);
    return {largeur, hauteur};
}

void SurfaceDessinWx::Rectangle(int x, int y, int largeur, int hauteur, Couleur remplissage, bool bordure)
{
    // Bordé, le polygone commun ; sans bordure, un remplissage seul.
    if (bordure) return SurfaceDessin::Rectangle(x, y, largeur, hauteur, remplissage, true);
    RepereEcran();
    m_dc.SetBrush(wxBrush(VersWx(remplissage), wxBRUSHSTYLE_SOLID));
    m_dc.SetPen(*wxTRANSPARENT_PEN);
    m_brosseChoisie = false;
    m_crayon = Crayon::Inconnu;
    m_dc.DrawRectangle(x, y, largeur, hauteur);
}

bool SurfaceDessinWx::ReprendreZones(double echelle, double origineX, double origineY, bool traitFin, bool depuisCalque,
                                     const BoitePixels* zones, int nb)
{
    // Le fond se relit seulement d'un contexte mémoire, et les étendues des
    // textes ne sont exactes que par le cache sur cairo.
    if (m_cairo == nullptr || m_fondCarte == nullptr || dynamic_cast<wxMemoryDC*>(&m_dc) == nullptr) return false;
    if (!m_fondCarte->Correspond(echelle, origineX, origineY, m_dc.GetSize(), traitFin)) return false;
    const wxBitmap& image = depuisCalque ? m_fondCarte->calque : m_fondCarte->image;
    if (depuisCalque && (!m_fondCarte->calqueGarde || !image.IsOk() || image.GetSize() != m_dc.GetSize()))
        return false;
    if (nb <= 0) return true;  // aucune zone : rien à reposer ni à découper
    RepereEcran();
    m_traitFin = traitFin;
    wxRegion region;
    for (int k = 0; k < nb; ++k) region.Union(zones[k].x, zones[k].y, zones[k].largeur, zones[k].hauteur);
    m_dc.SetDeviceClippingRegion(region);
    m_zones = true;
    m_dc.DrawBitmap(image, 0, 0, false);
    return true;
}

void SurfaceDessinWx::GarderCalque()
{
    if (m_fondCarte == nullptr || dynamic_cast<wxMemoryDC*>(&m_dc) == nullptr) return;
    RepereEcran();
    const wxSize taille = m_dc.GetSize();
    if (!m_fondCarte->calque.IsOk() || m_fondCarte->calque.GetSize() != taille)
        m_fondCarte->calque = wxBitmap(taille.GetWidth(), taille.GetHeight());
    {
        wxMemoryDC copie(m_fondCarte->calque);
        copie.Blit(0, 0, taille.GetWidth(), taille.GetHeight(), &m_dc, 0, 0);
    }
    m_fondCarte->calqueGarde = true;
}

namespace {

// Le contexte mémoire sur le calque, construit avant la surface qui le
// dessine et détruit après elle.
struct CContexteCalque {
    std::unique_ptr<wxMemoryDC> contexte;
};

// Une surface wx qui dessine dans le calque des étiquettes gardé, avec le
// même fond gardé et le même cache.
class SurfaceCalque : private CContexteCalque, public SurfaceDessinWx {
public:
    SurfaceCalque(std::unique_ptr<wxMemoryDC> dc, const wxColour& fond, const wxBitmap& repere, CCacheTextes* cache,
                  CFondCarte* fondCarte)
        : CContexteCalque{std::move(dc)}, SurfaceDessinWx(*contexte, fond, repere, cache, fondCarte)
    {
    }
};

}  // namespace

std::unique_ptr<SurfaceDessin> SurfaceDessinWx::OuvrirCalque()
{
    if (m_cache == nullptr || m_fondCarte == nullptr || !m_fondCarte->calqueGarde || !m_fondCarte->calque.IsOk())
        return nullptr;
    auto contexte = std::make_unique<wxMemoryDC>(m_fondCarte->calque);
    return std::make_unique<SurfaceCalque>(std::move(contexte), m_fond, m_repere, m_cache, m_fondCarte);
}

void SurfaceDessinWx::FinZones()
{
    if (!m_zones) return;
    m_dc.DestroyClippingRegion();
    m_zones = false;
}

BoitePixels SurfaceDessinWx::EncreTexte(const std::string& texte, int taillePoints) const
{
    if (taillePoints < 1 || texte.empty()) return {};
    if (m_cairo == nullptr) return SurfaceDessin::EncreTexte(texte, taillePoints);
    BoitePixels b;
    m_cache->Encre(m_cairo, texte, taillePoints, b.x, b.y, b.largeur, b.hauteur);
    return b;
}

BoitePixels SurfaceDessinWx::EtendueRepere() const
{
    if (!m_repere.IsOk()) return {};
    return {0, 0, m_repere.GetWidth(), m_repere.GetHeight()};
}

void SurfaceDessinWx::TraitContoursFin(bool fin)
{
    m_traitFin = fin;
}
