#pragma once
// Ce qu'un mot d'un lieu dit du pays : la France, un autre pays (nom français
// ou anglais), un département ou territoire d'outre-mer, ou une subdivision
// d'un autre pays (États des États-Unis, provinces du Canada, Länder
// allemands, pays du Royaume-Uni, régions de Belgique, de Suisse et d'Italie).
#include <string>
#include <string_view>

enum class GenrePays {
    Aucun,        // le mot ne nomme aucun pays
    France,
    Etranger,     // un autre pays ou une de ses subdivisions
    OutreMer,     // un département ou territoire d'outre-mer
};

// Le genre d'une partie entière, donnée par sa clé (voir Cle).
GenrePays GenreDuPays(const std::string& cle);

// Le genre d'un pays écrit au bout d'une partie qui porte aussi un nom, sans
// virgule (« Furnes Belgique », « Acre Terre Sainte »), ou d'un pays précédé
// d'une préposition (« en Palestine », « in Prussia ») ; Aucun sinon. Seuls
// les pays comptent ici, pas leurs subdivisions, ni un mot qui finit aussi des
// noms français (« La Roche Maurice »).
GenrePays PaysDansLeTexte(std::string_view partie);

// Vrai pour l'abréviation d'un État des États-Unis en deux capitales (« VA »,
// « NY »), telle qu'écrite dans la partie, sans blanc autour.
bool EstAbreviationEtat(std::string_view partie);
