// Les exports de la fenêtre : « Fichier › Exporter le film… » (période,
// vitesse et taille choisies, avancement annulable) et « Fichier › Exporter
// l'image… » (la carte telle qu'elle est affichée, en PNG).
#include <algorithm>
#include <filesystem>
#include <new>

#include <wx/arrstr.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/mstream.h>
#include <wx/progdlg.h>
#include <wx/strconv.h>

#include "app/logic/FormatImage.h"
#include "app/logic/FormatsMessages.h"
#include "app/logic/TextesLogique.h"
#include "app/logic/VitesseLecture.h"
#include "app/wx/DialogueExportFilm.h"
#include "app/wx/OrvanelMainFrame.h"
#include "app/wx/TextesFenetre.h"
#include "app/wx/Traduction.h"
#include "film/Film.h"
#include "records/Encodage.h"
#include "records/FichierTexte.h"

namespace {

// Un message du film (UTF-8) pour le retour de la fenêtre (Windows-1252).
std::string VersCp1252(const std::string& utf8)
{
    // Built once and reused for every message.
    static const wxCSConv cp1252(wxFONTENCODING_CP1252);
    const wxCharBuffer octets = wxString::FromUTF8(utf8).mb_str(cp1252);
    // The length from the buffer keeps every converted byte; a null buffer from a failed
    // conversion gives an empty message.
    return octets.data() != nullptr ? std::string(octets.data(), octets.length()) : std::string();
}

// Un message d'erreur du film mis en phrase, en Windows-1252.
std::string Erreur(const std::string& utf8)
{
    return PhraseComplete(VersCp1252(utf8));
}

// « TEXTE », en Windows-1252, depuis un littéral UTF-8.
std::string Texte(const char* utf8)
{
    return VersCp1252(utf8);
}

// L'avancement de l'export dans une boîte modale avec « Annuler ».
class SuiviProgression : public SuiviFilm {
public:
    // A range of 0 to 100 shows the progress as a percentage. wxPD_CAN_ABORT adds the Cancel
    // button whose state Avancer reports.
    explicit SuiviProgression(wxWindow* parent)
        : m_boite(wxString::FromUTF8("Exporter le film"), wxString::FromUTF8("Préparation du film…"), 100, parent,
                  wxPD_APP_MODAL | wxPD_CAN_ABORT | wxPD_ELAPSED_TIME | wxPD_REMAINING_TIME | wxPD_AUTO_HIDE)
    {
    }

    bool Avancer(int faits, int total) override
    {
        // For example, 50 of 200 gives 25. A total of 0 counts as finished (100).
        const int pourcent = total > 0 ? static_cast<int>(100LL * faits / total) : 100;
        // Capped at 99 because reaching the maximum ends the wxProgressDialog, and with
        // wxPD_AUTO_HIDE it would vanish before the export returns. Update returns false once
        // Cancel is pressed, which tells the film export to stop.
        return m_boite.Update(std::min(pourcent, 99),
                              wxString::Format(wxString::FromUTF8("Événement %d sur %d"), faits, total));
    }

private:
    wxProgressDialog m_boite;
};

// Cuts an instant back to midnight of its civil day, the precision of the dialog's DD/MM/YYYY
// fields.
Instant MinuitDe(Instant t)
{
    const JourCivil c = JourDe(t);
    return InstantDe(static_cast<int>(c.annee), c.mois, c.jour);
}

}  // namespace

// Inserting at the index of the last item pushes that item down, so the two export items and a
// separator come just before it. An empty menu uses position 0.
void OrvanelMainFrame::AjouterMenusExport()
{
    // Juste avant « Exit », qui reste le dernier article du menu.
    const size_t position = m_menuFile->GetMenuItemCount() > 0 ? m_menuFile->GetMenuItemCount() - 1 : 0;
    const int idFilm = wxWindow::NewControlId();
    const int idImage = wxWindow::NewControlId();
    m_menuFile->Insert(position, idFilm, Tr("Exporter le &film…"));
    m_menuFile->Insert(position + 1, idImage, Tr("Exporter l'&image…"));
    m_menuFile->InsertSeparator(position + 2);
    Bind(wxEVT_MENU, &OrvanelMainFrame::OnExporterFilm, this, idFilm);
    Bind(wxEVT_MENU, &OrvanelMainFrame::OnExporterImage, this, idImage);
}

