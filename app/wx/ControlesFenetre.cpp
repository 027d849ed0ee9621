// Les contrôles de lecture de la fenêtre : champs en lecture seule,
// infobulles, longueur des réglettes, bouton unique Lecture/Pause qui montre
// l'état du film, commandes de lecture actives seulement quand une
// généalogie est chargée, et l'accueil dessiné sur la carte avant tout
// fichier.
#include <algorithm>
#include <utility>

#include <wx/dc.h>
#include <wx/filename.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include "app/logic/CheminAffichable.h"
#include "app/wx/IconesLecture.h"
#include "app/wx/OrvanelMainFrame.h"
#include "app/wx/Traduction.h"

namespace {

// Pixels par cran d'une réglette à sa longueur utile, et les bornes de
// celle-ci.
constexpr int PIXELS_PAR_CRAN = 10;
constexpr int LONGUEUR_MIN_REGLETTE = 180;
constexpr int LONGUEUR_MAX_REGLETTE = 640;
// Quand la fenêtre rétrécit, les réglettes se partagent la ligne, l'année
// pour deux parts, le jour et le mois pour une, sans qu'une part descende
// sous cette longueur : les trois tiennent ensemble dans 800 pixels, et le
// mois garde 15 pixels par mois.
constexpr int LONGUEUR_MIN_PAR_PART = 180;

// Longueur des chemins des fichiers récents, en octets.
constexpr std::size_t LONGUEUR_CHEMIN_RECENT = 70;

}  // namespace

int LongueurReglette(int nbCrans)
{
    return std::clamp(nbCrans * PIXELS_PAR_CRAN, LONGUEUR_MIN_REGLETTE, LONGUEUR_MAX_REGLETTE);
}

wxString CheminRecentAffiche(const wxString& chemin)
{
    const std::string court = CheminAffichable(std::string(chemin.utf8_str()), std::string(wxGetHomeDir().utf8_str()),
                                               "\xE2\x80\xA6", LONGUEUR_CHEMIN_RECENT);
    return wxString::FromUTF8(court);
}

void OrvanelMainFrame::PreparerControles()
{
    // Les champs montrent l'événement : l'utilisateur ne les modifie pas.
    for (wxTextCtrl* champ : {m_textNumEvent, m_textNbIndividus, m_textLieu, m_textDate, m_textEvenement})
        champ->SetEditable(false);
    // Un seul bouton lance et arrête le film : ▶ « Lecture » à l'arrêt,
    // enfoncé avec ⏸ « Pause » pendant le film. Il prend la largeur du plus
    // long de ses deux états pour ne pas bouger la rangée.
    m_buttonPause->Hide();
    const int cote = std::max(12, m_buttonPlay->GetCharHeight());
    const wxColour couleur = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT);
    m_iconeLecture = IconeLecture(cote, couleur);
    m_iconePause = IconePause(cote, couleur);
    int largeur = 0;
    for (const bool joue : {true, false}) {
        m_buttonPlay->SetLabel(joue ? Tr("Pause") : Tr("Play"));
        m_buttonPlay->SetBitmap(joue ? m_iconePause : m_iconeLecture);
        m_buttonPlay->InvalidateBestSize();
        largeur = std::max(largeur, m_buttonPlay->GetBestSize().x);
    }
    m_buttonPlay->SetMinSize(wxSize(largeur, -1));

    m_buttonMoins->SetToolTip(Tr("Événement précédent (flèche gauche)"));
    m_buttonPlus->SetToolTip(Tr("Événement suivant (flèche droite)"));
    m_textNumEvent->SetToolTip(Tr("Numéro de l'événement montré"));
    m_textNbIndividus->SetToolTip(Tr("Personnes vivantes sur la carte à cette date"));
    m_textLieu->SetToolTip(Tr("Lieu de l'événement"));
    m_textDate->SetToolTip(Tr("Date de l'événement (EST : date estimée)"));
    m_textEvenement->SetToolTip(Tr("L'événement montré"));
    m_sliderJour->SetToolTip(Tr("Jour : va à l'événement suivant ou précédent dans le sens choisi"));
    m_sliderMois->SetToolTip(Tr("Mois : va à l'événement suivant ou précédent dans le sens choisi"));
    m_sliderAnnee->SetToolTip(Tr("Année : va à l'événement suivant ou précédent dans le sens choisi"));
    m_checkFamilles->SetToolTip(Tr("Écrire les couples de chaque commune"));
    m_checkEnfants->SetToolTip(Tr("Écrire les enfants de chaque commune"));
    m_checkIndividusIsoles->SetToolTip(Tr("Écrire les personnes seules de chaque commune"));
    m_checkNomDepartements->SetToolTip(Tr("Écrire le nom de chaque département"));

    AjusterReglettes();
    ViderChamps();
    MontrerEtatLecture();
    ActiverCommandesLecture(false);
}

void OrvanelMainFrame::AjusterReglettes()
{
    // Chaque réglette prend sa part de la ligne sans dépasser sa longueur
    // utile. (La taille minimale de la ligne est celle où chaque part tient
    // la plus grande longueur minimale par part : des minimums dans le
    // rapport des parts la gardent courte.)
    const std::pair<wxSlider*, int> parts[] = {{m_sliderJour, 1}, {m_sliderMois, 1}, {m_sliderAnnee, 2}};
    for (const auto& [r, part] : parts) {
        const int utile = LongueurReglette(r->GetMax() - r->GetMin() + 1);
        r->SetMinSize(wxSize(std::min(utile, part * LONGUEUR_MIN_PAR_PART), -1));
        r->SetMaxSize(wxSize(utile, -1));
        if (wxSizerItem* place = r->GetContainingSizer() != nullptr ? r->GetContainingSizer()->GetItem(r) : nullptr)
            place->SetProportion(part);
    }
    Layout();
}

