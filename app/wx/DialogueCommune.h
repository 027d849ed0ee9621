#pragma once
// La liste d'une commune cliquée sur la carte : les familles, enfants et
// personnes seules qui y vivent à la date de lecture, avec leurs dates, et un
// bouton qui va aux événements de la personne choisie.
#include <vector>

#include <wx/dialog.h>
#include <wx/listbox.h>

#include "app/logic/CarteLisible.h"

class DialogueCommune : public wxDialog {
public:
    // titre : « Quimper[29](3-2-1) au 01/05/1850 » ; lignes : celles de la carte.
    DialogueCommune(wxWindow* parent, const wxString& titre, const std::vector<CLigneLisible>& lignes);

    // La personne de la ligne choisie, ou −1.
    int PersonneChoisie() const;

private:
    void OnAller(wxCommandEvent& event);

    wxListBox* m_liste;
    std::vector<int> m_individus;
};
