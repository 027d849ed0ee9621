#pragma once
// Écriture des rapports texte dans le dossier du fichier chargé.
#include <string>

// Chemin d'un fichier dans un dossier (séparateur de la plateforme).
std::string CheminDans(const std::string& dossier, const std::string& nomFichier);

// Remplace le contenu du fichier par le texte donné (Windows-1252), écrit en
// UTF-8. Rend le message d'erreur en français, en Windows-1252, avec le chemin et
// la raison du système ; vide quand l'écriture a réussi.
std::string EcrireRapport(const std::string& chemin, const std::string& contenu);
