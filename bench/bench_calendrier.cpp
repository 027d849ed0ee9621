// Mesures du calendrier : décalage d'une date généalogique et lecture du jour civil.
//
// Les règles d'estimation des dates décalent des dates des millions de fois par
// chargement (âge au mariage, écart entre naissances, durée de vie…) : le
// décalage doit rester de l'arithmétique entière, sans allocation.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "records/CDate.h"

namespace {

constexpr std::size_t NB_CAS = 1024;  // puissance de deux : indice par masque

// Générateur congruentiel : des entrées variées mais identiques d'une exécution à l'autre.
std::uint32_t Suivant(std::uint32_t& etat)
{
    etat = etat * 1664525u + 1013904223u;
    return etat >> 8;
}

// Dates de 1650 à 1950, de toutes les qualités, dans la proportion d'un fichier
// réel : surtout des dates exactes, quelques « vers », « avant », « après », « entre ».
std::array<CDate, NB_CAS> DatesVariees()
{
    std::array<CDate, NB_CAS> dates;
    std::uint32_t etat = 42;
    for (CDate& d : dates) {
        const Instant t = InstantDe(1650 + Suivant(etat) % 300, 1 + Suivant(etat) % 12, 1 + Suivant(etat) % 28);
        const std::uint32_t tirage = Suivant(etat) % 100;
        if (tirage < 70) {
            d.m_Qualite = DATE_LE;
            d.m_Date = t;
        } else if (tirage < 80) {
            d.m_Qualite = DATE_ABT;
            d.m_Date = t;
        } else if (tirage < 87) {
            d.m_Qualite = DATE_BEF;
            d.m_DateMax = t;
        } else if (tirage < 94) {
            d.m_Qualite = DATE_AFT;
            d.m_DateMin = t;
        } else {
            d.m_Qualite = DATE_BET;
            d.m_DateMin = t;
            d.m_DateMax = DecalerInstant(t, 5, 0, 0);
        }
    }
    return dates;
}

struct CIntervalle {
    int annees, mois, jours;
};

// Intervalles des règles : années seules, mois, jours, et mélanges (fin de mois comprise).
std::array<CIntervalle, NB_CAS> IntervallesVaries()
{
    std::array<CIntervalle, NB_CAS> intervalles;
    std::uint32_t etat = 7;
    for (CIntervalle& i : intervalles) {
        i.annees = static_cast<int>(Suivant(etat) % 100) - 20;
        i.mois = static_cast<int>(Suivant(etat) % 24) - 6;
        i.jours = static_cast<int>(Suivant(etat) % 400) - 30;
    }
    return intervalles;
}

void BM_CDate_Ajouter(benchmark::State& etat)
{
    const auto dates = DatesVariees();
    const auto intervalles = IntervallesVaries();
    std::size_t i = 0;
    for (auto _ : etat) {
        const CIntervalle& e = intervalles[(i * 7) & (NB_CAS - 1)];
        CDate r = dates[i & (NB_CAS - 1)].Ajouter(e.annees, e.mois, e.jours);
        benchmark::DoNotOptimize(r);
        ++i;
    }
    etat.SetItemsProcessed(static_cast<std::int64_t>(etat.iterations()));
}
BENCHMARK(BM_CDate_Ajouter);

void BM_CDate_Retrancher(benchmark::State& etat)
{
    const auto dates = DatesVariees();
    const auto intervalles = IntervallesVaries();
    std::size_t i = 0;
    for (auto _ : etat) {
        const CIntervalle& e = intervalles[(i * 7) & (NB_CAS - 1)];
        CDate r = dates[i & (NB_CAS - 1)].Retrancher(e.annees, e.mois, e.jours);
        benchmark::DoNotOptimize(r);
        ++i;
    }
    etat.SetItemsProcessed(static_cast<std::int64_t>(etat.iterations()));
}
BENCHMARK(BM_CDate_Retrancher);

// Jour, mois et année d'un instant, comme l'affichage et les règles les relisent.
void BM_JourDe(benchmark::State& etat)
{
    std::array<Instant, NB_CAS> instants;
    std::uint32_t graine = 3;
    for (Instant& t : instants)
        t = InstantDe(1650, 1, 1) + static_cast<Instant>(Suivant(graine) % (300 * 366)) * MS_PAR_JOUR;
    std::size_t i = 0;
    for (auto _ : etat) {
        JourCivil c = JourDe(instants[i & (NB_CAS - 1)]);
        benchmark::DoNotOptimize(c);
        ++i;
    }
    etat.SetItemsProcessed(static_cast<std::int64_t>(etat.iterations()));
}
BENCHMARK(BM_JourDe);

// Aller et retour : jour civil -> instant -> jour civil.
void BM_InstantDe_JourDe(benchmark::State& etat)
{
    std::array<JourCivil, NB_CAS> jours;
    std::uint32_t graine = 5;
    for (JourCivil& j : jours)
        j = JourCivil{1650 + Suivant(graine) % 300, static_cast<int>(1 + Suivant(graine) % 12),
                      static_cast<int>(1 + Suivant(graine) % 28)};
    std::size_t i = 0;
    for (auto _ : etat) {
        const JourCivil& j = jours[i & (NB_CAS - 1)];
        JourCivil c = JourDe(InstantDe(j.annee, j.mois, j.jour));
        benchmark::DoNotOptimize(c);
        ++i;
    }
    etat.SetItemsProcessed(static_cast<std::int64_t>(etat.iterations()));
}
BENCHMARK(BM_InstantDe_JourDe);

}  // namespace
