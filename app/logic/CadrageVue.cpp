// Ajustement de la vue de la carte à un panneau.
#include "app/logic/CadrageVue.h"

#include <algorithm>
#include <cmath>

#include "app/logic/BornesVue.h"
#include "app/logic/CSessionKavrel.h"

namespace {


// Une commune connue du répertoire, autre que la commune par défaut.
const CCommune* CommuneSituee(const CEvenement& e)
{
    if (e.m_Lieu == nullptr || e.m_Lieu->m_Commune == nullptr) return nullptr;
    const CCommune* c = e.m_Lieu->m_Commune;
    if (c->m_CodeInsee == COMMUNE_INCONNUE) return nullptr;
    // The !(a < b) form also rejects NaN coordinates, which a test of the form a >= b would let
    // through.
    if (!(std::abs(c->m_X) < POSITION_CARTE_MAX) || !(std::abs(c->m_Y) < POSITION_CARTE_MAX)) return nullptr;
    return c;
}

}  // namespace

void CBoiteCarte::Ajouter(double x, double y)
{
    // The first point sets both corners. Otherwise the box would always stretch to the default
    // origin (0, 0).
    if (vide) {
        xmin = xmax = x;
        ymin = ymax = y;
        vide = false;
        return;
    }
    xmin = std::min(xmin, x);
    xmax = std::max(xmax, x);
    ymin = std::min(ymin, y);
    ymax = std::max(ymax, y);
}

void CBoiteCarte::Ajouter(const CBoiteCarte& autre)
{
    // The other box's two corners are enough, since its whole extent lies between them.
    if (autre.vide) return;
    Ajouter(autre.xmin, autre.ymin);
    Ajouter(autre.xmax, autre.ymax);
}

double XCarte(double lambertX)
{
    return lambertX - 60;
}

double YCarte(double lambertY)
{
    // Lambert Y grows northward, so subtracting it from 2700 makes y grow southward like pixel
    // rows. For example, Lambert (600, 2400) gives map point (540, 300).
    return 2700 - lambertY;
}

CBoiteCarte BoiteFrance(const CContour* contours, int nbContours)
{
    CBoiteCarte boite;
    // Index 0 is skipped, and the loop stops at 96 or at the end of the array, whichever comes
    // first.
    for (int n = 1; n <= 96 && n < nbContours; ++n) {
        const CContour& c = contours[n];
        // The count is kept within [0, NB_POINTS_CONTOUR_MAX] before m_Points is read.
        const int nb = std::clamp(c.m_NbPoints, 0, NB_POINTS_CONTOUR_MAX);
        for (int k = 0; k < nb; ++k) boite.Ajouter(c.m_Points[k].x, c.m_Points[k].y);
    }
    return boite;
}

CBoiteCarte BoiteFrance(const CSessionKavrel& session)
{
    return BoiteFrance(session.m_contours.get(), NB_CONTOURS);
}

CVueCarte VueAjustee(const CBoiteCarte& boite, int largeur, int hauteur, double marge, double zoomMin, double zoomMax)
{
    CVueCarte vue;
    if (boite.vide || largeur <= 0 || hauteur <= 0) return vue;
    // For example, a 1000-pixel-wide panel with a margin of 0.02 keeps 960 usable pixels.
    const double utileX = largeur * (1 - 2 * marge);
    const double utileY = hauteur * (1 - 2 * marge);
    // Une boîte réduite à un point prend le zoom le plus fort permis.
    double zoom = zoomMax;
    if (boite.Largeur() > 0) zoom = std::min(zoom, utileX / boite.Largeur());
    // The smaller ratio fits the box in both dimensions. A 1150 × 1100 km box in 960 × 720 usable
    // pixels gives min(0.835, 0.655) = 0.655.
    if (boite.Hauteur() > 0) zoom = std::min(zoom, utileY / boite.Hauteur());
    zoom = BornerZoom(std::max(zoom, zoomMin));
    vue.zoom = zoom;
    // This centres the box in the panel. With a centre of 575, a width of 1000 and a zoom of
    // 0.655, the offset is 575 − 763.4 = −188.4, rounded to −188.
    vue.decalageX = BornerDecalage(std::round(boite.CentreX() - largeur / (2 * zoom)));
    vue.decalageY = BornerDecalage(std::round(boite.CentreY() - hauteur / (2 * zoom)));
    return vue;
}

