#pragma once
// Écriture des rapports texte dans le dossier du fichier chargé.
#include <string>

// Chemin d'un fichier dans un dossier (séparateur de la plateforme).
std::string CheminDans(const std::string& dossier, const std::string& nomFichier);

// Remplace le fichier par les octets donnés : écrits dans un fichier neuf du
// même dossier puis renommés à son nom. Un lien symbolique à ce nom est
// remplacé, jamais suivi ; un dossier, un tube nommé ou un autre fichier spécial
// est refusé sans être ouvert ; en cas d'échec l'ancien fichier reste entier.
// Rend la raison de l'échec en français (Windows-1252), vide en cas de réussite.
std::string RemplacerFichier(const std::string& chemin, const std::string& octets);

// Remplace le fichier par le texte donné (Windows-1252), écrit en UTF-8. Le
// texte est écrit dans un fichier neuf du même dossier puis renommé au nom du
// rapport : un lien symbolique à ce nom est remplacé, jamais suivi ; un dossier,
// un tube nommé ou un autre fichier spécial à ce nom est refusé sans être
// ouvert ; en cas d'échec l'ancien rapport reste entier. Rend le message
// d'erreur en français, en Windows-1252, avec le chemin et la raison ; vide
// quand l'écriture a réussi.
std::string EcrireRapport(const std::string& chemin, const std::string& contenu);
