#pragma once
// Régions françaises (actuelles et de 1982 à 2015), anciennes provinces et
// anciens noms de départements, en français et dans d'autres langues (anglais,
// allemand, italien, espagnol, néerlandais, breton, basque, occitan) : les
// départements que chacun désigne.
#include <span>
#include <string>

// Les départements d'une région ou d'une province donnée par sa clé (voir
// Cle) ; vide quand la clé n'en nomme aucune. « BRETAGNE », « PICARDY »,
// « PROVENCEALPESCOTEDAZUR »…
std::span<const int> DepartementsDeRegion(const std::string& cle);

// Les départements d'un ancien nom de département ou de son nom dans une autre
// langue (« SEINEINFERIEURE » : 76 ; « SEINEETOISE » : 78, 91 et 95 ;
// « PENNARBED » : 29) ; vide quand la clé n'en nomme aucun.
std::span<const int> DepartementsDAncienNom(const std::string& cle);
