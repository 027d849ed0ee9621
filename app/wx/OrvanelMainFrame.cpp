// Le contrôleur : chaque gestionnaire lit les valeurs de l'événement ou des
// contrôles, fait un appel au noyau et recopie le résultat dans la fenêtre.
#include "app/wx/OrvanelMainFrame.h"

#include <algorithm>

#include <wx/aboutdlg.h>
#include <wx/config.h>
#include <wx/dcbuffer.h>
#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/slider.h>

#include "app/logic/Carte.h"
#include "app/logic/Lecture.h"
#include "app/logic/Navigation.h"
#include "app/logic/TextesLogique.h"
#include "app/logic/Version.h"
#include "app/logic/VitesseLecture.h"
#include "app/wx/DialogueRecherche.h"
#include "app/wx/IconesKavrel.h"
#include "app/wx/MesureFenetre.h"
#include "app/wx/SurfaceDessinWx.h"
#include "app/wx/TextesFenetre.h"
#include "app/wx/Traduction.h"
#include "records/FichierTexte.h"

namespace {

// Taille de la fenêtre hors agrandissement, en pixels.
constexpr int LARGEUR_RESTAUREE = 1280;
constexpr int HAUTEUR_RESTAUREE = 1024;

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

// Clés de la configuration de l'utilisateur.
const wxString CLE_DERNIER_DOSSIER = wxT("/Fichiers/DernierDossier");
const wxString CLE_RECENTS = wxT("/Fichiers/Recents");
const wxString CLE_CARTE_LISIBLE = wxT("/Affichage/CarteLisible");
const wxString CLE_LEGENDE = wxT("/Affichage/Legende");
const wxString CLE_VITESSE = wxT("/Affichage/Vitesse");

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

    // Sous le catalogue français, les dates s'écrivent en toutes lettres.
    m_datesEnFrancais = CatalogueFrancais();
    // Et le rapport des dates incohérentes élide « de » devant une voyelle.
    m_elisionRapports = m_datesEnFrancais;

    // Les champs étroits s'élargissent si la police du système ne laisse pas
    // lire une date estimée, un compteur à six chiffres ou leur texte de départ.
    ElargirPourTexte(m_textDate, wxT("00/00/0000(EST)"));
    if (m_datesEnFrancais) ElargirPourTexte(m_textDate, wxString::FromUTF8("entre septembre 1850 et décembre 1851"));
    ElargirPourTexte(m_textNumEvent, wxT("000000"));
    ElargirPourTexte(m_textNumEvent, m_textNumEvent->GetValue());
    ElargirPourTexte(m_textNbIndividus, wxT("000000"));
    ElargirPourTexte(m_textNbIndividus, m_textNbIndividus->GetValue());
    SetIcons(IconesKavrel());
    PoserIconeParDefaut();
    PreparerControles();
    PreparerVue();
    PreparerBoutonsZoom();
#ifdef __WXGTK__
    // wxGTK retient d'ordinaire la première apparition de la fenêtre jusqu'à
    // connaître les bords que dessine le gestionnaire de fenêtres ; la fenêtre
    // est alors placée à sa taille minimale (226 × 25) : GTK avertit
    // (Gtk-CRITICAL gtk_distribute_natural_allocation) et c'est cette taille
    // que le gestionnaire rend quand l'utilisateur quitte l'agrandissement.
    // Montrée d'emblée, la fenêtre garde la taille demandée ci-dessous.
    m_deferShow = false;
#endif
    // Taille rendue quand l'utilisateur quitte l'agrandissement : 1280 × 1024,
    // ramenée à la zone utile de l'écran.
    const int ecran = wxDisplay::GetFromWindow(this);
    const wxRect zone = wxDisplay(ecran == wxNOT_FOUND ? 0u : static_cast<unsigned>(ecran)).GetClientArea();
    SetSize(std::min(LARGEUR_RESTAUREE, zone.GetWidth()), std::min(HAUTEUR_RESTAUREE, zone.GetHeight()));

    m_dossierDonnees = dossierDonnees;
    AjouterMenusExport();

