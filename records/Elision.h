#pragma once
// L'élision de « de » devant une voyelle : « Naissance d'Anne », « Union
// d'Inconnu et Inconnue », mais « de Jean », « de Yann », « de Hélène ».
// Prudente : la voyelle écrite (accentuée ou non, majuscule ou minuscule, et
// les ligatures æ, œ) élide ; un y ne le fait que devant une consonne
// (« d'Yves », « de Yolande ») ; le h ne le fait jamais, faute de savoir
// s'il est muet.
#include <string>
#include <string_view>

// Vrai quand « de » s'élide devant ce mot, écrit en Windows-1252.
bool EliderDevant(std::string_view mot);

// Ajoute à sortie « de » puis le mot : « d'Anne » quand elision est vrai et
// que le mot l'appelle, sinon « de Anne ».
void AjouterDe(std::string& sortie, std::string_view mot, bool elision);
