#include "film/SurfaceImage.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>
#include <unordered_map>
#include <vector>

#include <cairo.h>
#include <pango/pangocairo.h>

#include "app/logic/ContourEcran.h"
#include "app/logic/CouleursCarte.h"
#include "app/logic/TraitLisse.h"
#include "film/FichierProvisoire.h"
#include "records/Encodage.h"
#include "records/RaisonSysteme.h"

namespace {

void Source(cairo_t* cr, Couleur c)
{
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0);
}

// Au-delà, les mises en page gardées sont jetées d'un bloc : d'une image du
// film à la suivante, presque toutes les étiquettes reviennent à l'identique.
constexpr std::size_t MAX_MISES_EN_PAGE = 20000;

}  // namespace

struct SurfaceImage::CDonnees {
    Couleur fond;
    cairo_surface_t* image = nullptr;
    cairo_t* cr = nullptr;
    cairo_surface_t* repere = nullptr;
    // Fond et contours gardés pour une échelle et une origine.
    cairo_surface_t* fondCarte = nullptr;
    bool fondGarde = false;
    bool traitFinFond = false;
    bool traitFin = false;
    bool fondEnCours = false;
    // L'effacement attend le premier tracé : quand le fond gardé est recopié,
    // il recouvre tout et l'effacement n'a pas lieu.
    bool aEffacer = false;
    // Les points d'un contour portés à l'image, et leur trait.
    std::vector<PointEcran> ecran;
    CTraitLisse traceur;
    double echelleFond = 0;
    double origineFondX = 0, origineFondY = 0;
    // Textes : un contexte pango commun, une police par taille, et les mises
    // en page gardées, par taille puis texte Windows-1252.
    PangoContext* contexte = nullptr;
    std::unordered_map<int, PangoFontDescription*> polices;
    std::unordered_map<std::string, PangoLayout*> misesEnPage;
    std::string cle;

    ~CDonnees()
    {
        ViderMisesEnPage();
        for (auto& [taille, police] : polices) pango_font_description_free(police);
        if (contexte != nullptr) g_object_unref(contexte);
        if (fondCarte != nullptr) cairo_surface_destroy(fondCarte);
        if (repere != nullptr) cairo_surface_destroy(repere);
        if (cr != nullptr) cairo_destroy(cr);
        if (image != nullptr) cairo_surface_destroy(image);
    }

    void EffacerSiBesoin()
    {
        if (!aEffacer) return;
        aEffacer = false;
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        Source(cr, fond);
        cairo_paint(cr);
        cairo_restore(cr);
    }

    void ViderMisesEnPage()
    {
        for (auto& [texte, miseEnPage] : misesEnPage) g_object_unref(miseEnPage);
        misesEnPage.clear();
    }

    PangoFontDescription* Police(int taillePoints)
    {
        auto it = polices.find(taillePoints);
        if (it != polices.end()) return it->second;
        PangoFontDescription* police = pango_font_description_from_string("Sans");
        pango_font_description_set_size(police, taillePoints * PANGO_SCALE);
        return polices.emplace(taillePoints, police).first->second;
    }

    PangoLayout* MiseEnPage(const std::string& texte, int taillePoints)
    {
        cle.assign(reinterpret_cast<const char*>(&taillePoints), sizeof taillePoints);
        cle.append(texte);
        if (auto it = misesEnPage.find(cle); it != misesEnPage.end()) return it->second;
        if (misesEnPage.size() >= MAX_MISES_EN_PAGE) ViderMisesEnPage();
        PangoLayout* miseEnPage = pango_layout_new(contexte);
        pango_layout_set_font_description(miseEnPage, Police(taillePoints));
        const std::string utf8 = Cp1252VersUtf8(texte);
        pango_layout_set_text(miseEnPage, utf8.data(), static_cast<int>(utf8.size()));
        misesEnPage.emplace(cle, miseEnPage);
        return miseEnPage;
    }
};