void OrvanelMainFrame::ViderChamps()
{
    for (wxTextCtrl* champ : {m_textNumEvent, m_textLieu, m_textDate, m_textEvenement}) champ->ChangeValue(wxString());
}

void OrvanelMainFrame::MontrerEtatLecture()
{
    const bool joue = m_timer.IsRunning();
    m_buttonPlay->SetValue(joue);
    m_buttonPlay->SetLabel(joue ? Tr("Pause") : Tr("Play"));
    m_buttonPlay->SetBitmap(joue ? m_iconePause : m_iconeLecture);
    m_buttonPlay->SetToolTip(joue ? Tr("Arrêter le film (P ou Espace)") : Tr("Lancer le film (P ou Espace)"));
}

void OrvanelMainFrame::ActiverCommandesLecture(bool actif)
{
    for (wxWindow* w : std::initializer_list<wxWindow*>{m_buttonPlay, m_buttonMoins, m_buttonPlus, m_sliderJour,
                                                         m_sliderMois, m_sliderAnnee})
        w->Enable(actif);
    for (const int id : {m_idLecturePause, m_idPrecedent, m_idSuivant, m_idPremier, m_idDernier, m_idRechercher})
        m_menubar->Enable(id, actif);
}

void OrvanelMainFrame::RafraichirMenuRecents()
{
    // Les articles des fichiers : le chemin court, le même à chaque lancement.
    for (size_t k = 0; k < m_historique.GetCount(); ++k) {
        const int id = m_historique.GetBaseId() + static_cast<int>(k);
        if (m_menuRecents->FindItem(id) != nullptr)
            m_menuRecents->SetLabel(id, wxString::Format("&%zu ", k + 1) + CheminRecentAffiche(m_historique.GetHistoryFile(k)));
    }
    // Une liste vide montre une seule ligne grisée.
    const bool vide = m_historique.GetCount() == 0;
    if (vide && m_idAucunRecent == wxID_NONE) {
        m_idAucunRecent = wxWindow::NewControlId();
        m_menuRecents->Append(m_idAucunRecent, Tr("(aucun)"))->Enable(false);
    } else if (!vide && m_idAucunRecent != wxID_NONE) {
        m_menuRecents->Destroy(m_idAucunRecent);
        m_idAucunRecent = wxID_NONE;
    }
}

void OrvanelMainFrame::AjouterRecent(const wxString& chemin)
{
    // wxFileHistory met un séparateur avant son premier fichier quand le menu
    // n'est pas vide : la ligne « (aucun) » part d'abord.
    if (m_idAucunRecent != wxID_NONE) {
        m_menuRecents->Destroy(m_idAucunRecent);
        m_idAucunRecent = wxID_NONE;
    }
    m_historique.AddFileToHistory(chemin);
    RafraichirMenuRecents();
}

void OrvanelMainFrame::DessinerAccueil(wxDC& dc)
{
    m_liensAccueil.clear();
    const wxSize taille = m_panelCarte->GetClientSize();
    wxFont police = m_panelCarte->GetFont();
    police.SetPointSize(police.GetPointSize() + 3);
    wxFont titre = police.Bold();
    titre.SetPointSize(police.GetPointSize() + 2);
    wxFont lien = police;
    lien.SetUnderlined(true);

    std::vector<std::pair<wxString, const wxFont*>> lignes;
    lignes.push_back({Tr("Ouvrez un fichier GEDCOM : Fichier › Ouvrir… (Ctrl+O)"), &titre});
    if (m_historique.GetCount() > 0) {
        lignes.push_back({wxString(), &police});
        lignes.push_back({Tr("Fichiers récents :"), &police});
        for (size_t k = 0; k < m_historique.GetCount(); ++k)
            lignes.push_back({CheminRecentAffiche(m_historique.GetHistoryFile(k)), &lien});
    }
    int largeur = 0;
    int hauteur = 0;
    std::vector<wxSize> tailles;
    for (const auto& [texte, f] : lignes) {
        dc.SetFont(*f);
        const wxSize t = dc.GetTextExtent(texte.empty() ? wxString("M") : texte);
        tailles.push_back(t);
        largeur = std::max(largeur, t.x);
        hauteur += t.y + 4;
    }
    const int marge = 20;
    const wxRect cadre((taille.x - largeur) / 2 - marge, std::max(10, taille.y / 3 - hauteur / 2 - marge),
                       largeur + 2 * marge, hauteur + 2 * marge);
    dc.SetPen(wxPen(wxColour(150, 140, 130)));
    dc.SetBrush(wxBrush(wxColour(250, 247, 242)));
    dc.DrawRoundedRectangle(cadre, 8);
    int y = cadre.y + marge;
    for (size_t k = 0; k < lignes.size(); ++k) {
        const auto& [texte, f] = lignes[k];
        dc.SetFont(*f);
        const bool estLien = f == &lien;
        dc.SetTextForeground(estLien ? wxColour(20, 70, 160) : wxColour(40, 35, 30));
        const int x = cadre.x + marge;
        dc.DrawText(texte, x, y);
        if (estLien) {
            // Le numéro du fichier dans la liste : les liens suivent les trois lignes d'en-tête.
            const size_t fichier = k - 3;
            m_liensAccueil.push_back({wxRect(wxPoint(x, y), tailles[k]), m_historique.GetHistoryFile(fichier)});
        }
        y += tailles[k].y + 4;
    }
}

wxString OrvanelMainFrame::LienAccueil(int x, int y) const
{
    for (const auto& [zone, chemin] : m_liensAccueil)
        if (zone.Contains(x, y)) return chemin;
    return wxString();
}
