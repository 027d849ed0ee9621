#pragma once
// Le dialogue « Exporter le film » : la période (du … au …, dates JJ/MM/AAAA),
// la vitesse en événements par seconde, la taille de l'image et ce que
// montre la carte (la caméra qui suit l'action, la famille, la France ou la
// vue de la fenêtre).
#include <optional>

#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>

#include "records/Calendrier.h"

struct COptionsFilm;

class DialogueExportFilm : public wxDialog {
public:
    // Les champs partent des valeurs de options (du, au, vitesse, taille).
    DialogueExportFilm(wxWindow* parent, const COptionsFilm& options);

    // Recopie les choix de l'utilisateur dans options (après wxID_OK).
    void Lire(COptionsFilm& options) const;

private:
    void OnOk(wxCommandEvent& event);

    wxTextCtrl* m_du;
    wxTextCtrl* m_au;
    wxChoice* m_vitesse;
    wxChoice* m_taille;
    wxChoice* m_cadrage;
};

// « JJ/MM/AAAA » en minuit de ce jour ; vide si la date n'existe pas.
std::optional<Instant> LireJourFrancais(const wxString& texte);
// Minuit d'un jour en « JJ/MM/AAAA ».
wxString TexteJourFrancais(Instant t);