    // Le répertoire est repris de son image quand les fichiers texte n'ont pas changé.
    std::vector<std::string> manquants = ChargerAvecImage(dossierDonnees, DossierImagesUtilisateur());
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

    // Les réglages de l'utilisateur : fichiers récents et menu « Affichage ».
    wxConfigBase& config = Configuration();
    m_historique.UseMenu(m_menuRecents);
    config.SetPath(CLE_RECENTS);
    m_historique.Load(config);
    config.SetPath(wxT("/"));
    RafraichirMenuRecents();
    m_menubar->Check(m_idCarteLisible, config.ReadBool(CLE_CARTE_LISIBLE, false));
    m_menubar->Check(m_idLegende, config.ReadBool(CLE_LEGENDE, true));
    m_indiceVitesse = ::IndiceVitesse(config.ReadDouble(CLE_VITESSE, VITESSES_LECTURE[INDICE_VITESSE_ORIGINE]));
    m_menubar->Check(m_idVitesses[m_indiceVitesse], true);

    // La fenêtre s'ouvre d'abord ; le message vient ensuite. Il dit aussi les
    // lignes mal formées que la lecture des fichiers a écartées.
    std::string texte = manquants.empty() ? std::string() : TexteDonneesManquantes(manquants);
    for (const std::string& avertissement : Avertissements()) texte += (texte.empty() ? "" : "\n\n") + avertissement;
    if (!texte.empty())
        CallAfter([this, texte] { m_retour->Message(TITRE_KAVREL, texte, IconeMessage::Aucune); });
}

OrvanelMainFrame::~OrvanelMainFrame()
{
    ArreterLecture();
}

wxConfigBase& OrvanelMainFrame::Configuration() const
{
    return *wxConfigBase::Get();
}

bool OrvanelMainFrame::CarteLisible() const
{
    return m_menubar->IsChecked(m_idCarteLisible);
}

bool OrvanelMainFrame::Legende() const
{
    return m_menubar->IsChecked(m_idLegende);
}

wxString FiltreGedcom()
{
    // Les fichiers .ged en minuscules comme en majuscules (exports de
    // logiciels sous Windows), et un second filtre pour tout voir.
    return Tr("Fichiers GEDCOM (*.ged, *.GED)") + wxT("|*.ged;*.GED|") + Tr("Tous les fichiers") + wxT("|*");
}

wxString OrvanelMainFrame::ChoisirFichier()
{
    const wxString dossier = Configuration().Read(CLE_DERNIER_DOSSIER, wxEmptyString);
    wxFileDialog dialogue(this, Tr("Choose ged file"), wxDirExists(dossier) ? dossier : wxString(), wxEmptyString,
                          FiltreGedcom(), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialogue.ShowModal() != wxID_OK) return wxEmptyString;
    return dialogue.GetPath();
}

int OrvanelMainFrame::ChoisirPersonne()
{
    DialogueRecherche dialogue(this, *this);
    if (dialogue.ShowModal() != wxID_OK) return -1;
    return dialogue.PersonneChoisie();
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
    MontrerEtatLecture();
}

void OrvanelMainFrame::PlacerCurseurs(int jour, int mois, int annee)
{
    // Les valeurs sont retenues avant d'être posées : wxGTK annonce un
    // changement pendant même SetValue. Chacune est ramenée dans la plage de
    // sa réglette, comme SetValue le fait.
    const auto dansPlage = [](const wxSlider* r, int v) { return std::clamp(v, r->GetMin(), r->GetMax()); };
    m_curseursPoses = {dansPlage(m_sliderJour, jour), dansPlage(m_sliderMois, mois), dansPlage(m_sliderAnnee, annee)};
    m_sliderJour->SetValue(m_curseursPoses.jour);
    m_sliderMois->SetValue(m_curseursPoses.mois);
    m_sliderAnnee->SetValue(m_curseursPoses.annee);
}

CCurseursDate OrvanelMainFrame::LireCurseurs() const
{
    return {m_sliderJour->GetValue(), m_sliderMois->GetValue(), m_sliderAnnee->GetValue()};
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
    mesure_fenetre::Noter("fin-dialogue");
    OuvrirFichier(chemin);
}

