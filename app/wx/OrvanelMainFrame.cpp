// Le contrôleur : chaque gestionnaire lit les valeurs de l'événement ou des
// contrôles, fait un appel au noyau et recopie le résultat dans la fenêtre.
#include "app/wx/OrvanelMainFrame.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

#include "app/logic/Carte.h"
#include "app/logic/Lecture.h"
#include "app/logic/TextesLogique.h"
#include "app/logic/Version.h"
#include "app/wx/SurfaceDessinWx.h"
#include "app/wx/TextesFenetre.h"
#include "records/FichierTexte.h"

namespace {

// Texte des fichiers de données manquants au démarrage, en Windows-1252.
std::string TexteDonneesManquantes(const std::vector<std::string>& manquants)
{
    std::string texte = "Fichiers de donn\xE9" "es absents ou illisibles :";
    for (const std::string& nom : manquants) texte += "\n" + nom;
    texte += "\nLa carte restera incompl\xE8te.";
    return texte;
}

// Donne au champ au moins la largeur qu'il faut pour lire le texte modèle.
void ElargirPourTexte(wxTextCtrl* champ, const wxString& modele)
{
    const int largeur = champ->GetSizeFromTextSize(champ->GetTextExtent(modele)).GetWidth();
    const wxSize minimum = champ->GetMinSize();
    if (largeur > minimum.GetWidth()) champ->SetMinSize(wxSize(largeur, minimum.GetHeight()));
}

}  // namespace

OrvanelMainFrame::OrvanelMainFrame(wxWindow* parent, const std::string& dossierDonnees, Retour* retour,
                                   const Horloge* horloge)
    : MainFrame(parent),
      CPortsFenetre(this),
      CSessionKavrel(retour != nullptr ? *retour : m_retourFenetre,
                     horloge != nullptr ? *horloge : static_cast<const Horloge&>(m_horlogeSysteme))
{
    // La carte se dessine entièrement à chaque fois, hors écran.
    m_panelCarte->SetBackgroundStyle(wxBG_STYLE_PAINT);

    // Les champs étroits s'élargissent si la police du système ne laisse pas
    // lire une date estimée, un compteur à six chiffres ou leur texte de départ.
    ElargirPourTexte(m_textDate, wxT("00/00/0000(EST)"));
    ElargirPourTexte(m_textNumEvent, wxT("000000"));
    ElargirPourTexte(m_textNumEvent, m_textNumEvent->GetValue());
    ElargirPourTexte(m_textNbIndividus, wxT("000000"));
    ElargirPourTexte(m_textNbIndividus, m_textNbIndividus->GetValue());
    Layout();

    std::vector<std::string> manquants = Charger(dossierDonnees);
    {
        const std::string cheminCroix = CheminDans(dossierDonnees, "cross.png");
        const wxString chemin(cheminCroix.c_str(), *wxConvFileName);
        wxLogNull sansJournal;
        wxImage image;
        if (wxFileExists(chemin) && image.LoadFile(chemin, wxBITMAP_TYPE_ANY))
            m_bitmapCroix = wxBitmap(image);
        else
            manquants.push_back("cross.png");
    }

    m_panelCarte->SetFocus();
    m_glisser = false;

    // La fenêtre s'ouvre d'abord ; le message vient ensuite. Il dit aussi les
    // lignes mal formées que la lecture des fichiers a écartées.
    std::string texte = manquants.empty() ? std::string() : TexteDonneesManquantes(manquants);
    for (const std::string& avertissement : Avertissements()) texte += (texte.empty() ? "" : "\n\n") + avertissement;
    if (!texte.empty())
        CallAfter([this, texte] { m_retour->Message(TITRE_MESSAGE, texte, IconeMessage::Aucune); });
}

OrvanelMainFrame::~OrvanelMainFrame()
{
    ArreterLecture();
}

