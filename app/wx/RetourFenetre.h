#pragma once
// Le retour vers l'utilisateur dans la fenêtre : champ 0 de la barre d'état,
// curseur sablier, boîtes de message modales.
#include "ports/Retour.h"

class wxFrame;

class RetourFenetre : public Retour {
public:
    explicit RetourFenetre(wxFrame* fenetre) : m_fenetre(fenetre) {}

    void Statut(const std::string& texte) override;
    void Occupe(bool occupe) override;
    void Message(const std::string& titre, const std::string& texte, IconeMessage icone) override;

private:
    wxFrame* m_fenetre;
};