SurfaceImage::SurfaceImage(int largeur, int hauteur, Couleur fond)
    : m_d(std::make_unique<CDonnees>()), m_largeur(largeur), m_hauteur(hauteur)
{
    m_d->fond = fond;
    m_d->image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, largeur, hauteur);
    m_d->cr = cairo_create(m_d->image);
    // Glyphes lissés en niveaux de gris (pas de sous-pixels : l'image n'est pas
    // faite pour un écran en particulier), contours du dessin lissés.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    cairo_set_font_options(m_d->cr, options);
    cairo_font_options_destroy(options);
    m_d->contexte = pango_font_map_create_context(pango_cairo_font_map_get_default());
    pango_cairo_context_set_resolution(m_d->contexte, 96);
    pango_cairo_update_context(m_d->cr, m_d->contexte);
    Effacer();
}

SurfaceImage::~SurfaceImage() = default;

bool SurfaceImage::ChargerRepere(const std::string& cheminPng)
{
    cairo_surface_t* repere = cairo_image_surface_create_from_png(cheminPng.c_str());
    if (cairo_surface_status(repere) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(repere);
        return false;
    }
    if (m_d->repere != nullptr) cairo_surface_destroy(m_d->repere);
    m_d->repere = repere;
    return true;
}

void SurfaceImage::Effacer()
{
    m_d->aEffacer = true;
}

namespace {

// Le polygone porté à l'image, rempli, et bordé d'un trait d'un pixel à tout
// zoom (transparent : sans trait), tracé dans les pixels de l'image comme
// dans le panneau de la fenêtre.
void PolygoneEnPixels(cairo_t* cr, const std::vector<PointEcran>& ecran, Couleur remplissage, Couleur trait,
                      CTraitLisse& traceur)
{
    const int nb = static_cast<int>(ecran.size());
    // Moins de trois points : le contour tient dans un pixel.
    if (nb < 3) return;
    cairo_move_to(cr, ecran[0].x, ecran[0].y);
    for (int i = 1; i < nb; ++i) cairo_line_to(cr, ecran[i].x, ecran[i].y);
    cairo_close_path(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    Source(cr, remplissage);
    if (trait.a == 0) {
        cairo_fill(cr);
        return;
    }
    // Le bord du remplissage est sous le trait : sans lissage, il ne se voit pas.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_fill(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
    cairo_surface_t* cible = cairo_get_target(cr);
    cairo_surface_flush(cible);
    const CPixels pixels{reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(cible)),
                         cairo_image_surface_get_width(cible), cairo_image_surface_get_height(cible),
                         cairo_image_surface_get_stride(cible) / 4};
    // Comme le crayon d'un pixel de la fenêtre : le trait au milieu des pixels.
    traceur.TracerContour(pixels, ecran.data(), nb, trait, 0.5, 0.5);
    cairo_surface_mark_dirty(cible);
}

}  // namespace

void SurfaceImage::Polygone(const PointCarte* points, int nb, double echelle, int origineX, int origineY,
                            Couleur remplissage)
{
    m_d->EffacerSiBesoin();
    if (nb < 3) return;
    // En trait fin, les points sont portés à l'image et le trait reste d'un
    // pixel, gris, tracé comme dans le panneau de la fenêtre.
    if (m_d->traitFin && echelle != 1.0) {
        ContourEcran(points, nb, echelle, origineX, origineY, m_d->ecran);
        PolygoneEnPixels(m_d->cr, m_d->ecran, remplissage, COULEUR_TRAIT_FIN, m_d->traceur);
        return;
    }
    cairo_t* cr = m_d->cr;
    cairo_save(cr);
    // Le repère des contours : pixel = échelle × (point − origine). Le trait
    // d'un pixel logique suit l'échelle, comme sur le contexte de la fenêtre.
    // À l'échelle 1, comme sur le contexte de la fenêtre, le trait d'un pixel
    // se pose au milieu des pixels : net sur une ligne de pixels ; les
    // contours mis à l'échelle restent en place.
    if (echelle == 1.0) cairo_translate(cr, 0.5, 0.5);
    cairo_scale(cr, echelle, echelle);
    cairo_translate(cr, -origineX, -origineY);
    cairo_move_to(cr, points[0].x, points[0].y);
    for (int i = 1; i < nb; ++i) cairo_line_to(cr, points[i].x, points[i].y);
    cairo_close_path(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    Source(cr, remplissage);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 1);
    // Jointures et bouts ronds, comme le crayon par défaut de la fenêtre : pas
    // de pointes aux angles aigus des côtes.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void SurfaceImage::PolygoneFond(const PointCarte* points, int nb, double echelle, int origineX, int origineY,
                                Couleur remplissage, Couleur trait)
{
    m_d->EffacerSiBesoin();
    if (nb < 3) return;
    ContourEcran(points, nb, echelle, origineX, origineY, m_d->ecran);
    PolygoneEnPixels(m_d->cr, m_d->ecran, remplissage, trait, m_d->traceur);
}

