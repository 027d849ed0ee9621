#pragma once
// Le texte libre que les généalogistes écrivent autour du nom d'une commune :
// « près de », « Near », « killed at », « Église de », « … Abbey »…
#include <string>

// Le texte privé de ses mots libres de tête et de queue, répétés au besoin
// (« Near Église de Plouguerneau » donne « Plouguerneau »). Comparaison sans
// casse ni accent, sur des mots entiers.
std::string SansTexteLibre(const std::string& texte);

// Vrai quand le texte commence par « près de », « Near », « Nr » suivis d'un
// nom : le lieu est près de cette commune, pas en elle.
bool CommenceParVoisinage(const std::string& texte);
