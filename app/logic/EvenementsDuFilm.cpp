/*
 * Scans the session's sorted event index and keeps the positions of dated, past events within the
 * optional date bounds, in index order. An unallocated session yields an empty list.
 */
#include "app/logic/EvenementsDuFilm.h"

#include "app/logic/CSessionKavrel.h"

std::vector<int> EvenementsDuFilm(const CSessionKavrel& session, std::optional<Instant> du, std::optional<Instant> au)
{
    std::vector<int> positions;
    if (!session.EstAllouee()) return positions;
    const Instant maintenant = session.horloge().Maintenant();
    for (int i = 0; i < session.m_NbEvenements; ++i) {
        const CEvenement& e = *session.m_ordreEvenements[i];
        if (e.m_Date.m_Qualite != DATE_LE) continue;
        const Instant t = e.m_Date.m_Date;
        // « maintenant » is read once, so every event is compared with the same instant.
        if (t > maintenant) continue;
        if (du && t < *du) continue;
        // « au » est le dernier jour compris : jusqu'à sa fin.
        if (au && t >= *au + MS_PAR_JOUR) continue;
        positions.push_back(i);
    }
    return positions;
}