wxString OrvanelMainFrame::ChoisirFichier()
{
    wxFileDialog dialogue(this, wxT("Choose ged file"), wxEmptyString, wxEmptyString,
                          wxT("Fichier GEDCOM (*.ged)|*.ged||"), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialogue.ShowModal() != wxID_OK) return wxEmptyString;
    return dialogue.GetPath();
}

void OrvanelMainFrame::AfficherEvenement()
{
    EcrireAffichage(PreparerAffichage(*this));
}

void OrvanelMainFrame::DessinerCarte()
{
    m_panelCarte->Refresh(false);
}

void OrvanelMainFrame::ArreterLecture()
{
    m_timer.Stop();
    if (m_minuteurLie) {
        m_timer.Unbind(wxEVT_TIMER, &OrvanelMainFrame::OnTimer, this);
        m_minuteurLie = false;
    }
}

void OrvanelMainFrame::PlacerCurseurs(int jour, int mois, int annee)
{
    m_sliderJour->SetValue(jour);
    m_sliderMois->SetValue(mois);
    m_sliderAnnee->SetValue(annee);
}

void OrvanelMainFrame::EcrireAffichage(const CAffichageEvenement& affichage)
{
    if (!affichage.afficher) return;
    m_textDate->ChangeValue(DepuisCp1252(affichage.date));
    m_textLieu->ChangeValue(DepuisCp1252(affichage.lieu));
    if (affichage.ecrireDescription) m_textEvenement->ChangeValue(DepuisCp1252(affichage.description));
    PlacerCurseurs(affichage.curseurs.jour, affichage.curseurs.mois, affichage.curseurs.annee);
    m_textNumEvent->ChangeValue(wxString::Format("%i", affichage.numero));
    DessinerCarte();
}

void OrvanelMainFrame::OnLoad(wxCommandEvent&)
{
    // Rien ne joue pendant la commande ; les tables ne sont remplacées qu'une
    // fois un fichier choisi : renoncer laisse la généalogie chargée intacte.
    ArreterLecture();
    const wxString chemin = ChoisirFichier();
    if (chemin.empty()) return;

    m_chargementEnCours = true;
    DessinerCarte();
    const CResultatChargement resultat = ChargerFichier(std::string(chemin.fn_str()));
    m_chargementEnCours = false;
    if (resultat.issue == IssueChargement::Termine) {
        m_sliderAnnee->SetRange(resultat.anneeMin, resultat.anneeMax);
        EcrireAffichage(DebuterLecture(*this));
        SetTitle(chemin);
    }
    DessinerCarte();
}

void OrvanelMainFrame::OnExit(wxCommandEvent& event)
{
    Close();
    event.Skip();
}

void OrvanelMainFrame::OnAbout(wxCommandEvent&)
{
    wxMessageBox(wxString(TexteAPropos().c_str(), wxCSConv(wxFONTENCODING_CP1252)), wxT("About"), wxOK | wxCENTRE,
                 nullptr);
}

void OrvanelMainFrame::OnPlay(wxCommandEvent& event)
{
    // Un second « Play » relance la période sans lier une seconde fois : la
    // lecture n'accélère jamais.
    if (!m_chargementEnCours) {
        if (!m_minuteurLie) {
            m_timer.Bind(wxEVT_TIMER, &OrvanelMainFrame::OnTimer, this);
            m_minuteurLie = true;
        }
        m_timer.Start(1000, wxTIMER_CONTINUOUS);
    }
    event.Skip();
}

void OrvanelMainFrame::OnPause(wxCommandEvent& event)
{
    ArreterLecture();
    event.Skip();
}

void OrvanelMainFrame::OnTimer(wxTimerEvent& event)
{
    if (m_chargementEnCours) return;
    const CPasMinuteur pas = PasDeLecture(*this);
    switch (pas.action) {
    case ActionMinuteur::Arreter:
        ArreterLecture();
        return;
    case ActionMinuteur::Attendre:
        return;
    case ActionMinuteur::Afficher:
        PlacerCurseurs(pas.curseurs.jour, pas.curseurs.mois, pas.curseurs.annee);
        AfficherEvenement();
        break;
    }
    event.Skip();
}

