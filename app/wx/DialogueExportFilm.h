#pragma once
// Le dialogue « Exporter le film » : la période (du … au …, dates JJ/MM/AAAA),
// la vitesse en événements par seconde, la taille de l'image et ce que
// montre la carte (la caméra qui suit l'action, la famille, la France ou la
// vue de la fenêtre).
#include <functional>
#include <optional>

#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/logic/EstimationFilm.h"
#include "records/Calendrier.h"

struct COptionsFilm;

class DialogueExportFilm : public wxDialog {
public:
    // Les champs partent des valeurs de options (du, au, vitesse, taille).
    DialogueExportFilm(wxWindow* parent, const COptionsFilm& options);

    // Recopie les choix de l'utilisateur dans options (après wxID_OK).
    void Lire(COptionsFilm& options) const;

    // Le nombre d'événements que le film montrerait pour une période : avec
    // lui, le dialogue affiche au fil des choix la durée du film, son nombre
    // d'événements et la taille estimée du fichier.
    using CompteurEvenements = std::function<int(std::optional<Instant> du, std::optional<Instant> au)>;
    void DefinirCompteur(CompteurEvenements compteur);

    // L'estimation pour les choix affichés, et son texte.
    CEstimationFilm Estimation() const;
    wxString TexteApercu() const;

protected:
    // Un film de plus de 30 minutes ou de 2 Go : l'utilisateur confirme-t-il ?
    virtual bool ConfirmerGrosFilm(const CEstimationFilm& estimation);

private:
    void OnOk(wxCommandEvent& event);
    void MettreAJourApercu();

    wxTextCtrl* m_du;
    wxTextCtrl* m_au;
    wxChoice* m_vitesse;
    wxChoice* m_taille;
    wxStaticText* m_apercu;
    CompteurEvenements m_compteur;
    int m_imagesParSeconde;
    wxChoice* m_cadrage;
};

// « JJ/MM/AAAA » en minuit de ce jour ; vide si la date n'existe pas.
std::optional<Instant> LireJourFrancais(const wxString& texte);
// Minuit d'un jour en « JJ/MM/AAAA ».
wxString TexteJourFrancais(Instant t);
