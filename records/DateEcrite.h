#pragma once
// La date d'un événement telle que le fichier l'écrit : sa qualité (exacte,
// vers, avant, après, entre) et, pour chaque instant lu, ce qu'il nomme
// vraiment — un jour, un mois ou une année seule. L'estimation ne touche
// jamais cette copie : elle garde la précision que le généalogiste a donnée.
#include <cstdint>

#include "records/Calendrier.h"

// Ce que nomme un instant lu : un jour précis, un mois ou une année entière
// (l'instant est alors le premier jour du mois ou de l'année).
enum class Precision : std::uint8_t { Jour, Mois, Annee };

// Les instants lus sont des minuits : ils sont gardés en jours depuis le
// 1er janvier 1970, pour que chaque événement n'en soit que peu alourdi.
struct CDateEcrite {
    // Exacte et « vers » : la date ; « après » et « entre » : la borne basse.
    std::int32_t jourDebut = JOUR_INCONNU;
    // « Avant » et « entre » : la borne haute.
    std::int32_t jourFin = JOUR_INCONNU;
    std::int8_t qualite = 0;  // DATE_INCONNUE … DATE_BET (records/CDate.h)
    Precision precisionDebut = Precision::Jour;
    Precision precisionFin = Precision::Jour;
    // Le fichier donnait une phrase que le lecteur n'a pas su lire (la date
    // est alors inconnue) ; faux quand il n'en donnait aucune.
    bool illisible = false;

    // Le jour d'une date absente (1er janvier de l'an 0).
    static constexpr std::int32_t JOUR_INCONNU = static_cast<std::int32_t>(JoursDepuisCivil(0, 1, 1));
    static std::int32_t JourDe(Instant t) { return static_cast<std::int32_t>(DiviserVersLeBas(t, MS_PAR_JOUR)); }
    Instant Debut() const { return jourDebut * MS_PAR_JOUR; }
    Instant Fin() const { return jourFin * MS_PAR_JOUR; }
};

// Minuit du dernier jour de la période que nomme l'instant : le jour même,
// le dernier jour de son mois ou le 31 décembre de son année.
Instant DernierJourDe(Instant debut, Precision precision);
