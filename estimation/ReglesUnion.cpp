// Règles de date d'une union : ce que disent les dates des conjoints et des
// enfants, l'encadrement de la date d'union et son estimation.
//
// Les écarts sont des âges : au moins 18 ans au mariage, le mariage au moins un
// an avant le premier enfant, au plus 82 ans avant la mort d'un conjoint, etc.
#include "estimation/CompteursEstimation.h"
#include "estimation/DatesProches.h"
#include "records/CEvenement.h"
#include "records/CIndividu.h"
#include "records/CUnion.h"

using namespace DatesProches;

CDate CUnion::PremiereNaissanceEnfant() const
{
    CDate r;
    for (int i = 0; i < m_NbEnfants; ++i)
        if (m_Enfants[i] != nullptr) r = CDate::PlusTot(r, DateNaissance(m_Enfants[i]));
    return r;
}

CDate CUnion::DerniereNaissanceEnfant() const
{
    CDate r;
    for (int i = 0; i < m_NbEnfants; ++i)
        if (m_Enfants[i] != nullptr) r = CDate::PlusTard(r, DateNaissance(m_Enfants[i]));
    return r;
}

CDate CUnion::PremierDecesEnfant() const
{
    CDate r;
    for (int i = 0; i < m_NbEnfants; ++i)
        if (m_Enfants[i] != nullptr) r = CDate::PlusTot(r, DateDeces(m_Enfants[i]));
    return r;
}

CDate CUnion::DerniereNaissanceConjoints() const
{
    CDate r;
    if (m_Mari != nullptr) r = DateNaissance(m_Mari);
    if (m_Femme != nullptr) r = CDate::PlusTard(r, DateNaissance(m_Femme));
    return r;
}

CDate CUnion::PremierDecesConjoints() const
{
    CDate r;
    if (m_Mari != nullptr) r = DateDeces(m_Mari);
    if (m_Femme != nullptr) r = CDate::PlusTot(r, DateDeces(m_Femme));
    return r;
}

namespace {

// Contributions d'un conjoint à la borne basse de la date d'union : majeur
// (18 ans), ses parents nés au moins 36 ans plus tôt, et au plus 82 ans avant
// sa mort.
void BorneBasseConjoint(CDate& L, const CIndividu& conjoint)
{
    L = CDate::PlusTard(L, DateNaissance(&conjoint).Ajouter(18, 0, 0));
    if (conjoint.m_FamilleParents != nullptr)
        L = CDate::PlusTard(L, conjoint.m_FamilleParents->DerniereNaissanceConjoints().Ajouter(36, 0, 0));
    L = CDate::PlusTard(L, DateDeces(&conjoint).Retrancher(82, 0, 0));
}

}  // namespace

void CUnion::EncadrerDate(CCompteursEstimation& compteurs)
{
    if (m_Evenement == nullptr) return;
    // Bornes contradictoires : Entre force le milieu, exact, estimé et incohérent.
    Encadrer(
        m_Evenement->m_Date, compteurs.nbUnionsModifiees, compteurs.nbDevenuesExactes,
        [this](CDate& L) {
            if (m_Femme != nullptr) BorneBasseConjoint(L, *m_Femme);
            if (m_Mari != nullptr) BorneBasseConjoint(L, *m_Mari);
        },
        [this](CDate& U) {
            if (m_Femme != nullptr) U = CDate::PlusTot(U, DateDeces(m_Femme));
            if (m_Mari != nullptr) U = CDate::PlusTot(U, DateDeces(m_Mari));
            U = CDate::PlusTot(U, PremiereNaissanceEnfant().Retrancher(1, 0, 0));
            U = CDate::PlusTot(U, PremierDecesEnfant());
        });
}

void CUnion::EstimerDate()
{
    if (m_Evenement == nullptr) return;
    CDate& date = m_Evenement->m_Date;
    if (date.m_Qualite == DATE_LE) return;

    // Point d'ancrage : le premier candidat qui est un point, écart appliqué.
    CDate ancre = DerniereNaissanceConjoints().Ajouter(25, 0, 0);
    if (!EstUnPoint(ancre) && m_Mari != nullptr) ancre = DateNaissance(m_Mari).Ajouter(25, 0, 0);
    if (!EstUnPoint(ancre) && m_Femme != nullptr) ancre = DateNaissance(m_Femme).Ajouter(25, 0, 0);
    if (!EstUnPoint(ancre)) ancre = PremiereNaissanceEnfant().Retrancher(1, 0, 0);
    if (!EstUnPoint(ancre) && m_Mari != nullptr) ancre = DateDeces(m_Mari).Retrancher(40, 0, 0);
    if (!EstUnPoint(ancre) && m_Femme != nullptr) ancre = DateDeces(m_Femme).Retrancher(40, 0, 0);
    if (!EstUnPoint(ancre)) return;

    // Estimer ramène l'ancre dans les bornes de la date ; une date encore
    // inconnue garde l'ancre dans sa case mais reste inconnue.
    date.m_Date = ancre.m_Date;
    date.Estimer();
}
