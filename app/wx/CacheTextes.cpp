#include "app/wx/CacheTextes.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>

#include <cairo.h>
#include <pango/pangocairo.h>

#include <wx/font.h>
#include <wx/fontutil.h>

#include "app/wx/TextesFenetre.h"

namespace {

// Une étiquette gardée : sa mise en page pango, et, pour les surfaces images,
// le masque de ses glyphes (la couverture de chaque pixel, 0 à 255), prêt à
// être peint de la couleur de l'étiquette.
struct CEntree {
    // Rang d'usage : de la plus récemment servie (tête) à la plus ancienne (queue).
    CEntree* plusRecente = nullptr;
    CEntree* plusAncienne = nullptr;
    const std::string* cle = nullptr;  // la clé de l'entrée dans la table
    std::size_t octets = 0;            // mémoire estimée de l'entrée
    PangoLayout* miseEnPage = nullptr;
    cairo_surface_t* masque = nullptr;  // A8, ou nul
    int dx = 0, dy = 0;                 // coin du masque par rapport au point du texte
    bool sansMasque = false;            // lissage par sous-pixels : couleur par composante
    bool encreConnue = false;           // encre : les pixels que le texte peut toucher
    int ex = 0, ey = 0, el = 0, eh = 0;
};

// Marge autour de l'encre pour le lissage : les glyphes lissés ne débordent
// pas de leur encre arrondie au pixel de plus de ce nombre de pixels.
constexpr int MARGE_ENCRE = 2;

// Mémoire d'une mise en page pango, estimée : l'objet, sa ligne, son élément
// et sa police (environ 2 Kio), puis par octet de texte son glyphe, sa grappe
// et sa copie en UTF-8. Mesuré sur des étiquettes de la carte, à la louche :
// l'estimation sert seulement à borner le cache.
constexpr std::size_t OCTETS_MISE_EN_PAGE = 2048;
constexpr std::size_t OCTETS_PAR_CARACTERE = 64;

}  // namespace

struct CCacheTextes::CDonnees {
    std::size_t maxEntrees = 0;
    std::size_t nbVidages = 0;
    // Contexte pango commun à toutes les mises en page : il porte les réglages
    // de rendu de la surface cible (lissage, hinting) et la partie linéaire du
    // repère cairo, comme le contexte que pango_cairo_create_layout crée pour
    // chaque texte dessiné par wx.
    PangoContext* contexte = nullptr;
    cairo_t* dernierCairo = nullptr;  // contexte cairo lu en dernier
    double xx = 1, yx = 0, xy = 0, yy = 1;
    cairo_font_options_t* optionsFusionnees = nullptr;
    // Une police par taille, telle que wxDC::SetFont la recevrait.
    std::unordered_map<int, wxFont> polices;
    // Clé : les quatre octets de la taille suivis des octets Windows-1252 du
    // texte.
    std::unordered_map<std::string, CEntree> entrees;
    std::string cle;  // réutilisée d'un appel à l'autre : la clé de la dernière entrée cherchée
    CEntree* derniere = nullptr;  // la dernière entrée cherchée, nulle après un vidage
    std::size_t maxOctets = 0;
    std::size_t octetsMasques = 0;  // pixels des masques gardés
    std::size_t octets = 0;         // mémoire estimée de toutes les entrées
    CEntree* plusRecente = nullptr;
    CEntree* plusAncienne = nullptr;

    static void Liberer(CEntree& entree)
    {
        if (entree.miseEnPage != nullptr) g_object_unref(entree.miseEnPage);
        if (entree.masque != nullptr) cairo_surface_destroy(entree.masque);
    }

    void Vider()
    {
        for (auto& [texte, entree] : entrees) Liberer(entree);
        entrees.clear();
        derniere = nullptr;
        plusRecente = plusAncienne = nullptr;
        octetsMasques = 0;
        octets = 0;
    }

    void Detacher(CEntree& e)
    {
        (e.plusRecente != nullptr ? e.plusRecente->plusAncienne : plusRecente) = e.plusAncienne;
        (e.plusAncienne != nullptr ? e.plusAncienne->plusRecente : plusAncienne) = e.plusRecente;
        e.plusRecente = e.plusAncienne = nullptr;
    }

