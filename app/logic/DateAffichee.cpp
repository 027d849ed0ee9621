/*
 * Returns the French text of the event's date, or the stored date text.
 */
#include "app/logic/DateAffichee.h"

#include "records/CEvenement.h"

std::string TexteDateAffichee(const CEvenement& e, bool enFrancais, FormeDate forme)
{
    return enFrancais ? TexteDateFrancais(e.m_Date, e.m_DateEcrite, forme) : e.m_Date.Texte();
}
