/*
 * Drives playback along the session's sorted event index, with m_evenementCourant as the shared
 * cursor. DebuterLecture and PasDeLecture move it forward. The Aller functions place it from
 * slider dates, and the Avancer and Reculer functions step it. PreparerAffichage turns the event
 * at the cursor into date, place and caption texts, slider values and a mark on its person or
 * union.
 */
#include "app/logic/Lecture.h"

#include <algorithm>

#include "app/logic/CSessionKavrel.h"
#include "app/logic/DateAffichee.h"
#include "app/logic/DescriptionEvenement.h"

namespace {

bool PositionValide(const CSessionKavrel& session, int position)
{
    return position >= 0 && position < session.m_NbEvenements;
}

void EffacerMarques(CSessionKavrel& session)
{
    // Marks on both unions and individuals are cleared, since the next event may be of either
    // kind.
    for (int i = 0; i < session.m_NbUnions; ++i) session.m_unions[i].m_Marque = false;
    for (int i = 0; i < session.m_NbIndividus; ++i) session.m_individus[i].m_Marque = false;
}

}  // namespace

CCurseursDate CurseursDe(Instant t)
{
    const JourCivil c = JourDe(t);
    return {c.jour, c.mois, static_cast<int>(c.annee)};
}

Instant DateDesCurseurs(int jour, int mois, int annee)
{
    const int longueur = JoursDansMois(annee, mois);  // [28, 31]
    // The day is cut down to the month's length: 31/02/2020 becomes 29/02/2020.
    return InstantDe(annee, mois, jour > longueur ? longueur : jour);
}

CAffichageEvenement PreparerAffichage(CSessionKavrel& session)
{
    CAffichageEvenement affichage;
    const int i = session.m_evenementCourant;
    if (!PositionValide(session, i)) return affichage;

    const CEvenement& e = *session.m_ordreEvenements[i];
    session.m_dateCourante = e.m_Date.m_Date;
    // Un événement à venir n'est jamais montré : la lecture reste en arrière.
    if (session.m_dateCourante > session.horloge().Maintenant()) {
        // The cursor moves back one and nothing is shown. In DebuterLecture, the increment that
        // follows brings it back to 0.
        --session.m_evenementCourant;
        return affichage;
    }
    // Seuls les événements placés sur la ligne de temps sont montrés : ceux
    // qui n'ont pas de date, ou un décès laissé après aujourd'hui, non.
    if (e.m_Date.m_Qualite != DATE_LE) return affichage;

    EffacerMarques(session);
    affichage.afficher = true;
    affichage.date = TexteDateAffichee(e, session.m_datesEnFrancais, FormeDate::Longue);
    if (e.m_Lieu != nullptr) affichage.lieu = e.m_Lieu->Texte();
    // Events of a kind in this range get a caption. A union marks the couple, and the other kinds
    // mark the individual.
    if (e.m_Type >= EVT_NAISSANCE && e.m_Type <= EVT_SEPULTURE) {
        affichage.ecrireDescription = true;
        affichage.description = DescriptionEvenement(e);
        if (e.m_Type == EVT_UNION) {
            if (CUnion* u = e.Union()) u->m_Marque = true;
        } else if (CIndividu* p = e.Individu()) {
            p->m_Marque = true;
        }
    }
    affichage.curseurs = CurseursDe(session.m_dateCourante);
    affichage.numero = i;
    return affichage;
}

CAffichageEvenement DebuterLecture(CSessionKavrel& session)
{
    // Event 0 is shown, and the cursor is left on the next event for the timer's first step.
    session.m_evenementCourant = 0;
    const CAffichageEvenement affichage = PreparerAffichage(session);
    ++session.m_evenementCourant;
    return affichage;
}

