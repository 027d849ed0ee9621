/*
 * Builds the film export dialog: two date fields, choices for speed, image size and framing, and a
 * preview line. Each edit to the dates, speed or size reruns MettreAJourApercu, which reads the
 * current choices through Lire, counts events with the callback given to DefinirCompteur, and
 * shows the estimate. OnOk checks that both dates exist and are in order, asks for confirmation
 * when the estimate requires it, and only then lets the OK event go on to close the dialog. The
 * TAILLES and CADRAGES tables map list positions to option values in both directions.
 */
#include "app/wx/DialogueExportFilm.h"

#include <algorithm>
#include <iterator>

#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/logic/VitesseLecture.h"
#include "app/wx/BoiteMessage.h"
#include "app/wx/IconesKavrel.h"
#include "app/wx/TextesFenetre.h"
#include "film/BornesFilm.h"
#include "film/Film.h"

namespace {

// « 0,25 événement par seconde », « 2 événements par seconde ».
wxString TexteVitesse(double vitesse)
{
    // %g drops trailing zeros: 0.25 gives "0.25", then "0,25"; 2 gives "2". Values below 2, such
    // as 1.5, take the singular noun.
    wxString nombre = wxString::Format("%g", vitesse);
    nombre.Replace(".", ",");
    return nombre + wxString::FromUTF8(vitesse < 2 ? " événement par seconde" : " événements par seconde");
}

struct CChoixTaille {
    int largeur, hauteur;
    const char* texte;
};

// Positions in this table are the size list's indices, both when the dialog fills the list and
// when Lire reads it back.
constexpr CChoixTaille TAILLES[] = {
    {640, 360, "640 × 360"},
    {1280, 720, "1280 × 720 (HD)"},
    {1920, 1080, "1920 × 1080 (Full HD)"},
};

struct CChoixCadrage {
    CadrageFilm cadrage;
    const char* texte;
};

const CChoixCadrage CADRAGES[] = {
    {CadrageFilm::Suivre, "La caméra suit l'action"},
    {CadrageFilm::Famille, "Toute la famille de la période"},
    {CadrageFilm::France, "Toute la France"},
    {CadrageFilm::Vue, "La vue de la fenêtre"},
};

// Le dialogue n'offre que des choix que l'export accepte : les mêmes bornes
// que la commande.
constexpr bool ChoixDansLesBornes()
{
    // Evaluated by the static_assert below, so adding a size or speed outside the export limits
    // stops the build.
    for (const CChoixTaille& t : TAILLES)
        if (!TailleFilmPermise(t.largeur, t.hauteur)) return false;
    for (const double v : VITESSES_LECTURE)
        if (!VitesseFilmPermise(v)) return false;
    return true;
}
static_assert(ChoixDansLesBornes());

}  // namespace

std::optional<Instant> LireJourFrancais(const wxString& texte)
{
    long j = 0, m = 0, a = 0;
    // Splits at the first two slashes: "01/05/1850" gives "01", "05" and "1850". A missing slash
    // leaves an empty part, and an extra one leaves "5/1850" as the year; ToLong rejects both, so
    // the function returns nullopt.
    const wxString t = texte.Strip(wxString::both);
    const wxString jour = t.BeforeFirst('/'), reste = t.AfterFirst('/');
    const wxString mois = reste.BeforeFirst('/'), annee = reste.AfterFirst('/');
    if (!jour.ToLong(&j) || !mois.ToLong(&m) || !annee.ToLong(&a)) return std::nullopt;
    if (!JourValide(static_cast<int>(a), static_cast<int>(m), static_cast<int>(j))) return std::nullopt;
    return InstantDe(static_cast<int>(a), static_cast<int>(m), static_cast<int>(j));
}

wxString TexteJourFrancais(Instant t)
{
    const JourCivil c = JourDe(t);
    // %04lld pads the year, so year 850 gives "0850"; the result parses back through
    // LireJourFrancais.
    return wxString::Format("%02d/%02d/%04lld", c.jour, c.mois, static_cast<long long>(c.annee));
}

