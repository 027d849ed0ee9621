#pragma once
// Ce que le noyau montre à l'utilisateur : texte de la barre d'état, curseur
// occupé, boîte de message modale. La fenêtre l'implémente avec wxWidgets, la
// commande kavrel-analyse avec la sortie standard, les tests avec un enregistreur.
//
// Tous les textes sont en Windows-1252, comme les chaînes du noyau.
#include <string>

enum class IconeMessage { Aucune, Information };

class Retour {
public:
    virtual ~Retour() = default;
    // Texte du champ 0 de la barre d'état (vide pour l'effacer).
    virtual void Statut(const std::string& texte) = 0;
    // Curseur sablier (vrai) ou curseur standard (faux).
    virtual void Occupe(bool occupe) = 0;
    // Boîte de message modale : revient quand l'utilisateur l'a fermée.
    virtual void Message(const std::string& titre, const std::string& texte, IconeMessage icone) = 0;
};

// Un retour qui ne montre rien : mesures, fuzzing, tests qui ne lisent pas
// les messages.
class RetourMuet : public Retour {
public:
    void Statut(const std::string&) override {}
    void Occupe(bool) override {}
    void Message(const std::string&, const std::string&, IconeMessage) override {}
};

// Sablier et texte d'état le temps d'une portée, effacés à la sortie.
class COccupation {
public:
    COccupation(Retour& retour, const std::string& texte) : m_retour(retour)
    {
        m_retour.Statut(texte);
        m_retour.Occupe(true);
    }
    ~COccupation() { Terminer(); }
    void Terminer()
    {
        if (!m_actif) return;
        m_actif = false;
        m_retour.Statut("");
        m_retour.Occupe(false);
    }
    COccupation(const COccupation&) = delete;
    COccupation& operator=(const COccupation&) = delete;

private:
    Retour& m_retour;
    bool m_actif = true;
};
