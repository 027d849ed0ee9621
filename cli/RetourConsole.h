#pragma once
// Le retour de la commande : chaque boîte de message est imprimée sur la
// sortie standard, en UTF-8 ; les textes d'état ne sont pas imprimés.
#include <cstdio>

#include "ports/Retour.h"

class RetourConsole : public Retour {
public:
    explicit RetourConsole(std::FILE* sortie) : m_sortie(sortie) {}
    void Statut(const std::string&) override {}
    void Occupe(bool) override {}
    void Message(const std::string& titre, const std::string& texte, IconeMessage icone) override;

private:
    std::FILE* m_sortie;
};
