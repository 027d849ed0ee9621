#include "app/wx/CacheTextes.h"

#include <unordered_map>

#include <cairo.h>
#include <pango/pangocairo.h>

#include <wx/font.h>
#include <wx/fontutil.h>

#include "app/wx/TextesFenetre.h"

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
    std::unordered_map<std::string, PangoLayout*> miseEnPages;
    std::string cle;  // réutilisée d'un appel à l'autre

    void Vider()
    {
        for (auto& [texte, miseEnPage] : miseEnPages) g_object_unref(miseEnPage);
        miseEnPages.clear();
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

    PangoLayout* MiseEnPage(const std::string& texte, int taillePoints)
    {
        cle.assign(reinterpret_cast<const char*>(&taillePoints), sizeof taillePoints);
        cle.append(texte);
        if (auto it = miseEnPages.find(cle); it != miseEnPages.end()) return it->second;
        if (miseEnPages.size() >= maxEntrees) {
            Vider();
            ++nbVidages;
        }
        // Les mêmes appels, dans le même ordre, que le dessin de texte de wx
        // sur cairo : police, texte en UTF-8, attributs propres à la police.
        const wxFont& police = Police(taillePoints);
        PangoLayout* miseEnPage = pango_layout_new(contexte);
        pango_layout_set_font_description(miseEnPage, police.GetNativeFontInfo()->description);
        // Copie possédée : la chaîne wx convertie est temporaire.
        const wxCharBuffer utf8 = DepuisCp1252(texte).utf8_str();
        pango_layout_set_text(miseEnPage, utf8.data(), static_cast<int>(utf8.length()));
        police.GTKSetPangoAttrs(miseEnPage);
        miseEnPages.emplace(cle, miseEnPage);
        return miseEnPage;
    }
};

CCacheTextes::CCacheTextes(std::size_t maxEntrees) : m_donnees(std::make_unique<CDonnees>())
{
    m_donnees->maxEntrees = maxEntrees < 1 ? 1 : maxEntrees;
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
    PangoLayout* miseEnPage = m_donnees->MiseEnPage(texte, taillePoints);
    cairo_set_source_rgba(cr, r / 255.0, g / 255.0, b / 255.0, a / 255.0);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, miseEnPage);
}

std::size_t CCacheTextes::NbEntrees() const
{
    return m_donnees->miseEnPages.size();
}

std::size_t CCacheTextes::NbVidages() const
{
    return m_donnees->nbVidages;
}

void CCacheTextes::Vider()
{
    m_donnees->Vider();
}
