// Lieux probables d'une union, d'une naissance et d'un décès, empruntés aux
// événements des proches : conjoints, parents, frères et sœurs, enfants.
#include "records/CEvenement.h"
#include "records/CIndividu.h"
#include "records/CUnion.h"

namespace {

CLieu* LieuDe(const CEvenement* evenement)
{
    return evenement == nullptr ? nullptr : evenement->m_Lieu;
}

CLieu* LieuNaissanceDe(const CIndividu* individu)
{
    return individu == nullptr ? nullptr : LieuDe(individu->m_Naissance);
}

CLieu* LieuEvenementUnion(const CUnion* u)
{
    return u == nullptr ? nullptr : LieuDe(u->m_Evenement);
}

// Nombres bornés aux capacités des tableaux, quoi que portent les compteurs.
int NbEnfants(const CUnion& u)
{
    return u.m_NbEnfants < 0 ? 0 : (u.m_NbEnfants > NB_ENFANTS_MAX ? NB_ENFANTS_MAX : u.m_NbEnfants);
}

int NbFamilles(const CIndividu& i)
{
    return i.m_NbFamilles < 0 ? 0 : (i.m_NbFamilles > NB_FAMILLES_MAX ? NB_FAMILLES_MAX : i.m_NbFamilles);
}

// Le premier lieu de naissance connu parmi les enfants de l'union.
CLieu* LieuNaissanceEnfants(const CUnion* u)
{
    if (u == nullptr) return nullptr;
    for (int e = 0; e < NbEnfants(*u); ++e)
        if (CLieu* lieu = LieuNaissanceDe(u->m_Enfants[e])) return lieu;
    return nullptr;
}

// Pour chaque union propre, dans l'ordre : son lieu, puis ceux des naissances
// de ses enfants.
CLieu* LieuFamillesPropres(const CIndividu& individu)
{
    for (int f = 0; f < NbFamilles(individu); ++f) {
        const CUnion* u = individu.m_Familles[f];
        if (CLieu* lieu = LieuEvenementUnion(u)) return lieu;
        if (CLieu* lieu = LieuNaissanceEnfants(u)) return lieu;
    }
    return nullptr;
}

// Les lieux des unions propres des enfants dont le sexe n'est pas « sexeExclu ».
CLieu* LieuUnionsEnfants(const CUnion& u, int sexeExclu)
{
    for (int e = 0; e < NbEnfants(u); ++e) {
        const CIndividu* enfant = u.m_Enfants[e];
        if (enfant == nullptr || enfant->m_Sexe == sexeExclu) continue;
        for (int f = 0; f < NbFamilles(*enfant); ++f)
            if (CLieu* lieu = LieuEvenementUnion(enfant->m_Familles[f])) return lieu;
    }
    return nullptr;
}

}  // namespace

// Naissance de l'épouse, puis du mari, puis des enfants ; à défaut, unions des
// filles (enfants non notés hommes), puis des fils (enfants non notés femmes).
CLieu* CUnion::LieuUnionProbable() const
{
    if (CLieu* lieu = LieuNaissanceDe(m_Femme)) return lieu;
    if (CLieu* lieu = LieuNaissanceDe(m_Mari)) return lieu;
    if (CLieu* lieu = LieuNaissanceEnfants(this)) return lieu;
    if (CLieu* lieu = LieuUnionsEnfants(*this, 0)) return lieu;
    return LieuUnionsEnfants(*this, 1);
}

// Union des parents, puis naissances de la fratrie (l'individu compris), puis
// familles propres, puis lieu du décès.
CLieu* CIndividu::LieuNaissanceProbable() const
{
    if (CLieu* lieu = LieuEvenementUnion(m_FamilleParents)) return lieu;
    if (CLieu* lieu = LieuNaissanceEnfants(m_FamilleParents)) return lieu;
    if (CLieu* lieu = LieuFamillesPropres(*this)) return lieu;
    return LieuDe(m_Deces);
}

// Familles propres, puis lieu de naissance, puis union des parents, puis
// naissances de la fratrie.
CLieu* CIndividu::LieuDecesProbable() const
{
    if (CLieu* lieu = LieuFamillesPropres(*this)) return lieu;
    if (CLieu* lieu = LieuDe(m_Naissance)) return lieu;
    if (CLieu* lieu = LieuEvenementUnion(m_FamilleParents)) return lieu;
    return LieuNaissanceEnfants(m_FamilleParents);
}
