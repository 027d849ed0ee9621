// Les boutons + et − de la carte : zoomer sans molette (pavé tactile, souris
// sans roulette), autour du centre du panneau, comme un cran de molette.
#include <algorithm>

#include <wx/button.h>

#include "app/logic/Carte.h"
#include "app/wx/OrvanelMainFrame.h"
#include "app/wx/Traduction.h"

namespace {

constexpr int MARGE_BOUTONS = 8;  // pixels entre les boutons et le bord du panneau
constexpr int ECART_BOUTONS = 2;  // pixels entre les deux boutons

// Un bouton qui ne prend jamais le clavier : la carte le garde (le panneau le
// donnerait sinon à son premier enfant), et ses touches avec.
class BoutonZoom : public wxButton {
public:
    BoutonZoom(wxWindow* parent, const wxString& texte)
        : wxButton(parent, wxID_ANY, texte, wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT)
    {
        SetCanFocus(false);
    }
    bool AcceptsFocus() const override { return false; }
    bool AcceptsFocusFromKeyboard() const override { return false; }
};

}  // namespace

void OrvanelMainFrame::PreparerBoutonsZoom()
{
    // Carrés, à la hauteur d'un bouton ordinaire du système.
    const auto creer = [&](const char* texte, const char* aide, int sens) {
        wxButton* bouton = new BoutonZoom(m_panelCarte, wxString::FromUTF8(texte));
        const int cote = std::max(bouton->GetBestSize().GetHeight(), bouton->GetBestSize().GetWidth());
        bouton->SetSize(cote, cote);
        bouton->SetToolTip(Tr(aide));
        bouton->Bind(wxEVT_BUTTON, [this, sens](wxCommandEvent&) { ZoomerAuCentre(sens); });
        return bouton;
    };
    m_boutonZoomPlus = creer("+", "Agrandir la carte autour de son centre (molette vers l'avant)", 1);
    m_boutonZoomMoins = creer("\xE2\x88\x92", "Réduire la carte autour de son centre (molette vers l'arrière)", -1);
    PlacerBoutonsZoom();
}

void OrvanelMainFrame::PlacerBoutonsZoom()
{
    // En haut à gauche, l'un sous l'autre : la légende prend le coin haut
    // droit, l'échelle le coin bas gauche.
    if (m_boutonZoomPlus == nullptr || m_boutonZoomMoins == nullptr) return;
    m_boutonZoomPlus->Move(MARGE_BOUTONS, MARGE_BOUTONS);
    m_boutonZoomMoins->Move(MARGE_BOUTONS, MARGE_BOUTONS + m_boutonZoomPlus->GetSize().GetHeight() + ECART_BOUTONS);
}

void OrvanelMainFrame::ZoomerAuCentre(int sens)
{
    const wxSize taille = TaillePanneau();
    ZoomerCarte(*this, taille.GetWidth() / 2, taille.GetHeight() / 2, sens);
    // Comme la molette : l'image agrandie ou réduite tout de suite, le dessin
    // complet quand les clics s'arrêtent.
    GlisserImage();
    // Les touches de la carte (flèches, espace, I) restent à la carte.
    m_panelCarte->SetFocus();
}
