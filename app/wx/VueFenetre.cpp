// La vue de la carte dans la fenêtre : le panneau prend toute la place que
// laissent les contrôles ; la France y est ajustée au démarrage et par
// « Toute la France », la famille chargée par « Cadrer sur la famille » et
// après chaque chargement ; un changement de taille garde le centre.
#include <algorithm>

#include <wx/display.h>
#include <wx/menu.h>
#include <wx/sizer.h>

#include "app/logic/CadrageVue.h"
#include "app/logic/CarteLisible.h"
#include "app/wx/OrvanelMainFrame.h"
#include "app/wx/Traduction.h"

namespace {

// Hauteur minimale du panneau de la carte : assez pour la France entière
// lisible, assez peu pour qu'une fenêtre de 800 × 600 montre tout.
constexpr int HAUTEUR_MIN_CARTE = 200;

}  // namespace

void OrvanelMainFrame::PreparerVue()
{
    // Après le menu « Toute la France » (premier article d'« Affichage »).
    const int idFamille = wxWindow::NewControlId();
    m_menuAffichage->Insert(1, idFamille, Tr("&Cadrer sur la famille") + wxT("\tCtrl+1"));
    Bind(wxEVT_MENU, &OrvanelMainFrame::OnCadrerFamille, this, idFamille);
    m_panelCarte->Bind(wxEVT_SIZE, &OrvanelMainFrame::OnPanelSize, this);
    // Une pause du pointeur pendant un glisser : la carte est redessinée en entier.
    m_minuteurGlisser.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { FinirGlissementParImage(); });
    PreparerListeCommune();

    // La fenêtre ne devient jamais si petite qu'un contrôle soit coupé.
    m_panelCarte->SetMinSize(wxSize(-1, HAUTEUR_MIN_CARTE));
    Layout();
    // La première ligne est une grille de huit colonnes égales qui ne tient
    // qu'une case, la grille des boutons : c'est la largeur de celle-ci qui
    // compte, pas huit fois la sienne.
    wxSize minimum;
    wxSizer* lignes = GetSizer()->GetItem(size_t(0))->GetSizer();
    for (size_t i = 0; lignes != nullptr && i < lignes->GetItemCount(); ++i) {
        wxSizerItem* ligne = lignes->GetItem(i);
        wxSize taille = ligne->CalcMin();
        if (wxSizer* grille = ligne->GetSizer(); grille != nullptr && grille->GetItemCount() == 1 &&
                                                 grille->GetItem(size_t(0))->GetSizer() != nullptr)
            taille.x = grille->GetItem(size_t(0))->CalcMin().x;
        minimum.x = std::max(minimum.x, taille.x);
        minimum.y += taille.y;
    }
    // Jamais plus grande que l'écran : la fenêtre doit pouvoir s'y poser.
    const int ecran = wxDisplay::GetFromWindow(this);
    const wxRect zone = wxDisplay(ecran == wxNOT_FOUND ? 0u : static_cast<unsigned>(ecran)).GetClientArea();
    const wxSize bords = GetSize() - GetClientSize();
    minimum.x = std::min(minimum.x, zone.GetWidth() - bords.x);
    minimum.y = std::min(minimum.y, zone.GetHeight() - bords.y);
    SetMinClientSize(minimum);
    m_cadragePrevu = CadragePrevu::France;
}

wxSize OrvanelMainFrame::TaillePanneau() const
{
    return m_panelCarte->GetClientSize();
}

void OrvanelMainFrame::AppliquerCadragePrevu()
{
    const wxSize taille = TaillePanneau();
    // Sans contours (pas encore lus au tout début de la construction), rien
    // à ajuster : le cadrage attend.
    if (m_cadragePrevu == CadragePrevu::Aucun || taille.x <= 1 || taille.y <= 1 || BoiteFrance(*this).vide) return;
    const CVueCarte vue = m_cadragePrevu == CadragePrevu::Famille ? VueFamille(*this, taille.x, taille.y)
                                                                  : VueFrance(*this, taille.x, taille.y);
    PoserVue(*this, vue);
    m_cadragePrevu = CadragePrevu::Aucun;
    m_tailleVue = taille;
}

void OrvanelMainFrame::Cadrer(CadragePrevu cadrage)
{
    m_cadragePrevu = cadrage;
    AppliquerCadragePrevu();
    DessinerCarte();
}

void OrvanelMainFrame::AdapterAffichageAuFichier()
{
    // Un grand fichier s'ouvre en carte lisible ; le choix de l'utilisateur
    // reste dans la configuration, et il peut la décocher.
    if (CarteLisibleParDefaut(m_NbIndividus)) m_menubar->Check(m_idCarteLisible, true);
}

void OrvanelMainFrame::OnTouteLaFrance(wxCommandEvent&)
{
    Cadrer(CadragePrevu::France);
}

void OrvanelMainFrame::OnCadrerFamille(wxCommandEvent&)
{
    Cadrer(CadragePrevu::Famille);
}

void OrvanelMainFrame::OnPanelSize(wxSizeEvent& event)
{
    const wxSize taille = TaillePanneau();
    if (m_cadragePrevu != CadragePrevu::Aucun) {
        AppliquerCadragePrevu();
    } else if (taille.x > 1 && taille.y > 1 && m_tailleVue.x > 1 && m_tailleVue.y > 1 && taille != m_tailleVue) {
        PoserVue(*this, VueRedimensionnee(VueDe(*this), m_tailleVue.x, m_tailleVue.y, taille.x, taille.y,
                                          BoiteFrance(*this)));
        m_tailleVue = taille;
    }
    DessinerCarte();
    event.Skip();
}