bool OrvanelMainFrame::OuvrirFichier(const wxString& cheminDonne)
{
    ArreterLecture();
    const double debut = mesure_fenetre::Maintenant();
    const double dansLesBoites = mesure_fenetre::MillisecondesDansLesBoites();
    const wxString chemin = wxFileName(cheminDonne).GetAbsolutePath();
    m_chargementEnCours = true;
    // La fenêtre se redessine avant la lecture : le dialogue refermé ne
    // laisse pas son fantôme sur les contrôles pendant qu'elle dure.
    DessinerCarte();
    Refresh();
    Update();
    const CResultatChargement resultat = ChargerFichier(std::string(chemin.fn_str()));
    m_chargementEnCours = false;
    const bool charge = resultat.issue == IssueChargement::Termine;
    // Une disposition des lieux non reconnue laisse dans les tables un
    // fichier qu'on ne peut pas jouer : la fenêtre revient à l'accueil. Un
    // fichier illisible laisse la généalogie d'avant telle quelle.
    // La mémoire a manqué après que les tables ont été remplacées : elles sont
    // vides, la fenêtre revient aussi à l'accueil (la boîte l'a dit).
    const bool tablesVidees = resultat.issue == IssueChargement::MemoireInsuffisante && resultat.tablesRemplacees;
    if (charge || resultat.issue == IssueChargement::SyntaxeLieuxInconnue || tablesVidees) {
        m_genealogieChargee = charge;
        m_redessin.Oublier();
        ActiverCommandesLecture(charge);
        if (!charge) {
            ViderChamps();
            SetTitle(wxT("Kavrel"));
        }
    }
    if (charge) {
        m_sliderAnnee->SetRange(resultat.anneeMin, resultat.anneeMax);
        AjusterReglettes();
        // La nouvelle famille à l'écran, quelle que soit la vue précédente.
        Cadrer(CadragePrevu::Famille);
        AdapterAffichageAuFichier();
        EcrireAffichage(DebuterLecture(*this));
        SetTitle(wxFileName(chemin).GetFullName() + wxString::FromUTF8(" — Kavrel"));
        AjouterRecent(chemin);
        wxConfigBase& config = Configuration();
        config.Write(CLE_DERNIER_DOSSIER, wxFileName(chemin).GetPath());
        config.SetPath(CLE_RECENTS);
        m_historique.Save(config);
        config.SetPath(wxT("/"));
        config.Flush();
    }
    DessinerCarte();
    if (mesure_fenetre::Active()) {
        // Le temps de calcul : sans l'attente de l'utilisateur devant les boîtes.
        for (const CDureeEtape& d : resultat.durees)
            mesure_fenetre::NoterDuree("etape:" + std::string(DepuisCp1252(d.etape).utf8_str()), d.millisecondes);
        const double boites = mesure_fenetre::MillisecondesDansLesBoites() - dansLesBoites;
        mesure_fenetre::NoterDuree("chargement-calcul", mesure_fenetre::Maintenant() - debut - boites);
        m_mesurerPeinture = true;
    }
    return charge;
}

void OrvanelMainFrame::OnFichierRecent(wxCommandEvent& event)
{
    const int n = event.GetId() - wxID_FILE1;
    if (n < 0 || n >= static_cast<int>(m_historique.GetCount())) return;
    const wxString chemin = m_historique.GetHistoryFile(n);
    if (!wxFileExists(chemin)) {
        // Déplacé ou effacé depuis : il quitte la liste.
        m_historique.RemoveFileFromHistory(n);
        RafraichirMenuRecents();
        wxConfigBase& config = Configuration();
        config.SetPath(CLE_RECENTS);
        m_historique.Save(config);
        config.SetPath(wxT("/"));
        const std::string texte = std::string(chemin.mb_str(wxCSConv(wxFONTENCODING_CP1252)));
        m_retour->Message(TITRE_KAVREL,
                          "Ce fichier n'existe plus :\n" + texte +
                              "\nIl a \xE9t\xE9 retir\xE9 de la liste ; ouvrez-le depuis son nouveau dossier.",
                          IconeMessage::Aucune);
        return;
    }
    OuvrirFichier(chemin);
}

