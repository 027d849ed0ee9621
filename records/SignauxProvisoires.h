#pragma once
// Les fichiers provisoires en cours d'écriture, retirés quand le programme est
// interrompu (Ctrl+C, fin de session, arrêt demandé) : un film ou un rapport
// interrompu ne laisse aucun fichier caché derrière lui.
//
// Le gestionnaire de signal ne fait qu'effacer des noms préparés d'avance
// (unlink est permis dans un gestionnaire), puis laisse le signal terminer le
// programme comme il l'aurait fait.

// Installe les gestionnaires de SIGINT, SIGTERM et SIGHUP. Sans effet pour un
// signal que l'utilisateur a fait ignorer (nohup).
void RetirerProvisoiresSurSignal();

// Inscrit un fichier provisoire ; rend le numéro de sa place, ou −1 quand le
// nom est trop long ou toutes les places prises (le fichier n'est alors pas
// retiré sur signal, mais l'écriture se fait quand même).
int InscrireProvisoire(const char* chemin);
// Le fichier provisoire de cette place est renommé ou retiré : le signal n'a
// plus à s'en occuper.
void DesinscrireProvisoire(int place);
