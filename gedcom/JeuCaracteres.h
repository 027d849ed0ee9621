#pragma once
// Jeu de caractères d'un fichier GEDCOM, décidé une fois pour tout le fichier,
// avant le découpage en lignes.
//
// Ordre de la décision :
//   1. une marque d'ordre UTF-16 (FF FE, FE FF), ou des octets nuls dans la
//      première ligne (« 0\0 \0H\0… ») : UTF-16 petit ou gros boutiste, quel que
//      soit le nom déclaré ;
//   2. sinon la valeur de la première ligne « 1 CHAR » du fichier, sans
//      distinction de casse (voir JeuNomme) ;
//   3. un fichier sans ligne CHAR, ou déclaré dans un jeu à un octet, dont les
//      octets forment de l'UTF-8 valide avec des caractères de plusieurs octets
//      est lu comme UTF-8 (un fichier tout ASCII n'est pas concerné).
// Le texte rendu est soit de l'UTF-8 (UTF-8, UTF-16, ANSEL, IBMPC, MACINTOSH),
// converti plus tard chaîne par chaîne en Windows-1252, soit des octets
// Windows-1252 gardés tels quels (ANSI, ASCII, jeu inconnu, aucun jeu).
#include <string>
#include <string_view>

enum class JeuCaracteres {
    Windows1252,  // ANSI, ASCII, WINDOWS-1252, CP1252, ISO-8859-1, LATIN1, ou aucun jeu déclaré
    Utf8,         // UTF-8, UTF8, et UNICODE quand les octets ne sont pas de l'UTF-16
    Utf16Petit,   // UTF-16 petit boutiste (octet de poids faible d'abord)
    Utf16Gros,    // UTF-16 gros boutiste
    Ansel,
    Ibmpc,        // page de code 437 : IBMPC, IBM PC, CP437, DOS
    Macintosh,    // Mac Roman : MACINTOSH, MAC, MACROMAN
    Inconnu,      // nom non reconnu : lu octet pour octet comme Windows-1252
};

// Jeu désigné par la valeur d'une ligne CHAR, sans distinction de casse ni des
// blancs aux deux bouts ; Inconnu pour un nom qui n'est pas reconnu.
JeuCaracteres JeuNomme(std::string_view nom);

struct CJeuFichier {
    JeuCaracteres lu = JeuCaracteres::Windows1252;  // le jeu selon lequel les octets ont été lus
    bool declare = false;                           // le fichier a une ligne CHAR
    std::string nomDeclare;                         // sa valeur, telle quelle
    JeuCaracteres jeuDeclare = JeuCaracteres::Windows1252;
    bool utf8 = false;  // le texte rendu est en UTF-8
};

// Décide le jeu du contenu (octets du fichier) et le réécrit en UTF-8 quand il
// le faut ; le contenu est laissé tel quel pour un jeu lu octet pour octet.
CJeuFichier DecoderFichier(std::string& contenu);