void OrvanelMainFrame::OnExit(wxCommandEvent& event)
{
    Close();
    event.Skip();
}

void OrvanelMainFrame::OnAbout(wxCommandEvent&)
{
    const CInfosAPropos infos = InfosAPropos();
    wxAboutDialogInfo boite;
    boite.SetName(wxT("Kavrel"));
    boite.SetVersion(DepuisCp1252(infos.version));
    boite.SetDescription(DepuisCp1252(infos.description + "\n\n" + infos.credits));
    boite.SetCopyright(DepuisCp1252(infos.copyright));
    boite.SetLicence(DepuisCp1252(infos.licence));
    boite.SetWebSite(DepuisCp1252(infos.siteWeb));
    boite.AddDeveloper(DepuisCp1252("l'\xE9quipe Kavrel"));
    boite.SetIcon(IconeKavrel(128));
    wxAboutBox(boite, this);
}

void OrvanelMainFrame::OnPlay(wxCommandEvent& event)
{
    // Lecture et Pause ne font qu'un bouton : il lance ou arrête le film.
    // Le clic a déjà enfoncé ou relevé le bouton : il reprend l'état du film
    // (une lecture refusée pendant un chargement le laisse relevé).
    BasculerLecture();
    MontrerEtatLecture();
    event.Skip();
}

void OrvanelMainFrame::BasculerLecture()
{
    if (m_timer.IsRunning())
        ArreterLecture();
    else
        Jouer();
}

void OrvanelMainFrame::Jouer()
{
    // Un second « Play » relance la période sans lier une seconde fois : la
    // lecture n'accélère jamais.
    if (m_chargementEnCours) return;
    if (!m_minuteurLie) {
        m_timer.Bind(wxEVT_TIMER, &OrvanelMainFrame::OnTimer, this);
        m_minuteurLie = true;
    }
    m_timer.Start(IntervalleLecture(m_indiceVitesse), wxTIMER_CONTINUOUS);
    MontrerEtatLecture();
}

void OrvanelMainFrame::OnLecturePause(wxCommandEvent&)
{
    if (m_genealogieChargee) BasculerLecture();
}

void OrvanelMainFrame::OnPremier(wxCommandEvent&)
{
    if (!m_chargementEnCours && m_genealogieChargee && AllerAuPremier(*this)) AfficherEvenement();
}

void OrvanelMainFrame::OnDernier(wxCommandEvent&)
{
    if (!m_chargementEnCours && m_genealogieChargee && AllerAuDernier(*this)) AfficherEvenement();
}

void OrvanelMainFrame::OnRechercher(wxCommandEvent&)
{
    if (m_chargementEnCours) return;
    if (!m_genealogieChargee || !EstAllouee() || m_NbIndividus <= 0) {
        m_retour->Message(TITRE_KAVREL,
                          "Aucune g\xE9n\xE9" "alogie n'est charg\xE9" "e : ouvrez d'abord un fichier GEDCOM.",
                          IconeMessage::Aucune);
        return;
    }
    const int personne = ChoisirPersonne();
    if (personne >= 0 && AllerALaPersonne(*this, personne)) AfficherEvenement();
}

void OrvanelMainFrame::OnCarteLisible(wxCommandEvent& event)
{
    // L'événement porte le nouvel état de l'article coché.
    m_menubar->Check(m_idCarteLisible, event.IsChecked());
    Configuration().Write(CLE_CARTE_LISIBLE, CarteLisible());
    Configuration().Flush();
    DessinerCarte();
}

void OrvanelMainFrame::OnLegende(wxCommandEvent& event)
{
    m_menubar->Check(m_idLegende, event.IsChecked());
    Configuration().Write(CLE_LEGENDE, Legende());
    Configuration().Flush();
    DessinerCarte();
}