    // L'entrée passe en tête : la plus récemment servie.
    void Servir(CEntree& e)
    {
        if (plusRecente == &e) return;
        if (e.plusRecente != nullptr || e.plusAncienne != nullptr || plusAncienne == &e) Detacher(e);
        e.plusAncienne = plusRecente;
        if (plusRecente != nullptr) plusRecente->plusRecente = &e;
        plusRecente = &e;
        if (plusAncienne == nullptr) plusAncienne = &e;
    }

    // Écarte la mise en page servie il y a le plus longtemps.
    void EcarterPlusAncienne()
    {
        CEntree* e = plusAncienne;
        if (e == nullptr) return;
        Detacher(*e);
        if (derniere == e) derniere = nullptr;
        octets -= e->octets;
        if (e->masque != nullptr) octetsMasques -= MemoireMasque(e->masque);
        Liberer(*e);
        entrees.erase(entrees.find(*e->cle));
        ++nbVidages;
    }

    static std::size_t MemoireMasque(cairo_surface_t* masque)
    {
        return static_cast<std::size_t>(cairo_image_surface_get_stride(masque)) *
               static_cast<std::size_t>(cairo_image_surface_get_height(masque));
    }

    // Relit les réglages de rendu du contexte cairo quand ils ont changé : le
    // lissage et le hinting de la surface cible, fusionnés avec ceux du
    // contexte, et la partie linéaire du repère. pango_cairo_update_context
    // marque le contexte pango comme changé à chaque appel, ce qui referait
    // toutes les mises en page : il n'est appelé que sur un vrai changement,
    // et les mises en page gardées sont alors jetées.
    void Accorder(cairo_t* cr)
    {
        cairo_matrix_t m;
        cairo_get_matrix(cr, &m);
        const bool memeRepere = m.xx == xx && m.yx == yx && m.xy == xy && m.yy == yy;
        if (contexte != nullptr && cr == dernierCairo && memeRepere) return;
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_surface_get_font_options(cairo_get_target(cr), options);
        cairo_font_options_t* optionsContexte = cairo_font_options_create();
        cairo_get_font_options(cr, optionsContexte);
        cairo_font_options_merge(options, optionsContexte);
        cairo_font_options_destroy(optionsContexte);
        dernierCairo = cr;
        if (contexte != nullptr && memeRepere && cairo_font_options_equal(options, optionsFusionnees)) {
            cairo_font_options_destroy(options);
            return;
        }
        if (optionsFusionnees != nullptr) cairo_font_options_destroy(optionsFusionnees);
        optionsFusionnees = options;
        if (contexte == nullptr) contexte = pango_font_map_create_context(pango_cairo_font_map_get_default());
        pango_cairo_update_context(cr, contexte);
        Vider();
        xx = m.xx;
        yx = m.yx;
        xy = m.xy;
        yy = m.yy;
    }

    const wxFont& Police(int taillePoints)
    {
        auto it = polices.find(taillePoints);
        if (it == polices.end())
            it = polices
                     .emplace(taillePoints,
                              wxFont(taillePoints, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL))
                     .first;
        return it->second;
    }

    PangoLayout* NouvelleMiseEnPage(const std::string& texte, int taillePoints)
    {
        // Les mêmes appels, dans le même ordre, que le dessin de texte de wx
        // sur cairo : police, texte en UTF-8, attributs propres à la police.
        const wxFont& police = Police(taillePoints);
        PangoLayout* miseEnPage = pango_layout_new(contexte);
        pango_layout_set_font_description(miseEnPage, police.GetNativeFontInfo()->description);
        // Copie possédée : la chaîne wx convertie est temporaire.
        const wxCharBuffer utf8 = DepuisCp1252(texte).utf8_str();
        pango_layout_set_text(miseEnPage, utf8.data(), static_cast<int>(utf8.length()));
        police.GTKSetPangoAttrs(miseEnPage);
        return miseEnPage;
    }

