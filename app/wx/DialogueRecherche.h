#pragma once
// Le dialogue « Rechercher une personne… » : un champ où l'on tape quelques
// lettres du nom ou des prénoms, et la liste des personnes qui les
// contiennent, mise à jour à chaque lettre.
#include <string>
#include <vector>

#include <wx/dialog.h>

#include "app/logic/Navigation.h"

class CSessionKavrel;
class wxListBox;
class wxStaticText;
class wxTextCtrl;

class DialogueRecherche : public wxDialog {
public:
    DialogueRecherche(wxWindow* parent, const CSessionKavrel& session);

    // L'indice de la personne choisie, ou −1.
    int PersonneChoisie() const;

    // Pour les tests : tape la requête comme l'utilisateur.
    void Taper(const wxString& requete);
    wxListBox* Liste() const { return m_liste; }
    // Le compte sous la liste : « 12 personnes », « Aucune personne ne correspond ».
    wxString Compte() const;

private:
    void Remplir();
    void OnTexte(wxCommandEvent& event);
    void OnToucheChamp(wxKeyEvent& event);
    void OnDoubleClic(wxCommandEvent& event);

    const CSessionKavrel& m_session;
    std::vector<CNomRecherche> m_noms;  // forme de recherche de chaque personne
    std::vector<int> m_trouves;       // personnes de la liste, dans l'ordre
    wxTextCtrl* m_champ;
    wxListBox* m_liste;
    wxStaticText* m_compte;
};
