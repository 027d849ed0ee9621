#pragma once
// Un événement daté et situé : naissance, baptême, union, décès ou sépulture.
#include "records/CDate.h"
#include "records/DateEcrite.h"

constexpr int EVT_INCONNU = 0;
constexpr int EVT_NAISSANCE = 1;
constexpr int EVT_BAPTEME = 2;
constexpr int EVT_UNION = 3;
constexpr int EVT_DECES = 4;
constexpr int EVT_SEPULTURE = 5;

extern const char* const LibellesEvenement[6];

class CLieu;
class CIndividu;
class CUnion;

class CEvenement {
public:
    int m_Type = EVT_INCONNU;
    // La date comme le fichier l'écrit, que l'estimation laisse intacte
    // (rangée à côté de la nature, dans la place que laissait l'alignement).
    CDateEcrite m_DateEcrite;
    CLieu* m_Lieu = nullptr;
    // Le CIndividu concerné (naissance, baptême, décès, sépulture) ou le CUnion (union).
    void* m_Sujet = nullptr;
    CDate m_Date;

    virtual ~CEvenement() = default;

    // Le sujet vu selon la nature de l'événement ; nul si la nature ne convient pas.
    CIndividu* Individu() const;
    CUnion* Union() const;
};
