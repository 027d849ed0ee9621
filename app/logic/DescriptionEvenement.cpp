#include "app/logic/DescriptionEvenement.h"

#include "records/CEvenement.h"
#include "records/CIndividu.h"
#include "records/CUnion.h"

namespace {

std::string PrenomsNom(const CIndividu& individu)
{
    return individu.m_Prenoms + " " + individu.m_Nom;
}

}  // namespace

std::string DescriptionEvenement(const CEvenement& evenement)
{
    if (evenement.m_Type == EVT_UNION) {
        const CUnion* u = evenement.Union();
        if (u == nullptr) return {};
        return "Union de " + (u->m_Mari ? PrenomsNom(*u->m_Mari) : std::string("INCONNU")) + " et " +
               (u->m_Femme ? PrenomsNom(*u->m_Femme) : std::string("INCONNUE"));
    }
    const CIndividu* p = evenement.Individu();
    if (p == nullptr) return {};
    switch (evenement.m_Type) {
    case EVT_NAISSANCE:
        return "Naissance de " + PrenomsNom(*p);
    case EVT_BAPTEME:
        return "Bapt\xEAme de " + PrenomsNom(*p);
    case EVT_DECES:
        return "D\xE9" "c\xE8s de " + PrenomsNom(*p);
    case EVT_SEPULTURE:
        return "Enterrement de " + PrenomsNom(*p);
    default:
        return {};
    }
}
