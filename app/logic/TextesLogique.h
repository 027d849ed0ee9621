#pragma once
// Textes du lecteur joints aux chaînes du noyau, en Windows-1252.

inline constexpr const char* TEXTE_LECTURE_GEDCOM = "Lecture du fichier gedcom en cours";
inline constexpr const char* TEXTE_ANALYSE_LIEUX = "Analyse des lieux en cours";
inline constexpr const char* TEXTE_ESTIMATION_LIEUX = "Estimation des lieux en cours";
inline constexpr const char* TEXTE_ESTIMATION_DATES = "Estimation des dates en cours";
inline constexpr const char* TITRE_MESSAGE = "Message";
// Le titre des boîtes d'erreur ajoutées au lecteur (export, fichiers récents…).
inline constexpr const char* TITRE_KAVREL = "Kavrel";
inline constexpr const char* TITRE_ESTIMATION_LIEUX = "Estimation des lieux";
inline constexpr const char* TITRE_ESTIMATION_DATES = "Estimation des dates";
// « Impossible de déterminer la syntaxe des lieux indiqués »
inline constexpr const char* TEXTE_SYNTAXE_LIEUX_INCONNUE =
    "Impossible de d\xE9terminer la syntaxe des lieux indiqu\xE9s";
// « Aucun individu n'a été lu dans <fichier> : ce n'est pas un fichier GEDCOM ou
// son jeu de caractères n'est pas reconnu. »
// « Mémoire insuffisante pour charger … » : la généalogie d'avant gardée, ou rien.
inline constexpr const char* TEXTE_MEMOIRE_CHARGEMENT_DEBUT = "M\xE9moire insuffisante pour charger ";
inline constexpr const char* TEXTE_MEMOIRE_CHARGEMENT_GARDE = " : la g\xE9n\xE9" "alogie d\xE9j\xE0 charg\xE9" "e est gard\xE9" "e.";
inline constexpr const char* TEXTE_MEMOIRE_CHARGEMENT_VIDE = " : aucune g\xE9n\xE9" "alogie n'est charg\xE9" "e.";
inline constexpr const char* TEXTE_AUCUN_INDIVIDU_DEBUT = "Aucun individu n'a \xE9t\xE9 lu dans ";
inline constexpr const char* TEXTE_AUCUN_INDIVIDU_FIN =
    " : ce n'est pas un fichier GEDCOM ou son jeu de caract\xE8res n'est pas reconnu.";
