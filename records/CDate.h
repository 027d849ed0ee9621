#pragma once
// Date généalogique : une qualité (exacte, vers, avant, après, entre, inconnue),
// jusqu'à trois instants (borne basse, date, borne haute) et deux drapeaux,
// estimée et cohérente.
#include <string>
#include <type_traits>

#include "records/Calendrier.h"

constexpr int DATE_INCONNUE = 0;
constexpr int DATE_LE = 1;
constexpr int DATE_ABT = 2;
constexpr int DATE_BEF = 3;
constexpr int DATE_AFT = 4;
constexpr int DATE_BET = 5;

extern const char* const LibellesDate[6];

class CDate {
public:
    int m_Qualite = DATE_INCONNUE;
    Instant m_DateMin = INSTANT_INCONNU;
    Instant m_Date = INSTANT_INCONNU;
    Instant m_DateMax = INSTANT_INCONNU;
    bool m_Estimee = false;
    bool m_Coherente = true;

    // Une simple valeur, copiée sans cesse par l'estimation : pas de table
    // virtuelle, la copie est celle de ses octets.
    CDate() = default;
    CDate(const CDate&) = default;
    CDate& operator=(const CDate&) = default;

    // Nouvelle date décalée de l'intervalle ; les drapeaux reprennent leur valeur par défaut.
    CDate Ajouter(int annees, int mois, int jours) const;
    CDate Retrancher(int annees, int mois, int jours) const;

    bool operator==(const CDate& autre) const;

    // La plus tardive de deux limites basses.
    static CDate PlusTard(const CDate& a, const CDate& b);
    // La plus précoce de deux limites hautes.
    static CDate PlusTot(const CDate& a, const CDate& b);
    // Intervalle entre la limite basse donnée par a et la limite haute donnée par b.
    static CDate Entre(const CDate& a, const CDate& b);

    void Fixer();
    void Estimer();

    // « jj/mm/aaaa », suivi de « (EST) » ou du libellé de la qualité.
    std::string Texte() const;
};

static_assert(std::is_trivially_copyable_v<CDate>);
