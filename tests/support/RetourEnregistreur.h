#pragma once
// Retour de test : enregistre dans l'ordre les textes d'état, les passages du
// curseur occupé et les boîtes de message, pour que les tests les vérifient.
#include <string>
#include <vector>

#include "ports/Retour.h"

struct MessageEnregistre {
    std::string titre;
    std::string texte;
    IconeMessage icone = IconeMessage::Aucune;
};

class RetourEnregistreur : public Retour {
public:
    std::vector<MessageEnregistre> m_messages;
    std::vector<std::string> m_statuts;
    std::vector<bool> m_occupations;
    // Tous les appels dans leur ordre : « statut: … », « occupe: 1 »,
    // « message: titre | texte ».
    std::vector<std::string> m_journal;

    void Statut(const std::string& texte) override;
    void Occupe(bool occupe) override;
    void Message(const std::string& titre, const std::string& texte, IconeMessage icone) override;
};