void SurfaceImage::PolygonePrecis(const PointPrecis* points, int nb, double echelle, double origineX,
                                  double origineY, Couleur remplissage, Couleur trait)
{
    m_d->EffacerSiBesoin();
    if (nb < 3) return;
    ContourEcran(points, nb, echelle, origineX, origineY, m_d->ecran);
    PolygoneEnPixels(m_d->cr, m_d->ecran, remplissage, trait, m_d->traceur);
}

void SurfaceImage::Texte(const std::string& texte, int x, int y, Couleur couleur, int taillePoints)
{
    m_d->EffacerSiBesoin();
    // Une taille nulle ou négative (carte très réduite) ne se voit pas.
    if (taillePoints < 1 || texte.empty()) return;
    PangoLayout* miseEnPage = m_d->MiseEnPage(texte, taillePoints);
    Source(m_d->cr, couleur);
    cairo_move_to(m_d->cr, x, y);
    pango_cairo_show_layout(m_d->cr, miseEnPage);
}

TailleTexte SurfaceImage::MesurerTexte(const std::string& texte, int taillePoints) const
{
    if (taillePoints < 1 || texte.empty()) return {};
    PangoRectangle logique;
    pango_layout_get_pixel_extents(m_d->MiseEnPage(texte, taillePoints), nullptr, &logique);
    return {logique.width, logique.height};
}

void SurfaceImage::Rectangle(int x, int y, int largeur, int hauteur, Couleur remplissage, bool bordure)
{
    if (!bordure) return Remplir(x, y, largeur, hauteur, remplissage);
    SurfaceDessin::Rectangle(x, y, largeur, hauteur, remplissage, true);
}

void SurfaceImage::TraitContoursFin(bool fin)
{
    m_d->traitFin = fin;
}

void SurfaceImage::Ligne(int x1, int y1, int x2, int y2, Couleur couleur, int epaisseur)
{
    m_d->EffacerSiBesoin();
    cairo_t* cr = m_d->cr;
    cairo_set_line_width(cr, epaisseur < 1 ? 1 : epaisseur);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Un trait de largeur impaire se pose au milieu des pixels.
    const double d = (epaisseur % 2 == 1) ? 0.5 : 0;
    cairo_move_to(cr, x1 + d, y1 + d);
    cairo_line_to(cr, x2 + d, y2 + d);
    Source(cr, couleur);
    cairo_stroke(cr);
}

void SurfaceImage::Repere(int x, int y)
{
    m_d->EffacerSiBesoin();
    if (m_d->repere == nullptr) return;
    cairo_set_source_surface(m_d->cr, m_d->repere, x, y);
    cairo_paint(m_d->cr);
}