void OrvanelMainFrame::OnPrevious(wxCommandEvent& event)
{
    if (!m_chargementEnCours && ReculerPosition(*this)) AfficherEvenement();
    event.Skip();
}

void OrvanelMainFrame::OnNext(wxCommandEvent& event)
{
    if (!m_chargementEnCours) {
        AvancerPosition(*this);
        AfficherEvenement();
    }
    event.Skip();
}

void OrvanelMainFrame::OnSliderChanged(wxScrollEvent& event)
{
    ArreterLecture();
    if (!m_chargementEnCours) {
        AllerALaDate(*this, m_sliderJour->GetValue(), m_sliderMois->GetValue(), m_sliderAnnee->GetValue());
        AfficherEvenement();
    }
    event.Skip();
}

void OrvanelMainFrame::OnFamillesClicked(wxCommandEvent& event)
{
    DessinerCarte();
    event.Skip();
}

void OrvanelMainFrame::OnEnfantsClicked(wxCommandEvent& event)
{
    DessinerCarte();
    event.Skip();
}

void OrvanelMainFrame::OnIndividusIsolesClicked(wxCommandEvent& event)
{
    DessinerCarte();
    event.Skip();
}

void OrvanelMainFrame::OnNomDepartementsClicked(wxCommandEvent& event)
{
    DessinerCarte();
    event.Skip();
}

void OrvanelMainFrame::OnPanelEnterWindow(wxMouseEvent& event)
{
    m_panelCarte->SetFocus();
    event.Skip();
}

void OrvanelMainFrame::OnPanelKeyUp(wxKeyEvent& event)
{
    if (ToucheCarte(*this, event.GetKeyCode())) DessinerCarte();
    event.Skip();
}

void OrvanelMainFrame::OnPanelLeftDClick(wxMouseEvent& event)
{
    if (ReplierCommuneSurvolee(*this)) DessinerCarte();
    event.Skip();
}

void OrvanelMainFrame::OnPanelLeftDown(wxMouseEvent& event)
{
    CommencerGlisser(*this, event.GetX(), event.GetY());
}

void OrvanelMainFrame::OnPanelLeftUp(wxMouseEvent& event)
{
    if (TerminerGlisser(*this, event.GetX(), event.GetY())) DessinerCarte();
}

void OrvanelMainFrame::OnPanelMotion(wxMouseEvent& event)
{
    if (SurvolerCarte(*this, event.GetX(), event.GetY())) DessinerCarte();
    if (GlisserCarte(*this, event.GetX(), event.GetY(), event.LeftIsDown())) DessinerCarte();
}

void OrvanelMainFrame::OnPanelMouseWheel(wxMouseEvent& event)
{
    ZoomerCarte(*this, event.GetX(), event.GetY(), event.GetWheelRotation());
    DessinerCarte();
}

void OrvanelMainFrame::OnPanelPaint(wxPaintEvent& event)
{
    const wxSize taille = m_panelCarte->GetClientSize();
    if (!m_tamponCarte.IsOk() || m_tamponCarte.GetSize() != taille)
        m_tamponCarte.Create(std::max(taille.x, 1), std::max(taille.y, 1));
    wxBufferedPaintDC dc(m_panelCarte, m_tamponCarte);
    SurfaceDessinWx surface(dc, GetBackgroundColour(), m_bitmapCroix, &m_cacheTextes, &m_fondCarte);
    COptionsCarte options;
    options.familles = m_checkFamilles->IsChecked();
    options.enfants = m_checkEnfants->IsChecked();
    options.isoles = m_checkIndividusIsoles->IsChecked();
    options.departements = m_checkNomDepartements->IsChecked();
    // Pendant un chargement, les tables se remplissent : seuls les contours.
    options.contoursSeulement = m_chargementEnCours;
    const int population = ::DessinerCarte(*this, surface, options);
    m_textNbIndividus->ChangeValue(wxString::Format("%i", population));
    event.Skip();
}
