/*
 * Shows a modal list of the people living in a clicked commune and lets the user pick one. Each
 * line's text goes into the list, and its person index goes into m_individus in the same order, so
 * list row k stands for m_individus[k]. Either the OK button or a double-click ends the dialog
 * with wxID_OK, and PersonneChoisie then maps the selected row back to a person.
 */
#include "app/wx/DialogueCommune.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/wx/TextesFenetre.h"

DialogueCommune::DialogueCommune(wxWindow* parent, const wxString& titre, const std::vector<CLigneLisible>& lignes)
    : wxDialog(parent, wxID_ANY, titre, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    wxArrayString textes;
    for (const CLigneLisible& l : lignes) {
        textes.Add(DepuisCp1252(l.texte));
        m_individus.push_back(l.individu);
    }
    m_liste = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(520, 320), textes, wxLB_SINGLE);
    // The first row is preselected so that OK works without a click. With no lines nothing is
    // selected and the OK button is disabled below.
    if (!textes.empty()) m_liste->SetSelection(0);
    auto* colonne = new wxBoxSizer(wxVERTICAL);
    colonne->Add(new wxStaticText(this, wxID_ANY,
                                  wxString::FromUTF8(lignes.empty() ? "Personne ne vit ici à cette date."
                                                                    : "Familles, enfants et personnes seules vivant "
                                                                      "ici à cette date :")),
                 0, wxALL, 10);
    colonne->Add(m_liste, 1, wxLEFT | wxRIGHT | wxEXPAND, 10);
    auto* boutons = new wxBoxSizer(wxHORIZONTAL);
    auto* aller = new wxButton(this, wxID_OK, wxString::FromUTF8("Aller à ses événements"));
    aller->Enable(!lignes.empty());
    boutons->Add(aller, 0, wxRIGHT, 10);
    boutons->Add(new wxButton(this, wxID_CANCEL, wxString::FromUTF8("Fermer")));
    colonne->Add(boutons, 0, wxALL | wxALIGN_RIGHT, 10);
    SetSizerAndFit(colonne);
    // A double-click ends the dialog exactly like the OK button.
    m_liste->Bind(wxEVT_LISTBOX_DCLICK, &DialogueCommune::OnAller, this);
    CentreOnParent();
}

void DialogueCommune::OnAller(wxCommandEvent&)
{
    EndModal(wxID_OK);
}

int DialogueCommune::PersonneChoisie() const
{
    const int k = m_liste->GetSelection();
    // Gives −1 when no row is selected (GetSelection returns −1) or the row has no matching index.
    return k >= 0 && k < static_cast<int>(m_individus.size()) ? m_individus[k] : -1;
}
