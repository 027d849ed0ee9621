#pragma once
// Généalogies plus grandes construites en code : une lignée listée dans un sens
// ou dans l'autre, et des familles pseudo-aléatoires, pour comparer les passes
// d'estimation à de simples balayages complets.
#include <memory>

#include "support/GenealogieDeTest.h"

// Une lignée de « generations » couples : le fils de chaque génération épouse
// une femme sans parents et a un seul fils. Seule la naissance du dernier
// descendant a une date (naissanceDernier) et un lieu (le premier de la table).
// Les ancêtres d'abord dans les tables, ou les descendants d'abord.
std::unique_ptr<CGenealogieDeTest> Lignee(int generations, bool descendantsDAbord, const CDate& naissanceDernier);

// Environ nbFamilles familles sur plusieurs générations depuis 1650 : dates
// clairsemées de toutes les qualités, un lieu parmi huit pour un événement sur
// « unLieuSur », quelques
// enfants liés d'un seul côté (CHIL sans FAMC ou l'inverse), remariages, et
// l'ordre des tables mélangé. Même graine, même généalogie.
std::unique_ptr<CGenealogieDeTest> GenealogieAleatoire(unsigned graine, int nbFamilles, int unLieuSur = 3);
