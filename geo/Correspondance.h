#pragma once
// Outils communs à la mise en correspondance des lieux et à l'analyse de leur
// syntaxe : lecture des codes numériques et des parties d'un lieu.
#include <string>

class CCommune;
class CFichierVilles;
class CLieu;

// Vrai quand tout le texte est un entier décimal : blancs initiaux et signe
// facultatifs, au moins un chiffre, rien après les chiffres, sans dépassement
// d'un int. La valeur lue va dans « valeur ».
bool ConvertirEntierComplet(const std::string& texte, int& valeur);

// Le texte privé de ses blancs ASCII aux deux bouts, puis coupé avant sa
// première espace : le « premier mot » d'une partie de code.
std::string PremierMot(const std::string& texte);

// La partie « indice » du lieu, ou nul quand l'indice n'est pas celui d'une
// des dix parties (−1 ou une valeur hors 0..9 posée à la main).
const std::string* PartieLieu(const CLieu& lieu, int indice);

// La commune du répertoire d'une ligne de la liste alphabétique trouvée pour le
// texte brut d'une partie ; l'arrondissement de Paris, Lyon ou Marseille que ce
// texte désigne quand le répertoire le contient.
CCommune* CommuneDeLigne(const CCommune& ligne, const std::string& brut, const CFichierVilles& villes);