CPasMinuteur PasDeLecture(CSessionKavrel& session)
{
    CPasMinuteur pas;
    // A cursor of -1 tells the timer to stop. A cursor past the end returns the default step.
    if (session.m_evenementCourant == -1) {
        pas.action = ActionMinuteur::Arreter;
        return pas;
    }
    if (!PositionValide(session, session.m_evenementCourant)) return pas;
    // The event's date is taken first and the cursor moved after, so it then points at the event
    // to play next.
    session.m_dateCourante = session.m_ordreEvenements[session.m_evenementCourant]->m_Date.m_Date;
    ++session.m_evenementCourant;
    pas.action = ActionMinuteur::Afficher;
    pas.curseurs = CurseursDe(session.m_dateCourante);
    return pas;
}

void AvancerPosition(CSessionKavrel& session)
{
    ++session.m_evenementCourant;
}

bool ReculerPosition(CSessionKavrel& session)
{
    // The cursor does not go below 0. False tells the caller that nothing moved.
    if (session.m_evenementCourant <= 0) return false;
    --session.m_evenementCourant;
    return true;
}

void AllerALaDate(CSessionKavrel& session, int jour, int mois, int annee)
{
    session.m_dateCourante = DateDesCurseurs(jour, mois, annee);
    session.m_evenementCourant = 0;
    // The cursor lands one before the first event, from index 1, dated on or after the chosen day.
    // With events in 1850, 1852 and 1860, choosing 1851 gives 0. When no event matches, the cursor
    // stays at 0.
    for (int i = 1; i < session.m_NbEvenements; ++i) {
        if (session.m_ordreEvenements[i]->m_Date.m_Date >= session.m_dateCourante) {
            session.m_evenementCourant = i - 1;
            return;
        }
    }
}

int SensDesCurseurs(const CCurseursDate& avant, const CCurseursDate& apres)
{
    // Months are clamped to 1..12 before comparing. The result is 1 when the sliders moved later,
    // -1 when earlier, and 0 when the date is unchanged.
    const Instant a = DateDesCurseurs(avant.jour, std::clamp(avant.mois, 1, 12), avant.annee);
    const Instant b = DateDesCurseurs(apres.jour, std::clamp(apres.mois, 1, 12), apres.annee);
    return b > a ? 1 : b < a ? -1 : 0;
}

void AllerALaDateDansLeSens(CSessionKavrel& session, int jour, int mois, int annee, int sens)
{
    AllerALaDate(session, jour, mois, annee);
    if (sens == 0) return;
    const Instant choisie = session.m_dateCourante;
    const Instant maintenant = session.horloge().Maintenant();
    // The scan is bounded by NB_EVENEMENTS_MAX, and an unallocated session gives no events at all.
    const int n = session.EstAllouee() ? std::clamp(session.m_NbEvenements, 0, NB_EVENEMENTS_MAX) : 0;
    // Les événements que les réglettes peuvent atteindre : datés au jour près
    // et passés (les autres sont rangés après eux, sans ordre).
    const auto atteignable = [&](int i) {
        const CEvenement* e = session.m_ordreEvenements[i];
        return e != nullptr && e->m_Date.m_Qualite == DATE_LE && e->m_Date.m_Date <= maintenant;
    };
    // Moving forward, the cursor goes to the first reachable event on or after the date. When
    // there is none, it goes to the last reachable event before the date.
    if (sens > 0) {
        int dernier = -1;
        for (int i = 0; i < n; ++i) {
            if (!atteignable(i)) continue;
            if (session.m_ordreEvenements[i]->m_Date.m_Date >= choisie) {
                session.m_evenementCourant = i;
                return;
            }
            dernier = i;
        }
        if (dernier >= 0) session.m_evenementCourant = dernier;
        return;
    }
    // Moving back, the cursor goes to the last reachable event on or before the date, or to 0 when
    // there is none.
    for (int i = n - 1; i >= 0; --i) {
        if (atteignable(i) && session.m_ordreEvenements[i]->m_Date.m_Date <= choisie) {
            session.m_evenementCourant = i;
            return;
        }
    }
    session.m_evenementCourant = 0;
}

