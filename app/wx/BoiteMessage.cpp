// Boîte de message aux dimensions de son titre.
#include "app/wx/BoiteMessage.h"

#include <algorithm>

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "app/wx/IconesKavrel.h"

int LargeurPourTitre(int largeurTitre)
{
    // Police de la barre de titre environ 1,5 fois plus large, et la place
    // des boutons fermer, agrandir, réduire et des marges.
    return largeurTitre * 3 / 2 + 160;
}

void MontrerBoiteMessage(wxWindow* parent, const wxString& titre, const wxString& texte, bool information)
{
    wxDialog boite(parent, wxID_ANY, titre, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    boite.SetIcons(IconesKavrel());
    auto* ligne = new wxBoxSizer(wxHORIZONTAL);
    if (information)
        ligne->Add(new wxStaticBitmap(&boite, wxID_ANY, wxArtProvider::GetBitmap(wxART_INFORMATION, wxART_MESSAGE_BOX)),
                   0, wxALL, 12);
    ligne->Add(new wxStaticText(&boite, wxID_ANY, texte), 1, wxALL | wxALIGN_CENTER_VERTICAL, 12);
    auto* tout = new wxBoxSizer(wxVERTICAL);
    tout->Add(ligne, 1, wxEXPAND);
    tout->Add(boite.CreateSeparatedButtonSizer(wxOK), 0, wxEXPAND | wxALL, 10);
    boite.SetSizerAndFit(tout);
    const int largeur = std::max(boite.GetSize().x, LargeurPourTitre(boite.GetTextExtent(titre).x));
    boite.SetMinSize(wxSize(largeur, boite.GetSize().y));
    boite.SetSize(wxSize(largeur, boite.GetSize().y));
    if (wxWindow* ok = boite.FindWindow(wxID_OK)) ok->SetFocus();
    // Centrée avant d'apparaître, puis encore une fois montrée : le
    // gestionnaire de fenêtres plaçait la première boîte d'un chargement
    // dans le coin de l'écran.
    const auto centrer = [&boite, parent] {
        if (parent != nullptr)
            boite.CentreOnParent();
        else
            boite.Centre();
    };
    centrer();
    boite.Bind(wxEVT_SHOW, [centrer](wxShowEvent& ev) {
        if (ev.IsShown()) centrer();
        ev.Skip();
    });
    boite.ShowModal();
}
