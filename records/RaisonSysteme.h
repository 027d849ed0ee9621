#pragma once
// Raison d'un échec du système (ouverture, lecture, écriture de fichier), dite
// en français à la fin d'un message : « Impossible de lire le fichier … : <raison> ».
#include <string>

// Texte en Windows-1252 pour un numéro d'erreur errno. Les raisons courantes
// (fichier introuvable, permission, lecture seule, disque plein, dossier, erreur
// d'entrée-sortie, nom trop long, boucle de liens) ont leur texte français ;
// les autres viennent de la bibliothèque C dans la langue de l'utilisateur
// (variables LANG, LC_ALL, LC_MESSAGES), converties en Windows-1252.
// Jamais vide : un numéro inconnu donne au moins « erreur n ».
std::string RaisonSysteme(int numeroErreur);
