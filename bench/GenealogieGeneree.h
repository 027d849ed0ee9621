#pragma once
// Une généalogie lue d'un fichier GEDCOM produit par tools/generer_gedcom.py,
// pour les mesures : le fichier est écrit une fois dans le dossier temporaire
// du système (kavrel-bench/), puis relu par le lecteur GEDCOM dans des tables
// neuves, comme au chargement.
#include <string>

struct CGenealogie;

// Produit (si besoin) le fichier « nom » avec les arguments du générateur, le
// lit dans « genealogie » et rend vrai ; faux si le fichier n'a pas pu être
// produit ou lu (Python 3 absent, par exemple).
bool LireGenealogieGeneree(const std::string& nom, const std::string& arguments, CGenealogie& genealogie);
