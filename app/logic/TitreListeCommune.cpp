/*
 * Builds a commune list title from the commune's text, " au ", then the date: either as
 * TexteJourFrancais writes it, or as day/month/year digits.
 */
#include "app/logic/TitreListeCommune.h"

#include <cstdio>

#include "app/logic/Carte.h"
#include "records/TexteDateFrancais.h"

std::string TitreListeCommune(const CCommune& commune, Instant date, bool enFrancais)
{
    std::string titre = TexteCommune(commune) + " au ";
    if (enFrancais) return titre + TexteJourFrancais(date);
    const JourCivil jour = JourDe(date);
    char chiffres[32];
    // Day and month are padded to two digits, for example 5 March 1802 gives "05/03/1802"; the
    // year is widened to long long to match %lld.
    std::snprintf(chiffres, sizeof chiffres, "%02d/%02d/%lld", jour.jour, jour.mois,
                  static_cast<long long>(jour.annee));
    return titre + chiffres;
}
