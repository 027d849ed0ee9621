#pragma once
// Le nom d'une personne tel qu'on l'écrit : « Prénoms Nom », les suites
// d'espaces réduites à une (un NAME GEDCOM sans GIVN ni SURN laisse
// « Philippe » suivi de l'espace d'avant « /DE NOAILLES/ »), sans espace au
// début ni à la fin. Étiquettes de la carte, bandeau du film, descriptions
// et rapports l'écrivent de la même façon.
#include <string>

#include "records/CIndividu.h"

// Ajoute texte à sortie, chaque suite d'espaces réduite à une, sans espace
// en tête quand sortie est vide ou finit déjà par une espace, et sans espace
// à la fin. Sans allocation quand sortie a la place.
void AjouterNomPropre(std::string& sortie, const std::string& texte);

// Ajoute « Prénoms Nom » à sortie (une seule espace entre eux, aucune si
// l'un des deux manque).
void AjouterPrenomsNom(std::string& sortie, const CIndividu& individu);
