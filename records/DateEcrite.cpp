/*
 * Moves forward one month or one year, then back one day: 1850-02-01 by month gives 1850-02-28.
 */
#include "records/DateEcrite.h"

Instant DernierJourDe(Instant debut, Precision precision)
{
    switch (precision) {
    case Precision::Mois:
        return DecalerInstant(debut, 0, 1, -1);
    case Precision::Annee:
        return DecalerInstant(debut, 1, 0, -1);
    default:
        return debut;
    }
}
