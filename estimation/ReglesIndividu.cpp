// Règles de date d'un individu : ce que disent ses familles, ses conjoints et
// ses enfants, l'encadrement et l'estimation de sa naissance et de son décès,
// puis leur fixation à un jour exact.
//
// Les écarts sont des âges : un parent a au moins 19 ans à chaque naissance et
// au plus 65 ans (un homme) ou 50 ans (toute autre personne) à la dernière ;
// une vie dure au plus 100 ans ; on a au moins 18 ans à la première union et à
// la première mort d'un conjoint ; la mort peut précéder de 7 mois au plus la
// naissance du dernier enfant, pour un homme comme pour une femme ; un enfant
// naît au plus tard neuf mois après la mort de son père et à la mort de sa mère.
#include "estimation/CompteursEstimation.h"
#include "estimation/DatesProches.h"
#include "records/CEvenement.h"
#include "records/CIndividu.h"
#include "records/CUnion.h"

using namespace DatesProches;

namespace {

const CDate& DateUnion(const CUnion* u)
{
    return DateDe(u->m_Evenement);
}

// Le plus tard qu'un enfant de l'union puisse naître : neuf mois après la mort
// du père (un enfant posthume), à la mort de la mère. Même pli que
// PremierDecesConjoints, le décès du père décalé de neuf mois.
CDate DerniereNaissancePossible(const CUnion& parents)
{
    CDate r;
    if (parents.m_Mari != nullptr) r = DateDeces(parents.m_Mari).Ajouter(0, 9, 0);
    if (parents.m_Femme != nullptr) r = CDate::PlusTot(r, DateDeces(parents.m_Femme));
    return r;
}

// L'autre partenaire de la famille : la femme quand l'individu en est le mari,
// le mari sinon. Le rôle dans la famille fait foi, et non le sexe déclaré : un
// sexe inconnu ou contraire au rôle ne fait pas de l'individu son propre conjoint.
const CIndividu* Conjoint(const CIndividu* individu, const CUnion* famille)
{
    return famille->m_Mari == individu ? famille->m_Femme : famille->m_Mari;
}

}  // namespace

// Requêtes sur les familles propres ; les entrées nulles sont sautées.

CDate CIndividu::PremiereUnion() const
{
    CDate r;
    for (int i = 0; i < m_NbFamilles; ++i)
        if (m_Familles[i] != nullptr) r = CDate::PlusTot(r, DateUnion(m_Familles[i]));
    return r;
}

CDate CIndividu::DerniereUnion() const
{
    CDate r;
    for (int i = 0; i < m_NbFamilles; ++i)
        if (m_Familles[i] != nullptr) r = CDate::PlusTard(r, DateUnion(m_Familles[i]));
    return r;
}

CDate CIndividu::PremiereNaissanceEnfant() const
{
    CDate r;
    for (int i = 0; i < m_NbFamilles; ++i)
        if (m_Familles[i] != nullptr) r = CDate::PlusTot(r, m_Familles[i]->PremiereNaissanceEnfant());
    return r;
}

CDate CIndividu::DerniereNaissanceEnfant() const
{
    CDate r;
    for (int i = 0; i < m_NbFamilles; ++i)
        if (m_Familles[i] != nullptr) r = CDate::PlusTard(r, m_Familles[i]->DerniereNaissanceEnfant());
    return r;
}

CDate CIndividu::PremierDecesEnfant() const
{
    CDate r;
    for (int i = 0; i < m_NbFamilles; ++i)
        if (m_Familles[i] != nullptr) r = CDate::PlusTot(r, m_Familles[i]->PremierDecesEnfant());
    return r;
}

CDate CIndividu::PremiereNaissanceConjoint() const
{
    CDate r;
    for (int i = 0; i < m_NbFamilles; ++i) {
        if (m_Familles[i] == nullptr) continue;
        const CIndividu* conjoint = Conjoint(this, m_Familles[i]);
        if (conjoint != nullptr) r = CDate::PlusTot(r, DateNaissance(conjoint));
    }
    return r;
}

CDate CIndividu::PremierDecesConjoint() const
{
    CDate r;
    for (int i = 0; i < m_NbFamilles; ++i) {
        if (m_Familles[i] == nullptr) continue;
        const CIndividu* conjoint = Conjoint(this, m_Familles[i]);
        if (conjoint != nullptr) r = CDate::PlusTot(r, DateDeces(conjoint));
    }
    return r;
}