void OrvanelMainFrame::OnVitesse(wxCommandEvent& event)
{
    for (int k = 0; k < NB_VITESSES_LECTURE; ++k)
        if (m_idVitesses[k] == event.GetId()) m_indiceVitesse = k;
    m_menubar->Check(m_idVitesses[m_indiceVitesse], true);
    Configuration().Write(CLE_VITESSE, VITESSES_LECTURE[m_indiceVitesse]);
    Configuration().Flush();
    // Pendant la lecture, la nouvelle période vaut dès maintenant.
    if (m_timer.IsRunning()) m_timer.Start(IntervalleLecture(m_indiceVitesse), wxTIMER_CONTINUOUS);
}

void OrvanelMainFrame::OnToucheFenetre(wxKeyEvent& event)
{
    // Les touches seules valent partout sauf dans un champ ou une réglette,
    // qui gardent leurs touches d'édition ; les flèches ne restent qu'aux
    // champs modifiables et aux réglettes, qui vont alors d'un événement à
    // l'autre dans leur sens.
    const wxWindow* focus = wxWindow::FindFocus();
    const auto* champ = dynamic_cast<const wxTextCtrl*>(focus);
    const bool reglette = dynamic_cast<const wxSlider*>(focus) != nullptr;
    const bool edition = champ != nullptr || reglette;
    const bool fleches = (champ != nullptr && champ->IsEditable()) || reglette;
    if (!fleches && !event.HasAnyModifiers()) {
        if (event.GetKeyCode() == WXK_LEFT) return Precedent();
        if (event.GetKeyCode() == WXK_RIGHT) return Suivant();
    }
    // Espace : Lecture/Pause, sauf sur un bouton ou une case (qu'elle
    // actionne) et sur la carte quand une commune est survolée (elle la replie).
    if (event.GetKeyCode() == WXK_SPACE && !event.HasAnyModifiers() && !edition &&
        dynamic_cast<const wxButton*>(focus) == nullptr && dynamic_cast<const wxCheckBox*>(focus) == nullptr &&
        !(focus == m_panelCarte && CommuneSurvolee(*this))) {
        wxCommandEvent commande;
        OnLecturePause(commande);
        return;
    }
    if (!edition && !event.HasAnyModifiers()) {
        wxCommandEvent commande;
        switch (event.GetKeyCode()) {
        case 'P':
            OnLecturePause(commande);
            return;
        case WXK_HOME:
            OnPremier(commande);
            return;
        case WXK_END:
            OnDernier(commande);
            return;
        default:
            break;
        }
    }
    event.Skip();
}

void OrvanelMainFrame::OnPanelKeyDown(wxKeyEvent& event)
{
    // Sur la carte, les flèches gauche et droite font « - » et « + ».
    if (!event.HasAnyModifiers() && event.GetKeyCode() == WXK_LEFT) return Precedent();
    if (!event.HasAnyModifiers() && event.GetKeyCode() == WXK_RIGHT) return Suivant();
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
    Precedent();
    event.Skip();
}

void OrvanelMainFrame::OnNext(wxCommandEvent& event)
{
    Suivant();
    event.Skip();
}

void OrvanelMainFrame::Precedent()
{
    if (!m_chargementEnCours && m_genealogieChargee && ReculerPosition(*this)) AfficherEvenement();
}

void OrvanelMainFrame::Suivant()
{
    if (!m_chargementEnCours && m_genealogieChargee) {
        AvancerPosition(*this);
        AfficherEvenement();
    }
}

