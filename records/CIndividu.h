#pragma once
// Un individu (enregistrement INDI).
#include <string>

#include "records/CDate.h"
#include "records/Capacites.h"

class CEvenement;
class CUnion;
class CLieu;
struct CCompteursEstimation;

class CIndividu {
public:
    int m_Sexe = -1;  // 0 homme, 1 autre valeur de SEX, -1 sans ligne SEX
    std::string m_Nom;
    std::string m_Prenoms;
    std::string m_Profession;
    CEvenement* m_Naissance = nullptr;
    CEvenement* m_Bapteme = nullptr;
    CEvenement* m_Deces = nullptr;
    CEvenement* m_Sepulture = nullptr;
    int m_Numero = 0;
    CUnion* m_FamilleParents = nullptr;
    int m_NumeroFamilleParents = 0;
    int m_NbFamilles = 0;
    CUnion* m_Familles[NB_FAMILLES_MAX] = {};
    int m_NumerosFamilles[NB_FAMILLES_MAX] = {};
    bool m_Marque = false;
    // L'estimation aurait placé le décès après aujourd'hui : il reste sans
    // date et la personne est peut-être encore en vie.
    bool m_PeutEtreVivant = false;

    virtual ~CIndividu() = default;

    // Requêtes sur les familles propres (estimation des dates).
    CDate PremiereUnion() const;
    CDate DerniereUnion() const;
    CDate PremiereNaissanceEnfant() const;
    CDate DerniereNaissanceEnfant() const;
    CDate PremierDecesEnfant() const;
    CDate PremiereNaissanceConjoint() const;
    CDate PremierDecesConjoint() const;

    // Règles d'encadrement, d'estimation et de fixation des dates.
    void EncadrerNaissance(CCompteursEstimation& compteurs);
    void EncadrerDeces(CCompteursEstimation& compteurs);
    void EstimerNaissance();
    void EstimerDeces(Instant maintenant);
    void FixerNaissance();
    void FixerUnions();
    void FixerDeces();

    // Estimation des lieux à partir des proches.
    CLieu* LieuNaissanceProbable() const;
    CLieu* LieuDecesProbable() const;

    // Carte : vivant à l'instant t (naissance et décès exacts encadrant t, ou
    // naissance exacte avant t pour une personne peut-être encore en vie),
    // marié à l'instant t (une union propre datée au plus tard t).
    bool EstVivant(Instant t) const;
    bool EstMarie(Instant t) const;
};
