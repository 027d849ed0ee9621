#pragma once
// Calendrier grégorien proleptique sur une ligne de temps uniforme.
//
// Un instant est un nombre signé de millisecondes depuis le 1er janvier 1970
// à 0 h ; chaque jour dure exactement 86 400 000 ms (pas de fuseau horaire,
// pas d'heure d'été). Les conversions jour/mois/année sont de l'arithmétique
// entière (algorithmes « days from civil »), sans fonction de fuseau de la
// bibliothèque C : les règles d'estimation les appellent des millions de fois.
#include <cstdint>

using Instant = std::int64_t;

constexpr Instant MS_PAR_JOUR = 86400000;

// Nombre de jours depuis le 1er janvier 1970 du jour civil (a, m, j).
// Préconditions : m dans [1, 12], j dans [1, 31] ; aucune vérification.
constexpr std::int64_t JoursDepuisCivil(std::int64_t a, int m, int j)
{
    a -= m <= 2;
    const std::int64_t ere = (a >= 0 ? a : a - 399) / 400;
    const std::int64_t aDeLEre = a - ere * 400;                              // [0, 399]
    const std::int64_t jDeLAn = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + j - 1;  // [0, 365]
    const std::int64_t jDeLEre = aDeLEre * 365 + aDeLEre / 4 - aDeLEre / 100 + jDeLAn;  // [0, 146096]
    return ere * 146097 + jDeLEre - 719468;
}

// Nombre de jours depuis le 1er janvier 1970 (grégorien) du jour (a, m, j) du
// calendrier julien, où toute année divisible par 4 est bissextile : le même
// décompte des jours sert aux deux calendriers. Préconditions : a ≥ 1,
// m dans [1, 12], j dans [1, 31].
constexpr std::int64_t JoursDepuisJulien(std::int64_t a, int m, int j)
{
    // Numéro du jour julien (jours depuis le 1er janvier 4713 av. J.-C., julien).
    const std::int64_t avantMars = m <= 2 ? 1 : 0;
    const std::int64_t y = a + 4800 - avantMars;
    const std::int64_t mm = m + 12 * avantMars - 3;
    const std::int64_t numeroJulien = j + (153 * mm + 2) / 5 + 365 * y + y / 4 - 32083;
    return numeroJulien - 2440588;  // le 1er janvier 1970 est le jour julien 2 440 588
}

struct JourCivil {
    std::int64_t annee;
    int mois;  // 1..12
    int jour;  // 1..31
};

// Jour civil du jour numéro z depuis le 1er janvier 1970.
constexpr JourCivil CivilDepuisJours(std::int64_t z)
{
    z += 719468;
    const std::int64_t ere = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t jDeLEre = z - ere * 146097;                                            // [0, 146096]
    const std::int64_t aDeLEre = (jDeLEre - jDeLEre / 1460 + jDeLEre / 36524 - jDeLEre / 146096) / 365;  // [0, 399]
    const std::int64_t jDeLAn = jDeLEre - (365 * aDeLEre + aDeLEre / 4 - aDeLEre / 100);      // [0, 365]
    const std::int64_t mp = (5 * jDeLAn + 2) / 153;                                           // [0, 11]
    const int j = static_cast<int>(jDeLAn - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return JourCivil{aDeLEre + ere * 400 + (m <= 2), m, j};
}

constexpr bool EstBissextile(std::int64_t a)
{
    return (a % 4 == 0 && a % 100 != 0) || a % 400 == 0;
}

constexpr int JoursDansMois(std::int64_t a, int m)
{
    constexpr int longueurs[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return (m == 2 && EstBissextile(a)) ? 29 : longueurs[m - 1];
}

// Le jour existe-t-il dans ce mois (jour 0, 31 avril, 29 février d'une année commune) ?
constexpr bool JourValide(std::int64_t a, int m, int j)
{
    return m >= 1 && m <= 12 && j >= 1 && j <= JoursDansMois(a, m);
}

// Le jour existe-t-il dans ce mois du calendrier julien (29 février de toute
// année divisible par 4) ?
constexpr bool JourValideJulien(std::int64_t a, int m, int j)
{
    if (m < 1 || m > 12 || j < 1) return false;
    const int longueur = (m == 2 && a % 4 == 0) ? 29 : JoursDansMois(1, m);  // l'an 1 est commun
    return j <= longueur;
}

// Division entière arrondie vers moins l'infini.
constexpr std::int64_t DiviserVersLeBas(std::int64_t a, std::int64_t b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Minuit au début du jour (a, m, j).
constexpr Instant InstantDe(std::int64_t a, int m, int j)
{
    return JoursDepuisCivil(a, m, j) * MS_PAR_JOUR;
}

// Le jour civil qui contient l'instant (l'heure est ignorée).
constexpr JourCivil JourDe(Instant t)
{
    return CivilDepuisJours(DiviserVersLeBas(t, MS_PAR_JOUR));
}

// Décale un instant d'un intervalle calendaire : années et mois d'abord (le jour
// est ramené au dernier jour du mois s'il le dépasse, l'heure est gardée), puis
// les jours.
constexpr Instant DecalerInstant(Instant t, int annees, int mois, int jours)
{
    const std::int64_t jourNumero = DiviserVersLeBas(t, MS_PAR_JOUR);
    const Instant heure = t - jourNumero * MS_PAR_JOUR;
    const JourCivil c = CivilDepuisJours(jourNumero);
    const std::int64_t moisTotal = c.annee * 12 + (c.mois - 1) + annees * std::int64_t{12} + mois;
    const std::int64_t a = DiviserVersLeBas(moisTotal, 12);
    const int m = static_cast<int>(moisTotal - a * 12) + 1;
    const int longueur = JoursDansMois(a, m);
    const int j = c.jour > longueur ? longueur : c.jour;
    return (JoursDepuisCivil(a, m, j) + jours) * MS_PAR_JOUR + heure;
}

// 1er janvier de l'an 0 : marque d'une date absente.
constexpr Instant INSTANT_INCONNU = InstantDe(0, 1, 1);

static_assert(JoursDepuisCivil(1970, 1, 1) == 0);
static_assert(JoursDepuisCivil(1969, 12, 31) == -1);
static_assert(JoursDepuisCivil(2015, 8, 9) == 16656);
static_assert(JoursDepuisJulien(1700, 1, 1) == JoursDepuisCivil(1700, 1, 11));
static_assert(JoursDepuisJulien(1700, 2, 18) == JoursDepuisCivil(1700, 2, 28));
static_assert(JoursDepuisJulien(1582, 10, 4) + 1 == JoursDepuisCivil(1582, 10, 15));
static_assert(DecalerInstant(InstantDe(1850, 1, 31), 0, 1, 0) == InstantDe(1850, 2, 28));