    CEntree& Entree(const std::string& texte, int taillePoints)
    {
        // La même étiquette que la fois précédente (son étendue demandée juste
        // après son dessin) : sans recherche dans la table.
        if (derniere != nullptr && cle.size() == sizeof taillePoints + texte.size() &&
            std::memcmp(cle.data(), &taillePoints, sizeof taillePoints) == 0 &&
            std::memcmp(cle.data() + sizeof taillePoints, texte.data(), texte.size()) == 0)
            return *derniere;
        cle.assign(reinterpret_cast<const char*>(&taillePoints), sizeof taillePoints);
        cle.append(texte);
        if (auto it = entrees.find(cle); it != entrees.end()) {
            Servir(it->second);
            return *(derniere = &it->second);
        }
        // Dans la borne : les étiquettes servies il y a le plus longtemps laissent la place.
        const std::size_t octetsEntree = OCTETS_MISE_EN_PAGE + OCTETS_PAR_CARACTERE * texte.size();
        while (!entrees.empty() && (entrees.size() >= maxEntrees || octets + octetsEntree > maxOctets))
            EcarterPlusAncienne();
        const auto [place, nouvelle] = entrees.try_emplace(cle);
        CEntree& entree = place->second;
        entree.cle = &place->first;
        entree.octets = octetsEntree;
        octets += octetsEntree;
        entree.miseEnPage = NouvelleMiseEnPage(texte, taillePoints);
        Servir(entree);
        return *(derniere = &entree);
    }

    // Les pixels que l'étiquette peut toucher : son encre et la marge de
    // lissage, comme son masque ; rien sans encre.
    static void NoterEncre(CEntree& entree, const PangoRectangle& encre)
    {
        if (encre.width > 0 && encre.height > 0) {
            entree.ex = encre.x - MARGE_ENCRE;
            entree.ey = encre.y - MARGE_ENCRE;
            entree.el = encre.width + 2 * MARGE_ENCRE;
            entree.eh = encre.height + 2 * MARGE_ENCRE;
        }
        entree.encreConnue = true;
    }

    // Dessine la mise en page une fois, en blanc opaque sur une image
    // transparente, au même décalage entier qu'à l'écran : les glyphes tombent
    // sur les mêmes pixels avec la même couverture. Cairo peint ensuite ce
    // masque de la couleur voulue par la même opération (source sur
    // destination à travers la couverture) que pour les glyphes eux-mêmes.
    // Si les glyphes ne sont pas gris (lissage par sous-pixels), le masque
    // perdrait les couleurs : l'étiquette reste dessinée par pango.
    void CreerMasque(CEntree& entree)
    {
        PangoRectangle encre, logique;
        pango_layout_get_pixel_extents(entree.miseEnPage, &encre, &logique);
        const int marge = MARGE_ENCRE;
        entree.dx = encre.x - marge;
        entree.dy = encre.y - marge;
        const int largeur = encre.width + 2 * marge, hauteur = encre.height + 2 * marge;
        NoterEncre(entree, encre);
        if (encre.width <= 0 || encre.height <= 0) {
            entree.masque = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);  // rien à peindre
            return;
        }
        cairo_surface_t* couleurs = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, largeur, hauteur);
        cairo_t* cr = cairo_create(couleurs);
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_move_to(cr, -entree.dx, -entree.dy);
        pango_cairo_show_layout(cr, entree.miseEnPage);
        cairo_destroy(cr);
        cairo_surface_flush(couleurs);
        cairo_surface_t* masque = cairo_image_surface_create(CAIRO_FORMAT_A8, largeur, hauteur);
        const unsigned char* source = cairo_image_surface_get_data(couleurs);
        const int pasSource = cairo_image_surface_get_stride(couleurs);
        unsigned char* cible = cairo_image_surface_get_data(masque);
        const int pasCible = cairo_image_surface_get_stride(masque);
        bool gris = true;
        for (int y = 0; y < hauteur && gris; ++y) {
            const auto* ligne = reinterpret_cast<const std::uint32_t*>(source + y * pasSource);
            for (int x = 0; x < largeur; ++x) {
                const std::uint32_t p = ligne[x];
                const unsigned a = p >> 24, r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
                if (r != a || g != a || b != a) {
                    gris = false;
                    break;
                }
                cible[y * pasCible + x] = static_cast<unsigned char>(a);
            }
        }
        cairo_surface_destroy(couleurs);
        if (!gris) {
            cairo_surface_destroy(masque);
            entree.sansMasque = true;
            return;
        }
        cairo_surface_mark_dirty(masque);
        entree.masque = masque;
        const std::size_t memoire = MemoireMasque(masque);
        octetsMasques += memoire;
        entree.octets += memoire;
        octets += memoire;
    }
};

