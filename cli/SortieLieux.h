#pragma once
// Sortie --lieux de kavrel-analyse : chaque lieu distinct et comment la
// résolution l'a situé, pour que l'utilisateur voie et vérifie chaque décision.
#include <string>

class CLieu;

// Le mot qui dit comment un lieu a été situé : « code », « nom », « code
// postal », « nom+département », « étranger » ou « inconnu » (Windows-1252).
const char* LibelleMethode(int methode);

// Une ligne par lieu, dans l'ordre de la table : texte du lieu, code INSEE de
// sa commune sur cinq chiffres, nom de la commune, méthode ; séparés par une
// tabulation. Un lieu étranger ou inconnu n'a ni code ni commune. Windows-1252.
std::string TexteLieux(const CLieu* lieux, int nbLieux);