COptionsCarte OrvanelMainFrame::CasesCochees() const
{
    // Mirrors the window's check boxes and display settings; the scale is always drawn in exports.
    COptionsCarte options;
    options.familles = m_checkFamilles->IsChecked();
    options.enfants = m_checkEnfants->IsChecked();
    options.isoles = m_checkIndividusIsoles->IsChecked();
    options.departements = m_checkNomDepartements->IsChecked();
    options.lisible = CarteLisible();
    options.legende = Legende();
    options.echelle = true;
    return options;
}

// Returns an empty string when the user cancels.
wxString OrvanelMainFrame::ChoisirFichierExport(const wxString& titre, const wxString& filtre,
                                                 const wxString& nomPropose)
{
    wxFileDialog dialogue(this, titre, wxEmptyString, nomPropose, filtre, wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialogue.ShowModal() != wxID_OK) return wxEmptyString;
    wxString chemin = dialogue.GetPath();
    // Sans extension, celle du filtre choisi.
    if (std::filesystem::path(std::string(chemin.fn_str())).extension().empty()) {
        // Le filtre alterne libellés et motifs : « Vidéo MP4 (*.mp4)|*.mp4|… ».
        const wxArrayString morceaux = wxSplit(filtre, '|', '\0');
        // The filter alternates labels and patterns, so filter k has its pattern at 2k+1. An index
        // of −1 is treated as 0. For example, index 1 of the film filter gives "*.webm" and the
        // extension ".webm". For the JPEG filter, AfterLast gives ".JPEG".
        const size_t motif = 2 * static_cast<size_t>(std::max(0, dialogue.GetFilterIndex())) + 1;
        if (motif < morceaux.size()) chemin += "." + morceaux[motif].AfterLast('.');
    }
    return chemin;
}

bool OrvanelMainFrame::ChoisirReglagesFilm(COptionsFilm& options)
{
    DialogueExportFilm dialogue(this, options);
    // Lets the dialog count the events of any period it shows; the count comes from the same
    // selection that the export uses.
    dialogue.DefinirCompteur([this](std::optional<Instant> du, std::optional<Instant> au) {
        return static_cast<int>(EvenementsDuFilm(*this, du, au).size());
    });
    // On cancel, options are left untouched, because Lire runs only after OK.
    if (dialogue.ShowModal() != wxID_OK) return false;
    dialogue.Lire(options);
    return true;
}

std::unique_ptr<SuiviFilm> OrvanelMainFrame::CreerSuiviFilm()
{
    return std::make_unique<SuiviProgression>(this);
}

void OrvanelMainFrame::OnExporterFilm(wxCommandEvent&)
{
    // Playback is stopped before anything else so it does not move the map during the export.
    ArreterLecture();
    if (m_chargementEnCours) return;
    // The full range of events sets the default period and also detects that there is nothing to
    // film.
    const std::vector<int> positions =
        m_genealogieChargee ? EvenementsDuFilm(*this, std::nullopt, std::nullopt) : std::vector<int>();
    if (positions.empty()) {
        m_retour->Message(TITRE_KAVREL, Texte("Aucun événement à filmer : chargez d'abord une généalogie."),
                          IconeMessage::Aucune);
        return;
    }
    COptionsFilm options;
    // The default period runs from the day of the first filmed event to the day of the last.
    options.du = MinuitDe(m_ordreEvenements[positions.front()]->m_Date.m_Date);
    options.au = MinuitDe(m_ordreEvenements[positions.back()]->m_Date.m_Date);
    options.carte = CasesCochees();
    // The index is clamped so that an out-of-range playback speed still picks a valid entry.
    options.vitesse = VITESSES_LECTURE[std::clamp(m_indiceVitesse, 0, NB_VITESSES_LECTURE - 1)];
    // La caméra suit l'action ; « La vue de la fenêtre » reprend celle-ci.
    options.cadrage = CadrageFilm::Suivre;
    options.zoom = m_zoom;
    options.decalageX = m_decalageX;
    options.decalageY = m_decalageY;
    options.repere = CheminDans(m_dossierDonnees, "cross.png");
    if (!ChoisirReglagesFilm(options)) return;
    const wxString chemin = ChoisirFichierExport(wxString::FromUTF8("Exporter le film"),
                                                 wxString::FromUTF8("Vidéo MP4 (*.mp4)|*.mp4|Vidéo WebM (*.webm)|*.webm"),
                                                 wxT("film.mp4"));
    if (chemin.empty()) return;

    CResultatFilm resultat;
    {
        // The scope ends before the result is reported, so the progress box is destroyed before
        // any message appears.
        const std::unique_ptr<SuiviFilm> suivi = CreerSuiviFilm();
        try {
            resultat = ExporterFilm(*this, std::string(chemin.fn_str()), options, suivi.get());
        } catch (const std::bad_alloc&) {
            // Le fichier provisoire est déjà retiré ; la généalogie reste.
            resultat.erreur = "mémoire insuffisante pour exporter le film";
        }
    }
    // Cancellation only updates the status bar, an error opens a message box, and success reports
    // the path and the event count.
    if (resultat.annule)
        m_retour->Statut(Texte("Export du film annulé"));
    else if (!resultat.erreur.empty())
        m_retour->Message(TITRE_KAVREL, Erreur(resultat.erreur), IconeMessage::Aucune);
    else
        m_retour->Statut(VersCp1252("Film écrit : " + std::string(chemin.utf8_str()) + " (" +
                                    std::to_string(resultat.nbEvenements) + " événements)"));
    DessinerCarte();
}