CVueCarte VueFrance(const CSessionKavrel& session, int largeur, int hauteur)
{
    return VueAjustee(BoiteFrance(session), largeur, hauteur, MARGE_FRANCE, ZOOM_MIN, ZOOM_MAX);
}

CVueCarte VueRedimensionnee(const CVueCarte& vue, int ancienneLargeur, int ancienneHauteur, int nouvelleLargeur,
                            int nouvelleHauteur, const CBoiteCarte& utile)
{
    // A panel side of zero gives no ratio, so the view is returned unchanged.
    if (ancienneLargeur <= 0 || ancienneHauteur <= 0 || nouvelleLargeur <= 0 || nouvelleHauteur <= 0) return vue;
    const double cx = vue.CentreX(ancienneLargeur);
    const double cy = vue.CentreY(ancienneHauteur);
    // La part visible de la carte utile, en km.
    double l = ancienneLargeur / vue.zoom, h = ancienneHauteur / vue.zoom;
    if (!utile.vide) {
        const double x0 = std::max(utile.xmin, vue.decalageX), x1 = std::min(utile.xmax, vue.decalageX + l);
        const double y0 = std::max(utile.ymin, vue.decalageY), y1 = std::min(utile.ymax, vue.decalageY + h);
        // If the window and the useful box don't overlap, the whole visible extent is kept.
        if (x1 > x0 && y1 > y0) {
            l = x1 - x0;
            h = y1 - y0;
        }
    }
    // Sa fraction du panneau dans la dimension qui la limite, gardée.
    const double fraction = std::max(vue.zoom * l / ancienneLargeur, vue.zoom * h / ancienneHauteur);
    CVueCarte nouvelle;
    // Continuing the example, a 1000 × 600 panel gives 0.875 × min(1.43, 1.2) = 1.05, so the
    // limiting height is still 87.5 % filled.
    nouvelle.zoom = BornerZoom(fraction * std::min(nouvelleLargeur / l, nouvelleHauteur / h));
    nouvelle.decalageX = BornerDecalage(cx - nouvelleLargeur / (2 * nouvelle.zoom));
    nouvelle.decalageY = BornerDecalage(cy - nouvelleHauteur / (2 * nouvelle.zoom));
    return nouvelle;
}

CBoiteCarte BoiteFamille(const CSessionKavrel& session, std::optional<Instant> du, std::optional<Instant> au)
{
    CBoiteCarte boite;
    if (!session.EstAllouee()) return boite;
    const Instant maintenant = session.horloge().Maintenant();
    const int n = std::clamp(session.m_NbEvenements, 0, NB_EVENEMENTS_MAX);
    for (int i = 0; i < n; ++i) {
        const CEvenement* e = session.m_ordreEvenements[i];
        if (e == nullptr || e->m_Date.m_Qualite == DATE_INCONNUE) continue;
        const Instant t = e->m_Date.m_Date;
        // au names a day, and that whole day counts up to MS_PAR_JOUR later. Events after the
        // clock's present are skipped.
        if (t > maintenant || (du && t < *du) || (au && t >= *au + MS_PAR_JOUR)) continue;
        if (const CCommune* c = CommuneSituee(*e)) boite.Ajouter(XCarte(c->m_X), YCarte(c->m_Y));
    }
    return boite;
}

CVueCarte VueFamille(const CSessionKavrel& session, int largeur, int hauteur, std::optional<Instant> du,
                     std::optional<Instant> au)
{
    const CVueCarte france = VueFrance(session, largeur, hauteur);
    const CBoiteCarte famille = BoiteFamille(session, du, au);
    if (famille.vide) return france;
    // France's zoom is the floor, so the family view never shows less than all of France. The max
    // keeps zoomMax at or above zoomMin.
    return VueAjustee(famille, largeur, hauteur, MARGE_FAMILLE, france.zoom, std::max(france.zoom, ZOOM_CADRAGE_MAX));
}

CVueCarte VueDe(const CSessionKavrel& session)
{
    return {session.m_zoom, session.m_decalageX, session.m_decalageY};
}

void PoserVue(CSessionKavrel& session, const CVueCarte& vue)
{
    // The view is stored as given, without clamping.
    session.m_zoom = vue.zoom;
    session.m_decalageX = vue.decalageX;
    session.m_decalageY = vue.decalageY;
}