DialogueExportFilm::DialogueExportFilm(wxWindow* parent, const COptionsFilm& options)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8("Exporter le film")), m_imagesParSeconde(options.imagesParSeconde)
{
    SetIcons(IconesKavrel());
    auto* grille = new wxFlexGridSizer(2, wxSize(10, 8));
    auto ajouter = [&](const char* libelle, wxWindow* champ) {
        grille->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8(libelle)), 0, wxALIGN_CENTER_VERTICAL);
        grille->Add(champ, 1, wxEXPAND);
    };
    // A missing date leaves the field empty, and the preview then asks for a complete period.
    m_du = new wxTextCtrl(this, wxID_ANY, options.du ? TexteJourFrancais(*options.du) : wxString());
    m_au = new wxTextCtrl(this, wxID_ANY, options.au ? TexteJourFrancais(*options.au) : wxString());
    m_vitesse = new wxChoice(this, wxID_ANY);
    for (const double v : VITESSES_LECTURE) m_vitesse->Append(TexteVitesse(v));
    m_vitesse->SetSelection(IndiceVitesse(options.vitesse));
    m_taille = new wxChoice(this, wxID_ANY);
    // Index 1 (1280 × 720) is used when the given size matches no entry.
    int choixTaille = 1;
    for (int i = 0; i < static_cast<int>(std::size(TAILLES)); ++i) {
        m_taille->Append(wxString::FromUTF8(TAILLES[i].texte));
        if (TAILLES[i].largeur == options.largeur && TAILLES[i].hauteur == options.hauteur) choixTaille = i;
    }
    m_taille->SetSelection(choixTaille);
    m_cadrage = new wxChoice(this, wxID_ANY);
    for (int i = 0; i < static_cast<int>(std::size(CADRAGES)); ++i) {
        m_cadrage->Append(wxString::FromUTF8(CADRAGES[i].texte));
        // When no framing matches, nothing is selected, and Lire then clamps −1 to the first
        // framing.
        if (CADRAGES[i].cadrage == options.cadrage) m_cadrage->SetSelection(i);
    }
    ajouter("Du (JJ/MM/AAAA)", m_du);
    ajouter("Au (JJ/MM/AAAA)", m_au);
    ajouter("Vitesse", m_vitesse);
    ajouter("Taille de l'image", m_taille);
    ajouter("Cadrage", m_cadrage);
    grille->AddGrowableCol(1);

    auto* colonne = new wxBoxSizer(wxVERTICAL);
    colonne->Add(grille, 1, wxALL | wxEXPAND, 12);
    colonne->Add(new wxStaticText(this, wxID_ANY,
                                  wxString::FromUTF8("La carte garde les cases cochées de la fenêtre.\n"
                                                     "Le format suit le nom du fichier : .mp4 ou .webm.")),
                 0, wxLEFT | wxRIGHT, 12);
    // La durée, le nombre d'événements et la taille, recalculés à chaque choix.
    m_apercu = new wxStaticText(this, wxID_ANY, wxEmptyString);
    m_apercu->SetFont(m_apercu->GetFont().Bold());
    colonne->Add(m_apercu, 0, wxLEFT | wxRIGHT | wxTOP | wxEXPAND, 12);
    colonne->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxEXPAND, 12);
    SetSizerAndFit(colonne);
    // OnOk runs before the dialog's default OK handling and only lets it continue by calling Skip.
    Bind(wxEVT_BUTTON, &DialogueExportFilm::OnOk, this, wxID_OK);
    // The framing list is not bound because the estimate does not depend on it.
    for (wxTextCtrl* champ : {m_du, m_au}) champ->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { MettreAJourApercu(); });
    for (wxChoice* choix : {m_vitesse, m_taille})
        choix->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { MettreAJourApercu(); });
    CentreOnParent();
}

void DialogueExportFilm::DefinirCompteur(CompteurEvenements compteur)
{
    m_compteur = std::move(compteur);
    // The preview stays empty until a counter is given; setting one fills it at once.
    MettreAJourApercu();
}

CEstimationFilm DialogueExportFilm::Estimation() const
{
    COptionsFilm choix;
    Lire(choix);
    // Without a counter the estimate is built for zero events.
    const int n = m_compteur ? m_compteur(choix.du, choix.au) : 0;
    return EstimerFilm(n, choix.vitesse, choix.largeur, choix.hauteur, m_imagesParSeconde);
}

