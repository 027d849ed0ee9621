#pragma once
// La date d'un événement telle que la fenêtre, la carte, la recherche et le
// film l'écrivent : en français avec la précision du fichier quand la langue
// de l'utilisateur est le français, sinon sous sa forme d'origine
// (« 12/03/1850 », « 01/01/1852 ABT », « 22/10/1781(EST) »).
#include <string>

#include "records/TexteDateFrancais.h"

class CEvenement;

std::string TexteDateAffichee(const CEvenement& evenement, bool enFrancais, FormeDate forme);