CCacheTextes::CCacheTextes(std::size_t maxEntrees, std::size_t maxOctets) : m_donnees(std::make_unique<CDonnees>())
{
    m_donnees->maxEntrees = maxEntrees < 1 ? 1 : maxEntrees;
    m_donnees->maxOctets = maxOctets;
}

CCacheTextes::~CCacheTextes()
{
    m_donnees->Vider();
    if (m_donnees->contexte != nullptr) g_object_unref(m_donnees->contexte);
    if (m_donnees->optionsFusionnees != nullptr) cairo_font_options_destroy(m_donnees->optionsFusionnees);
}

void CCacheTextes::CommencerDessin()
{
    m_donnees->dernierCairo = nullptr;
}

void CCacheTextes::Dessiner(void* contexteCairo, const std::string& texte, int x, int y, int taillePoints,
                            unsigned char r, unsigned char g, unsigned char b, unsigned char a)
{
    cairo_t* cr = static_cast<cairo_t*>(contexteCairo);
    m_donnees->Accorder(cr);
    CEntree& entree = m_donnees->Entree(texte, taillePoints);
    cairo_set_source_rgba(cr, r / 255.0, g / 255.0, b / 255.0, a / 255.0);
    // Le masque ne vaut que sur une image, sans échelle ni rotation, à un
    // décalage entier : les glyphes y tombent alors sur des pixels entiers.
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    const bool surImage = cairo_surface_get_type(cairo_get_target(cr)) == CAIRO_SURFACE_TYPE_IMAGE && m.xx == 1 &&
                          m.yy == 1 && m.xy == 0 && m.yx == 0 && m.x0 == std::floor(m.x0) &&
                          m.y0 == std::floor(m.y0);
    if (surImage && !entree.sansMasque) {
        if (entree.masque == nullptr) m_donnees->CreerMasque(entree);
        if (entree.masque != nullptr) {
            cairo_mask_surface(cr, entree.masque, x + entree.dx, y + entree.dy);
            return;
        }
    }
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, entree.miseEnPage);
}

void CCacheTextes::Mesurer(void* contexteCairo, const std::string& texte, int taillePoints, int& largeur,
                           int& hauteur)
{
    m_donnees->Accorder(static_cast<cairo_t*>(contexteCairo));
    pango_layout_get_pixel_size(m_donnees->Entree(texte, taillePoints).miseEnPage, &largeur, &hauteur);
}

void CCacheTextes::Encre(void* contexteCairo, const std::string& texte, int taillePoints, int& x, int& y,
                         int& largeur, int& hauteur)
{
    m_donnees->Accorder(static_cast<cairo_t*>(contexteCairo));
    CEntree& entree = m_donnees->Entree(texte, taillePoints);
    if (!entree.encreConnue) {
        PangoRectangle encre, logique;
        pango_layout_get_pixel_extents(entree.miseEnPage, &encre, &logique);
        CDonnees::NoterEncre(entree, encre);
    }
    x = entree.ex;
    y = entree.ey;
    largeur = entree.el;
    hauteur = entree.eh;
}

std::size_t CCacheTextes::NbEntrees() const
{
    return m_donnees->entrees.size();
}

std::size_t CCacheTextes::NbVidages() const
{
    return m_donnees->nbVidages;
}

void CCacheTextes::Vider()
{
    m_donnees->Vider();
}

std::size_t CCacheTextes::NbOctetsMasques() const
{
    return m_donnees->octetsMasques;
}

std::size_t CCacheTextes::NbOctets() const
{
    return m_donnees->octets;
}
