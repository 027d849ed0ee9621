#pragma once
// Une union ou famille (enregistrement FAM).
#include "records/CDate.h"
#include "records/Capacites.h"

class CEvenement;
class CIndividu;
class CLieu;
struct CCompteursEstimation;

class CUnion {
public:
    int m_Mariage = 0;
    CIndividu* m_Mari = nullptr;
    CIndividu* m_Femme = nullptr;
    int m_NbEnfantsDeclares = 0;
    int m_NbEnfants = 0;
    CIndividu* m_Enfants[NB_ENFANTS_MAX] = {};
    int m_NumeroMari = 0;
    int m_NumeroFemme = 0;
    CEvenement* m_Evenement = nullptr;
    int m_NumerosEnfants[NB_ENFANTS_MAX] = {};
    int m_Numero = 0;
    bool m_Marque = false;

    virtual ~CUnion() = default;

    // Requêtes sur les conjoints et les enfants (estimation des dates).
    CDate PremiereNaissanceEnfant() const;
    CDate DerniereNaissanceEnfant() const;
    CDate PremierDecesEnfant() const;
    CDate DerniereNaissanceConjoints() const;
    CDate PremierDecesConjoints() const;

    // Règles d'encadrement et d'estimation de la date d'union.
    void EncadrerDate(CCompteursEstimation& compteurs);
    void EstimerDate();

    // Estimation du lieu d'union à partir des proches.
    CLieu* LieuUnionProbable() const;
};
