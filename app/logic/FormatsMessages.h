#pragma once
// Lecture des lignes de message écrites d'après un format à nombres entiers
// (« %i lieux indeterminés sur %i »), groupement des chiffres par milliers et
// mise en phrase d'un message d'erreur. La fenêtre s'en sert pour réécrire les
// résumés du chargement dans la langue de l'utilisateur (accords et
// séparateurs) sans que le noyau change ses textes.
#include <optional>
#include <string>
#include <vector>

// Les nombres d'une ligne écrite avec le format donné, dans l'ordre ; rien si
// la ligne ne suit pas le format. Le format ne connaît que %i et %d (entier
// décimal, signe moins permis) ; tout autre caractère doit se retrouver tel
// quel dans la ligne.
std::optional<std::vector<long long>> LireSelonFormat(const std::string& format, const std::string& ligne);

// n écrit en décimal, les chiffres groupés par trois depuis la droite avec le
// séparateur donné (« 150 355 ») ; les nombres de moins de cinq chiffres
// restent d'un bloc (« 9999 »), comme le veut l'usage typographique français.
std::string GrouperMilliers(long long n, const std::string& separateur);

// Un message (Windows-1252) mis en phrase : première lettre en majuscule
// (accentuée comprise) et point final quand il ne finit ni par un point, ni
// par « ! », « ? », « : » ou des points de suspension.
std::string PhraseComplete(std::string message);
