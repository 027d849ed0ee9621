/*
 * Shows the people whose search names contain the typed letters, refreshed on every change of the
 * field. The constructor builds the search forms once from the session, lays out the field, list,
 * count and buttons, then fills the list. Every text change, whether typed or sent by Taper, runs
 * Remplir, which stores the matching person indices in m_trouves in list order. PersonneChoisie
 * maps the selected row back through m_trouves. Enter and double-click close with wxID_OK only
 * when a row is selected. The session is held by reference, so it must outlive the dialog.
 */
#include "app/wx/DialogueRecherche.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/logic/CSessionKavrel.h"
#include "app/logic/Navigation.h"
#include "app/wx/IconesKavrel.h"
#include "app/wx/TextesFenetre.h"
#include "app/wx/TraductionMessages.h"
#include "app/wx/Traduction.h"

namespace {

// Au-delà, la liste n'aide plus : il faut taper davantage.
constexpr std::size_t NB_LIGNES_MAX = 500;

// When the conversion fails, the buffer is null and the query becomes an empty string.
std::string VersCp1252(const wxString& texte)
{
    const wxCharBuffer octets = texte.mb_str(wxCSConv(wxFONTENCODING_CP1252));
    return octets.data() != nullptr ? std::string(octets.data()) : std::string();
}

}  // namespace

DialogueRecherche::DialogueRecherche(wxWindow* parent, const CSessionKavrel& session)
    : wxDialog(parent, wxID_ANY, Tr("Rechercher une personne"), wxDefaultPosition, wxSize(520, 480),
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_session(session), m_noms(NomsDeRecherche(session))
{
    SetIcons(IconesKavrel());
    auto* boite = new wxBoxSizer(wxVERTICAL);
    boite->Add(new wxStaticText(this, wxID_ANY, Tr("Nom ou prénoms (quelques lettres suffisent) :")), 0,
               wxLEFT | wxRIGHT | wxTOP, 10);
    m_champ = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER);
    boite->Add(m_champ, 0, wxEXPAND | wxALL, 10);
    m_liste = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(-1, 300), 0, nullptr, wxLB_SINGLE);
    boite->Add(m_liste, 1, wxEXPAND | wxLEFT | wxRIGHT, 10);
    m_compte = new wxStaticText(this, wxID_ANY, wxEmptyString);
    boite->Add(m_compte, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
    boite->Add(CreateSeparatedButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 10);
    SetSizer(boite);
    // Les boutons d'origine de GTK ne sont traduits que si la locale du
    // système existe : le catalogue de Kavrel les nomme lui-même.
    if (wxWindow* annuler = FindWindow(wxID_CANCEL)) annuler->SetLabel(Tr("Cancel"));

    // Each text change, including SetValue from Taper, rebuilds the list.
    m_champ->Bind(wxEVT_TEXT, &DialogueRecherche::OnTexte, this);
    // wxTE_PROCESS_ENTER on the field is what produces this event; with nothing selected, Enter
    // does nothing.
    m_champ->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) {
        if (PersonneChoisie() >= 0) EndModal(wxID_OK);
    });
    m_champ->Bind(wxEVT_KEY_DOWN, &DialogueRecherche::OnToucheChamp, this);
    m_liste->Bind(wxEVT_LISTBOX_DCLICK, &DialogueRecherche::OnDoubleClic, this);
    // Filled once before the dialog shows, so the list starts from the empty query.
    Remplir();
    m_champ->SetFocus();
    // Centrée sur la fenêtre dès la première ouverture.
    CentreOnParent();
}

wxString DialogueRecherche::Compte() const
{
    return m_compte->GetLabel();
}

int DialogueRecherche::PersonneChoisie() const
{
    const int ligne = m_liste->GetSelection();
    // Any row outside m_trouves gives −1, the same as no selection.
    if (ligne == wxNOT_FOUND || ligne < 0 || ligne >= static_cast<int>(m_trouves.size())) return -1;
    return m_trouves[ligne];
}

void DialogueRecherche::Taper(const wxString& requete)
{
    m_champ->SetValue(requete);  // envoie wxEVT_TEXT, comme la frappe
}

void DialogueRecherche::Remplir()
{
    // The names are searched in Windows-1252, the encoding the rows are also read back from. At
    // most NB_LIGNES_MAX rows are returned, while resultat.total counts every match.
    const CResultatRecherche resultat = ChercherPersonnes(m_noms, VersCp1252(m_champ->GetValue()), NB_LIGNES_MAX);
    m_trouves = resultat.personnes;
    const int n = resultat.total;
    wxString compte = n == 0 ? Tr("Aucune personne ne correspond")
                             : wxString::Format(wxPLURAL("%s personne", "%s personnes", n), NombreAffiche(n));
    // For example, 1200 matches with 500 rows kept adds the note asking the user to refine the
    // search.
    if (n > static_cast<int>(m_trouves.size()))
        compte += wxString::Format(Tr(" (les %s premières : précisez la recherche)"),
                                   NombreAffiche(static_cast<long long>(m_trouves.size())));
    m_compte->SetLabel(compte);
    wxArrayString lignes;
    lignes.reserve(m_trouves.size());
    for (const int i : m_trouves) lignes.Add(DepuisCp1252(TexteListePersonne(m_session.m_individus[i], m_session.m_datesEnFrancais)));
    m_liste->Set(lignes);
    // Preselecting the top row lets Enter accept the best match right away.
    if (!m_trouves.empty()) m_liste->SetSelection(0);
}

void DialogueRecherche::OnTexte(wxCommandEvent&)
{
    Remplir();
}

void DialogueRecherche::OnToucheChamp(wxKeyEvent& event)
{
    // Les flèches du champ parcourent la liste sans quitter la frappe.
    const int n = static_cast<int>(m_liste->GetCount());
    const int ligne = m_liste->GetSelection();
    if (n > 0 && event.GetKeyCode() == WXK_DOWN) {
        // With no selection, Down goes to row 0; otherwise it moves one row and stops at the last.
        // With 3 rows, row 2 stays 2.
        m_liste->SetSelection(ligne == wxNOT_FOUND ? 0 : std::min(ligne + 1, n - 1));
        return;
    }
    if (n > 0 && event.GetKeyCode() == WXK_UP) {
        // Up with no selection also goes to row 0, and it stops at row 0.
        m_liste->SetSelection(ligne == wxNOT_FOUND ? 0 : std::max(ligne - 1, 0));
        return;
    }
    // Any other key is passed on so the field still receives the typing.
    event.Skip();
}

void DialogueRecherche::OnDoubleClic(wxCommandEvent&)
{
    if (PersonneChoisie() >= 0) EndModal(wxID_OK);
}
