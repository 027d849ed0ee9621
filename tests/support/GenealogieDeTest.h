#pragma once
// Petites généalogies construites en code pour les tests de l'estimation des
// dates : chaque individu reçoit une naissance et un décès de date inconnue,
// chaque union son événement, comme après la lecture d'un fichier GEDCOM.
#include <string>

#include "records/CGenealogie.h"

class CCommune;

class CGenealogieDeTest {
public:
    CGenealogie g;

    // Tables de 64 individus, 32 unions et 16 lieux, ou des capacités données.
    explicit CGenealogieDeTest(int nbIndividus = 64, int nbUnions = 32, int nbLieux = 16);

    // Crée un individu (sexe 0 homme, 1 autre, -1 sans ligne SEX) ; ses
    // événements de naissance puis de décès sont ajoutés à la table.
    CIndividu& Individu(int sexe, const std::string& prenoms = "", const std::string& nom = "");
    // Crée une union et l'inscrit dans les familles propres de ses conjoints.
    CUnion& Union(CIndividu* mari, CIndividu* femme);
    // Ajoute un enfant à l'union et en fait l'union de ses parents.
    void Enfant(CUnion& u, CIndividu& enfant);
    // Un lieu rattaché (ou non) à une commune.
    CLieu& Lieu(CCommune* commune);

    static CDate& Naissance(CIndividu& i);
    static CDate& Deces(CIndividu& i);
    static CDate& DateUnion(CUnion& u);

private:
    CEvenement& NouvelEvenement(int type, void* sujet);

    int m_nbIndividusMax;
    int m_nbUnionsMax;
    int m_nbEvenementsMax;
    int m_nbLieuxMax;
};

// Dates d'essai.
CDate Le(int annee, int mois, int jour);
CDate Vers(int annee, int mois, int jour);
CDate Avant(int annee, int mois, int jour);
CDate Apres(int annee, int mois, int jour);
CDate EntreDates(int a1, int m1, int j1, int a2, int m2, int j2);

// Description lisible d'une date pour comparer dans les tests : la qualité, les
// seuls instants qu'elle utilise (« aaaa-mm-jj », suivi de « +N ms » hors minuit)
// et les drapeaux, par exemple « BET 1835-05-01 1881-05-01 » ou « LE 1850-03-09+43200000ms EST INCOHERENTE ».
std::string DecrireDate(const CDate& d);
