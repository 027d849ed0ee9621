#pragma once
// Recherche du dossier qui contient les fichiers du répertoire géographique.
#include <string>

// Ordre de recherche, en Windows-1252, pour l'aide des programmes et leur page
// de manuel : le premier dossier qui contient CommunesParInsee.csv sert pour
// tous les fichiers.
inline constexpr const char* TEXTE_RECHERCHE_DONNEES =
    "Donn\xE9" "es : les fichiers du r\xE9pertoire g\xE9ographique (CommunesParInsee.csv,\n"
    "CommunesParAlpha.csv, Departements.csv, CodesPostaux.csv, AnciensCodes.csv,\n"
    "kml/, Terres.csv, cross.png)\n"
    "sont pris dans le premier de ces dossiers qui contient CommunesParInsee.csv :\n"
    "  1. le dossier de travail ;\n"
    "  2. ../share/kavrel \xE0 c\xF4t\xE9 du programme, dont le chemin est lu dans\n"
    "     /proc/self/exe (liens symboliques r\xE9solus) ;\n"
    "  3. le dossier d'installation choisi \xE0 la construction (PREFIX/share/kavrel) ;\n"
    "  4. le dossier data/ des sources qui ont servi \xE0 la construction.\n";

// Chemin de l'exécutable en cours, liens symboliques résolus (/proc/self/exe) ;
// vide si le système ne le donne pas.
std::string CheminExecutable();

// Dossier des données pour un programme dont le chemin réel est donné : le
// dossier de travail, puis ../share/kavrel à côté du programme, puis le dossier
// d'installation et data/ des sources connus à la construction ; le premier qui
// contient CommunesParInsee.csv. Vide si aucun.
std::string TrouverDossierDonnees(const std::string& cheminProgramme);

// Le même, pour l'exécutable en cours.
std::string TrouverDossierDonnees();