bool SurfaceImage::DebutContours(double echelle, double origineX, double origineY)
{
    if (m_d->fondGarde && echelle == m_d->echelleFond && origineX == m_d->origineFondX &&
        origineY == m_d->origineFondY && m_d->traitFin == m_d->traitFinFond) {
        cairo_save(m_d->cr);
        cairo_set_operator(m_d->cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(m_d->cr, m_d->fondCarte, 0, 0);
        cairo_paint(m_d->cr);
        cairo_restore(m_d->cr);
        m_d->aEffacer = false;
        return true;
    }
    m_d->EffacerSiBesoin();
    m_d->fondEnCours = true;
    m_d->echelleFond = echelle;
    m_d->origineFondX = origineX;
    m_d->origineFondY = origineY;
    m_d->traitFinFond = m_d->traitFin;
    return false;
}

void SurfaceImage::FinContours()
{
    if (!m_d->fondEnCours) return;
    m_d->fondEnCours = false;
    m_d->EffacerSiBesoin();
    if (m_d->fondCarte == nullptr) m_d->fondCarte = cairo_image_surface_create(CAIRO_FORMAT_RGB24, m_largeur, m_hauteur);
    cairo_t* copie = cairo_create(m_d->fondCarte);
    cairo_set_operator(copie, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(copie, m_d->image, 0, 0);
    cairo_paint(copie);
    cairo_destroy(copie);
    m_d->fondGarde = true;
}

void SurfaceImage::Remplir(int x, int y, int largeur, int hauteur, Couleur remplissage)
{
    m_d->EffacerSiBesoin();
    cairo_rectangle(m_d->cr, x, y, largeur, hauteur);
    Source(m_d->cr, remplissage);
    cairo_fill(m_d->cr);
}

const std::uint8_t* SurfaceImage::Pixels()
{
    m_d->EffacerSiBesoin();
    cairo_surface_flush(m_d->image);
    return cairo_image_surface_get_data(m_d->image);
}

int SurfaceImage::Pas() const
{
    return cairo_image_surface_get_stride(m_d->image);
}

namespace {

cairo_status_t EcrireDansFichier(void* fichier, const unsigned char* donnees, unsigned int longueur)
{
    return std::fwrite(donnees, 1, longueur, static_cast<std::FILE*>(fichier)) == longueur
               ? CAIRO_STATUS_SUCCESS
               : CAIRO_STATUS_WRITE_ERROR;
}

}  // namespace

std::string SurfaceImage::EcrirePng(const std::string& chemin)
{
    CFichierProvisoire provisoire(chemin);
    if (!provisoire.Erreur().empty()) return provisoire.Erreur();
    const std::string debut = "impossible d'\xC3\xA9" "crire l'image \xC2\xAB " + chemin + " \xC2\xBB : ";
    if (cairo_surface_status(m_d->image) != CAIRO_STATUS_SUCCESS)
        return debut + Cp1252VersUtf8(RaisonSysteme(ENOMEM));
    // Le fichier provisoire déjà ouvert : jamais rouvert par son nom.
    const int fd = ::dup(provisoire.Descripteur());
    std::FILE* f = fd < 0 ? nullptr : ::fdopen(fd, "wb");
    if (f == nullptr) {
        const int erreur = errno;
        if (fd >= 0) ::close(fd);
        return debut + Cp1252VersUtf8(RaisonSysteme(erreur));
    }
    m_d->EffacerSiBesoin();
    cairo_surface_flush(m_d->image);
    errno = 0;
    const cairo_status_t etat = cairo_surface_write_to_png_stream(m_d->image, EcrireDansFichier, f);
    const int erreurEcriture = errno;
    const bool ferme = std::fclose(f) == 0;
    if (etat == CAIRO_STATUS_NO_MEMORY) return debut + Cp1252VersUtf8(RaisonSysteme(ENOMEM));
    if (etat != CAIRO_STATUS_SUCCESS)
        return debut + (erreurEcriture != 0 ? Cp1252VersUtf8(RaisonSysteme(erreurEcriture))
                                            : std::string(cairo_status_to_string(etat)));
    if (!ferme) return debut + Cp1252VersUtf8(RaisonSysteme(errno));
    return provisoire.Valider();
}
