#pragma once
// La description d'un événement que le lecteur écrit sous la carte :
// « Naissance de Pierre MARTIN », « Naissance d'Anne LE BIHAN », « Union
// d'Yves LE BIHAN et Marie KERGOAT », etc.
#include <string>

class CEvenement;
class CIndividu;

// En Windows-1252 ; vide pour une nature inconnue.
std::string DescriptionEvenement(const CEvenement& evenement);

// « de » suivi du texte, élidé en « d' » devant une voyelle (accentuée ou
// non, majuscule ou minuscule), devant un y suivi d'une consonne (Yves) et
// devant un h muet (un h suivi d'une voyelle, sauf les prénoms à h aspiré
// de la table). Texte en Windows-1252.
std::string De(const std::string& texte);

// « Prénoms Nom » : les suites d'espaces ramenées à une seule, sans espace au
// début ni à la fin (un NAME qui laisse un espace avant la barre du nom de
// famille ne donne pas deux espaces).
std::string PrenomsNom(const CIndividu& individu);