wxString DialogueExportFilm::TexteApercu() const
{
    if (!m_compteur) return wxString();
    // Events are counted only once both dates parse; otherwise the preview asks for the date form.
    if (!LireJourFrancais(m_du->GetValue()) || !LireJourFrancais(m_au->GetValue()))
        return wxString::FromUTF8("Période incomplète : dates sous la forme JJ/MM/AAAA.");
    const CEstimationFilm e = Estimation();
    if (e.nbEvenements == 0) return wxString::FromUTF8("Aucun événement dans cette période.");
    return DepuisCp1252(TexteEstimationFilm(e));
}

void DialogueExportFilm::MettreAJourApercu()
{
    m_apercu->SetLabel(TexteApercu());
    // Le texte peut s'allonger : la boîte s'élargit au besoin, sans rétrécir.
    const wxSize voulue = GetSizer()->GetMinSize();
    // Only the width grows, and the dialog never shrinks when the text gets shorter again.
    if (voulue.x > GetClientSize().x) {
        SetClientSize(voulue.x, GetClientSize().y);
        Layout();
    }
}

bool DialogueExportFilm::ConfirmerGrosFilm(const CEstimationFilm& e)
{
    wxMessageDialog question(this,
                             wxString::FromUTF8("Ce film est long ou lourd : ") + DepuisCp1252(TexteEstimationFilm(e)) +
                                 wxString::FromUTF8(".\nL'export peut prendre longtemps. Le lancer quand même ?"),
                             wxT("Kavrel"), wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION | wxCENTRE);
    // No is the default, so pressing Enter goes back to the settings.
    question.SetYesNoLabels(wxString::FromUTF8("Exporter"), wxString::FromUTF8("Revenir aux réglages"));
    return question.ShowModal() == wxID_YES;
}

void DialogueExportFilm::OnOk(wxCommandEvent& event)
{
    const auto du = LireJourFrancais(m_du->GetValue());
    const auto au = LireJourFrancais(m_au->GetValue());
    // When both dates are wrong, the start date is reported first.
    if (!du || !au) {
        // Une date bien écrite qui n'existe pas (31/02/1800) est dite comme telle.
        const wxTextCtrl* fautif = !du ? m_du : m_au;
        const wxString texte = fautif->GetValue().Strip(wxString::both);
        // "31/02/1800" has two slashes and only digits, so the user is told the date does not
        // exist; "1-1-1850" fails the form test and gets the format hint instead.
        const bool bienEcrite = texte.Freq('/') == 2 && texte.find_first_not_of(wxT("0123456789/")) == wxString::npos;
        MontrerBoiteMessage(this, wxT("Kavrel"),
                            bienEcrite ? wxString::FromUTF8("La date ") + texte +
                                             wxString::FromUTF8(" n'existe pas : corrigez le jour ou le mois.")
                                       : wxString::FromUTF8("Écrivez les deux dates de la période sous la forme "
                                                            "JJ/MM/AAAA, par exemple 01/01/1850."),
                            false);
        return;
    }
    // Equal dates are accepted and give a one-day period.
    if (*au < *du) {
        MontrerBoiteMessage(this, wxT("Kavrel"),
                            wxString::FromUTF8("La fin de la période précède son début : échangez les deux dates."),
                            false);
        return;
    }
    const CEstimationFilm e = Estimation();
    // Confirmation is asked only when events can be counted; without a counter the dialog closes
    // without asking.
    if (m_compteur && e.aConfirmer && !ConfirmerGrosFilm(e)) return;
    // Skip lets the default OK handling close the dialog; the earlier returns keep it open.
    event.Skip();
}

void DialogueExportFilm::Lire(COptionsFilm& options) const
{
    options.du = LireJourFrancais(m_du->GetValue());
    options.au = LireJourFrancais(m_au->GetValue());
    // The clamp turns a missing selection (−1) into the first speed.
    options.vitesse = VITESSES_LECTURE[std::clamp(m_vitesse->GetSelection(), 0, NB_VITESSES_LECTURE - 1)];
    // Only −1 needs guarding: the list holds exactly the table's entries, so any other selection
    // is a valid index.
    const CChoixTaille& t = TAILLES[std::max(0, m_taille->GetSelection())];
    options.largeur = t.largeur;
    options.hauteur = t.hauteur;
    options.cadrage = CADRAGES[std::clamp(m_cadrage->GetSelection(), 0, static_cast<int>(std::size(CADRAGES)) - 1)].cadrage;
}