void OrvanelMainFrame::MontrerMessage(const std::string& texte)
{
    // Film messages arrive in UTF-8 and the window's feedback expects Windows-1252.
    m_retour->Message(TITRE_KAVREL, VersCp1252(texte), IconeMessage::Aucune);
}

void OrvanelMainFrame::OnExporterImage(wxCommandEvent&)
{
    // The map is not exported while a load is running.
    if (m_chargementEnCours) return;
    const wxString choisi = ChoisirFichierExport(
        wxString::FromUTF8("Exporter l'image"),
        wxString::FromUTF8("Image PNG (*.png)|*.png;*.PNG|Image JPEG (*.jpg, *.jpeg)|*.jpg;*.jpeg;*.JPG;*.JPEG"),
        wxT("carte.png"));
    if (choisi.empty()) return;
    // Le format suit l'extension ; un nom sans extension connue devient un PNG.
    const CImageExportee image = ImageExportee(std::string(choisi.fn_str()));
    const wxString chemin(image.chemin.c_str(), *wxConvFileName);
    // The client size is clamped to at least 1×1, so a collapsed panel still produces an image.
    const wxSize taille = m_panelCarte->GetClientSize();
    std::string erreur;
    try {
        if (image.format == FormatImage::Png) {
            erreur = ExporterImageCarte(*this, image.chemin, std::max(taille.x, 1), std::max(taille.y, 1), CasesCochees(),
                                        CheminDans(m_dossierDonnees, "cross.png"));
        } else {
            // La carte est d'abord écrite en PNG dans un fichier temporaire, puis réécrite en JPEG.
            const wxString provisoire = wxFileName::CreateTempFileName(wxT("kavrel-image"));
            erreur = ExporterImageCarte(*this, std::string(provisoire.fn_str()), std::max(taille.x, 1),
                                        std::max(taille.y, 1), CasesCochees(), CheminDans(m_dossierDonnees, "cross.png"));
            if (erreur.empty()) {
                // Silences wx logging so that a failed load or save shows no wx popup; the failure
                // is reported through erreur instead.
                wxLogNull sansJournal;
                wxImage jpeg(provisoire, wxBITMAP_TYPE_PNG);
                jpeg.SetOption(wxIMAGE_OPTION_QUALITY, 92);
                // Comme tout fichier de Kavrel : écrit à part puis renommé.
                wxMemoryOutputStream flux;
                if (!jpeg.IsOk() || !jpeg.SaveFile(flux, wxBITMAP_TYPE_JPEG)) {
                    erreur = "impossible d'écrire l'image JPEG " + std::string(chemin.utf8_str());
                } else {
                    // The JPEG is encoded in memory first so that RemplacerFichier can write the
                    // whole file at once.
                    std::string octets(flux.GetLength(), '\0');
                    flux.CopyTo(octets.data(), octets.size());
                    const std::string raison = RemplacerFichier(image.chemin, octets);
                    if (!raison.empty())
                        erreur = "impossible d'écrire l'image JPEG " + std::string(chemin.utf8_str()) + " : " +
                                 Cp1252VersUtf8(raison);
                }
            }
            // The temporary PNG is removed whether or not the conversion succeeded.
            wxRemoveFile(provisoire);
        }
    } catch (const std::bad_alloc&) {
        erreur = "mémoire insuffisante pour exporter l'image";
    }
    if (!erreur.empty())
        m_retour->Message(TITRE_KAVREL, Erreur(erreur), IconeMessage::Aucune);
    else
        m_retour->Statut(VersCp1252("Image écrite : " + std::string(chemin.utf8_str())));
    DessinerCarte();
}
