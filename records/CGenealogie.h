#pragma once
// Les quatre tables d'une généalogie chargée et l'index des événements.
//
// Chaque chargement alloue des tables neuves à pleine capacité ; les
// enregistrements se désignent par pointeurs dans ces tables. Les nombres
// d'emplacements utilisés sont ceux du lecteur GEDCOM après sa lecture.
#include <memory>

#include "records/CEvenement.h"
#include "records/CIndividu.h"
#include "records/CLieu.h"
#include "records/CUnion.h"

struct CGenealogie {
    std::unique_ptr<CIndividu[]> m_individus;
    std::unique_ptr<CUnion[]> m_unions;
    std::unique_ptr<CEvenement[]> m_evenements;
    std::unique_ptr<CEvenement*[]> m_ordreEvenements;
    std::unique_ptr<CLieu[]> m_lieux;
    int m_NbIndividus = 0;
    int m_NbUnions = 0;
    int m_NbEvenements = 0;
    int m_NbLieux = 0;

    // Tables neuves à pleine capacité ; l'entrée i de l'index désigne l'événement i.
    void Allouer();
    bool EstAllouee() const { return m_individus != nullptr; }
};