void OrvanelMainFrame::OnSliderChanged(wxScrollEvent& event)
{
    // Une valeur posée par le programme n'est pas un geste de l'utilisateur :
    // sans cette garde, chaque événement montré relançait la recherche depuis
    // sa propre date et le film reculait d'un événement à chaque fois.
    const CCurseursDate lus = LireCurseurs();
    if (lus == m_curseursPoses) {
        event.Skip();
        return;
    }
    ArreterLecture();
    if (!m_chargementEnCours && m_genealogieChargee) {
        // Vers l'événement que rencontre le sens du geste : la réglette ne
        // revient jamais en arrière d'un pas vers l'avant.
        AllerALaDateDansLeSens(*this, lus.jour, lus.mois, lus.annee, SensDesCurseurs(m_curseursPoses, lus));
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
    // Entrée sur la commune survolée : sa liste.
    if ((event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER) && IndiceCommuneSurvolee(*this) >= 0)
        return MontrerListeCommune(IndiceCommuneSurvolee(*this));
    if (ToucheCarte(*this, event.GetKeyCode())) DessinerCarte();
    event.Skip();
}

void OrvanelMainFrame::OnPanelLeftDClick(wxMouseEvent& event)
{
    AnnulerClicCarte();
    if (ReplierCommuneSurvolee(*this)) DessinerCarte();
    event.Skip();
}

void OrvanelMainFrame::OnPanelLeftDown(wxMouseEvent& event)
{
    // Un clic sur la carte lui donne le clavier : les flèches et l'espace y valent.
    m_panelCarte->SetFocus();
    if (!m_genealogieChargee) {
        const wxString lien = LienAccueil(event.GetX(), event.GetY());
        if (!lien.empty()) {
            CallAfter([this, lien] { OuvrirFichier(lien); });
            return;
        }
    }
    CommencerGlisser(*this, event.GetX(), event.GetY());
}

void OrvanelMainFrame::OnPanelLeftUp(wxMouseEvent& event)
{
    if (TerminerGlisser(*this, event.GetX(), event.GetY())) DessinerCarte();
    FinirGlissementParImage();
    CliquerCarte(event.GetX(), event.GetY());
}

void OrvanelMainFrame::OnPanelMotion(wxMouseEvent& event)
{
    if (!m_genealogieChargee)
        m_panelCarte->SetCursor(LienAccueil(event.GetX(), event.GetY()).empty() ? wxNullCursor
                                                                                : wxCursor(wxCURSOR_HAND));
    if (SurvolerCarte(*this, event.GetX(), event.GetY()) && !m_glissementParImage) DessinerCarte();
    if (GlisserCarte(*this, event.GetX(), event.GetY(), event.LeftIsDown())) GlisserImage();
}

void OrvanelMainFrame::OnPanelMouseWheel(wxMouseEvent& event)
{
    ZoomerCarte(*this, event.GetX(), event.GetY(), event.GetWheelRotation());
    // Tout de suite la dernière image agrandie ou réduite autour du
    // pointeur ; le dessin complet quand la molette s'arrête.
    GlisserImage();
}

void OrvanelMainFrame::OnPanelPaint(wxPaintEvent& event)
{
    const double debutPeinture = mesure_fenetre::Maintenant();
    AppliquerCadragePrevu();
    if (PeindreImageGlissee()) return;
    const wxSize taille = m_panelCarte->GetClientSize();
    if (!m_tamponCarte.IsOk() || m_tamponCarte.GetSize() != taille) {
        m_tamponCarte.Create(std::max(taille.x, 1), std::max(taille.y, 1));
        m_redessin.Oublier();
    }
    wxBufferedPaintDC dc(m_panelCarte, m_tamponCarte);
    SurfaceDessinWx surface(dc, GetBackgroundColour(), m_bitmapCroix, &m_cacheTextes, &m_fondCarte);
    COptionsCarte options = CasesCochees();
    // Pendant un chargement, les tables se remplissent : seuls les contours ;
    // sans généalogie prête, les contours et l'accueil.
    options.contoursSeulement = m_chargementEnCours || !m_genealogieChargee;
    // Le tampon garde l'image du dessin précédent : seul ce qui a changé
    // depuis est repeint (pendant la lecture, quelques étiquettes).
    const int population = m_redessin.Dessiner(*this, surface, options);
    m_vueTampon = VueDe(*this);
    PrevoirTamponGeste();
    if (!m_genealogieChargee && !m_chargementEnCours) {
        // L'accueil est peint par-dessus le tampon : le dessin suivant repart de zéro.
        DessinerAccueil(dc);
        m_redessin.Oublier();
    }
    m_textNbIndividus->ChangeValue(wxString::Format("%i", population));
    if (m_mesurerPeinture) {
        const double fin = mesure_fenetre::Maintenant();
        mesure_fenetre::Noter(m_premierePeinture ? "premiere-peinture" : "peinture");
        mesure_fenetre::NoterDuree("duree-peinture", fin - debutPeinture);
        m_premierePeinture = m_mesurerPeinture = false;
    }
    event.Skip();
}
