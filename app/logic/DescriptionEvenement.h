#pragma once
// La description d'un événement que le lecteur écrit sous la carte :
// « Naissance de Pierre MARTIN », « Union de … et … », etc.
#include <string>

class CEvenement;

// En Windows-1252 ; vide pour une nature inconnue.
std::string DescriptionEvenement(const CEvenement& evenement);
