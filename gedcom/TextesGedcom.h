#pragma once
// Textes du lecteur GEDCOM montrés à l'utilisateur, en Windows-1252.

// « Données lues »
inline constexpr const char* TITRE_DONNEES_LUES = "Donn\xE9" "es lues";
// Résumé de la lecture : individus, familles, événements, lieux.
inline constexpr const char* FORMAT_DONNEES_LUES = "%i individus\n%i familles\n%i \xE9v\xE9nements\n%i lieux";
inline constexpr const char* TITRE_LECTURE_IMPOSSIBLE = "Message";
inline constexpr const char* TEXTE_LECTURE_IMPOSSIBLE = "Impossible de lire le fichier ";

// Lignes ajoutées au résumé pour chaque sorte d'enregistrement laissée de côté
// faute de place : « Capacité dépassée : 12 individus ignorés ».
inline constexpr const char* FORMAT_INDIVIDUS_IGNORES = "Capacit\xE9 d\xE9pass\xE9" "e : %i individus ignor\xE9s";
inline constexpr const char* FORMAT_FAMILLES_IGNOREES = "Capacit\xE9 d\xE9pass\xE9" "e : %i familles ignor\xE9" "es";
inline constexpr const char* FORMAT_EVENEMENTS_IGNORES =
    "Capacit\xE9 d\xE9pass\xE9" "e : %i \xE9v\xE9nements ignor\xE9s";
inline constexpr const char* FORMAT_LIEUX_IGNORES = "Capacit\xE9 d\xE9pass\xE9" "e : %i lieux ignor\xE9s";
inline constexpr const char* FORMAT_FAMS_IGNOREES =
    "Capacit\xE9 d\xE9pass\xE9" "e : %i familles propres (FAMS) ignor\xE9" "es";
inline constexpr const char* FORMAT_CHIL_IGNORES = "Capacit\xE9 d\xE9pass\xE9" "e : %i enfants (CHIL) ignor\xE9s";

// Ligne ajoutée au résumé quand la ligne CHAR nomme un jeu inconnu :
// « Jeu de caractères inconnu : KOI8, lu comme Windows-1252 ».
inline constexpr const char* FORMAT_JEU_INCONNU = "Jeu de caract\xE8res inconnu : ";
inline constexpr const char* LU_COMME_WINDOWS_1252 = ", lu comme Windows-1252";
inline constexpr const char* LU_COMME_UTF8 = ", lu comme UTF-8";
