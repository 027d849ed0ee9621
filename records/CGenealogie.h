#pragma once
// Les quatre tables d'une généalogie chargée et l'index des événements.
//
// Chaque chargement prend des tables neuves, de la pleine capacité ; les
// enregistrements se désignent par pointeurs dans ces tables. Les nombres
// d'emplacements utilisés sont ceux du lecteur GEDCOM après sa lecture.
#include "records/CEvenement.h"
#include "records/CIndividu.h"
#include "records/CLieu.h"
#include "records/CUnion.h"
#include "records/TableEnregistrements.h"

struct CGenealogie {
    CTableEnregistrements<CIndividu> m_individus;
    CTableEnregistrements<CUnion> m_unions;
    CTableEnregistrements<CEvenement> m_evenements;
    CTableEnregistrements<CEvenement*> m_ordreEvenements;
    CTableEnregistrements<CLieu> m_lieux;
    int m_NbIndividus = 0;
    int m_NbUnions = 0;
    int m_NbEvenements = 0;
    int m_NbLieux = 0;

    // Tables neuves à pleine capacité, chaque emplacement construit dans son
    // état par défaut ; l'entrée i de l'index désigne l'événement i.
    void Allouer();
    // Tables neuves à pleine capacité dont aucun emplacement n'est encore
    // construit : celui qui les remplit les prépare au fur et à mesure
    // (Preparer…), et la mémoire suit ce qui est rempli.
    void Reserver();
    bool EstAllouee() const { return m_individus.get() != nullptr; }

    // Les emplacements 0 à n − 1 de la table sont construits ; pour les
    // événements, les entrées 0 à n − 1 de l'index les désignent.
    void PreparerIndividus(int n) { m_individus.Preparer(n); }
    void PreparerUnions(int n) { m_unions.Preparer(n); }
    void PreparerEvenements(int n)
    {
        if (n > m_ordreEvenements.NbConstruits()) PreparerIndex(n);
    }
    void PreparerLieux(int n) { m_lieux.Preparer(n); }

private:
    void PreparerIndex(int n);
};
