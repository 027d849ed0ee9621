#pragma once
// La forme courte d'un chemin de fichier pour les menus et l'accueil : le
// dossier personnel abrégé en « ~ », puis, si c'est encore trop long, les
// dossiers du milieu remplacés par une ellipse. La même forme quel que soit
// le dossier du dernier fichier ouvert : un fichier récent se lit pareil
// avant et après un redémarrage.
#include <cstddef>
#include <string>

// chemin : chemin absolu, dossiers séparés par « / » ; dossierPersonnel : le
// dossier personnel de l'utilisateur (vide : pas d'abréviation) ; ellipse :
// le texte qui remplace les dossiers enlevés ; longueurMax : longueur visée,
// en octets. Le premier dossier et le nom du fichier restent toujours ; les
// coupures tombent sur les « / », jamais au milieu d'un caractère.
std::string CheminAffichable(const std::string& chemin, const std::string& dossierPersonnel,
                             const std::string& ellipse, std::size_t longueurMax);