void CIndividu::EncadrerNaissance(CCompteursEstimation& compteurs)
{
    if (m_Naissance == nullptr) return;
    const CDate& deces = DateDeces(this);
    Encadrer(
        m_Naissance->m_Date, compteurs.nbNaissancesModifiees, compteurs.nbDevenuesExactes,
        [&](CDate& L) {
            if (m_FamilleParents != nullptr) {
                // Né au moins un an après l'union des parents et 19 ans après leur naissance.
                L = CDate::PlusTard(L, DateUnion(m_FamilleParents).Ajouter(1, 0, 0));
                L = CDate::PlusTard(L, m_FamilleParents->DerniereNaissanceConjoints().Ajouter(19, 0, 0));
            }
            // Au plus 65 ans (un homme) ou 50 ans à la naissance du dernier enfant.
            L = CDate::PlusTard(L, DerniereNaissanceEnfant().Retrancher(m_Sexe == 0 ? 65 : 50, 0, 0));
            L = CDate::PlusTard(L, deces.Retrancher(100, 0, 0));
        },
        [&](CDate& U) {
            U = CDate::PlusTot(U, PremiereNaissanceEnfant().Retrancher(19, 0, 0));
            if (m_FamilleParents != nullptr) U = CDate::PlusTot(U, DerniereNaissancePossible(*m_FamilleParents));
            U = CDate::PlusTot(U, PremiereUnion().Retrancher(18, 0, 0));
            U = CDate::PlusTot(U, PremierDecesConjoint().Retrancher(18, 0, 0));
            U = CDate::PlusTot(U, PremierDecesEnfant().Retrancher(19, 0, 0));
            U = CDate::PlusTot(U, deces);
        });
}

void CIndividu::EncadrerDeces(CCompteursEstimation& compteurs)
{
    if (m_Deces == nullptr) return;
    const CDate& naissance = DateNaissance(this);
    Encadrer(
        m_Deces->m_Date, compteurs.nbDecesModifies, compteurs.nbDevenuesExactes,
        [&](CDate& L) {
            if (m_FamilleParents != nullptr)
                L = CDate::PlusTard(L, m_FamilleParents->DerniereNaissanceConjoints().Ajouter(19, 0, 0));
            L = CDate::PlusTard(L, naissance);
            L = CDate::PlusTard(L, DerniereNaissanceEnfant().Retrancher(0, 7, 0));
            L = CDate::PlusTard(L, DerniereUnion());
        },
        [&](CDate& U) {
            if (m_FamilleParents != nullptr)
                U = CDate::PlusTot(U, m_FamilleParents->PremierDecesConjoints().Ajouter(100, 0, 0));
            U = CDate::PlusTot(U, naissance.Ajouter(100, 0, 0));
            U = CDate::PlusTot(U, PremiereNaissanceEnfant().Ajouter(82, 0, 0));
            U = CDate::PlusTot(U, PremiereUnion().Ajouter(82, 0, 0));
        });
}

void CIndividu::EstimerNaissance()
{
    if (m_Naissance == nullptr) return;
    CDate& naissance = m_Naissance->m_Date;
    if (naissance.m_Qualite == DATE_LE) return;

    // Point d'ancrage : le premier candidat qui est un point, écart appliqué.
    CDate ancre = PremiereNaissanceConjoint();
    if (!EstUnPoint(ancre)) ancre = PremiereUnion();
    if (!EstUnPoint(ancre)) ancre = PremiereNaissanceEnfant().Retrancher(25, 0, 0);
    if (!EstUnPoint(ancre) && m_FamilleParents != nullptr)
        ancre = m_FamilleParents->DerniereNaissanceConjoints().Ajouter(35, 0, 0);
    if (!EstUnPoint(ancre)) ancre = DateDeces(this).Retrancher(65, 0, 0);
    if (!EstUnPoint(ancre)) return;

    // Estimer ramène l'ancre dans les bornes ; une naissance encore inconnue
    // reste inconnue (il faut au moins une borne).
    naissance.m_Date = ancre.m_Date;
    naissance.Estimer();
}

void CIndividu::EstimerDeces(Instant maintenant)
{
    if (m_Deces == nullptr) return;
    CDate& deces = m_Deces->m_Date;
    if (deces.m_Qualite == DATE_LE) return;

    // Né il y a plus de 100 ans : mort vers 65 ans.
    const CDate& naissance = DateNaissance(this);
    if (EstUnPoint(naissance) && naissance.m_Date <= DecalerInstant(maintenant, -100, 0, 0)) {
        deces.m_Date = DecalerInstant(naissance.m_Date, 65, 0, 0);
        deces.Estimer();
        return;
    }

    // Sinon, d'après la première union : 76 ans après une union des 75 dernières
    // années, 40 ans après une union plus ancienne.
    const CDate premiereUnion = PremiereUnion();
    if (!EstUnPoint(premiereUnion)) return;
    const bool recente = premiereUnion.m_Date > DecalerInstant(maintenant, -75, 0, 0);
    deces.m_Date = DecalerInstant(premiereUnion.m_Date, recente ? 76 : 40, 0, 0);
    deces.Estimer();
}

void CIndividu::FixerNaissance()
{
    if (m_Naissance != nullptr) m_Naissance->m_Date.Fixer();
}

void CIndividu::FixerUnions()
{
    for (int i = 0; i < m_NbFamilles; ++i) {
        if (m_Familles[i] == nullptr || m_Familles[i]->m_Evenement == nullptr) continue;
        m_Familles[i]->m_Evenement->m_Date.Fixer();
    }
}

void CIndividu::FixerDeces()
{
    if (m_Deces != nullptr) m_Deces->m_Date.Fixer();
}
