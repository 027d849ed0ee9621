#include "app/wx/DialogueExportFilm.h"

#include <algorithm>
#include <iterator>

#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/logic/VitesseLecture.h"
#include "film/BornesFilm.h"
#include "film/Film.h"

namespace {

// « 0,25 événement par seconde », « 2 événements par seconde ».
wxString TexteVitesse(double vitesse)
{
    wxString nombre = wxString::Format("%g", vitesse);
    nombre.Replace(".", ",");
    return nombre + wxString::FromUTF8(vitesse < 2 ? " événement par seconde" : " événements par seconde");
}

struct CChoixTaille {
    int largeur, hauteur;
    const char* texte;
};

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
    return wxString::Format("%02d/%02d/%04lld", c.jour, c.mois, static_cast<long long>(c.annee));
}

DialogueExportFilm::DialogueExportFilm(wxWindow* parent, const COptionsFilm& options)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8("Exporter le film"))
{
    auto* grille = new wxFlexGridSizer(2, wxSize(10, 8));
    auto ajouter = [&](const char* libelle, wxWindow* champ) {
        grille->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8(libelle)), 0, wxALIGN_CENTER_VERTICAL);
        grille->Add(champ, 1, wxEXPAND);
    };
    m_du = new wxTextCtrl(this, wxID_ANY, options.du ? TexteJourFrancais(*options.du) : wxString());
    m_au = new wxTextCtrl(this, wxID_ANY, options.au ? TexteJourFrancais(*options.au) : wxString());
    m_vitesse = new wxChoice(this, wxID_ANY);
    for (const double v : VITESSES_LECTURE) m_vitesse->Append(TexteVitesse(v));
    m_vitesse->SetSelection(IndiceVitesse(options.vitesse));
    m_taille = new wxChoice(this, wxID_ANY);
    int choixTaille = 1;
    for (int i = 0; i < static_cast<int>(std::size(TAILLES)); ++i) {
        m_taille->Append(wxString::FromUTF8(TAILLES[i].texte));
        if (TAILLES[i].largeur == options.largeur && TAILLES[i].hauteur == options.hauteur) choixTaille = i;
    }
    m_taille->SetSelection(choixTaille);
    m_cadrage = new wxChoice(this, wxID_ANY);
    for (int i = 0; i < static_cast<int>(std::size(CADRAGES)); ++i) {
        m_cadrage->Append(wxString::FromUTF8(CADRAGES[i].texte));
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
    colonne->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxEXPAND, 12);
    SetSizerAndFit(colonne);
    Bind(wxEVT_BUTTON, &DialogueExportFilm::OnOk, this, wxID_OK);
    CentreOnParent();
}

void DialogueExportFilm::OnOk(wxCommandEvent& event)
{
    const auto du = LireJourFrancais(m_du->GetValue());
    const auto au = LireJourFrancais(m_au->GetValue());
    if (!du || !au) {
        wxMessageBox(wxString::FromUTF8("Écrivez les deux dates de la période sous la forme JJ/MM/AAAA."),
                     wxString::FromUTF8("Exporter le film"), wxOK | wxCENTRE, this);
        return;
    }
    if (*au < *du) {
        wxMessageBox(wxString::FromUTF8("La fin de la période précède son début."),
                     wxString::FromUTF8("Exporter le film"), wxOK | wxCENTRE, this);
        return;
    }
    event.Skip();
}

void DialogueExportFilm::Lire(COptionsFilm& options) const
{
    options.du = LireJourFrancais(m_du->GetValue());
    options.au = LireJourFrancais(m_au->GetValue());
    options.vitesse = VITESSES_LECTURE[std::clamp(m_vitesse->GetSelection(), 0, NB_VITESSES_LECTURE - 1)];
    const CChoixTaille& t = TAILLES[std::max(0, m_taille->GetSelection())];
    options.largeur = t.largeur;
    options.hauteur = t.hauteur;
    options.cadrage = CADRAGES[std::clamp(m_cadrage->GetSelection(), 0, static_cast<int>(std::size(CADRAGES)) - 1)].cadrage;
}
