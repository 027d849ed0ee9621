#pragma once
// Numéros des renvois (@I12@, @F3@) d'un même genre d'enregistrement, donnés
// d'après leur texte entier : deux renvois ont le même numéro exactement quand
// leurs textes sont égaux (@IA@, @IB@, @I7@ et @P7@ sont quatre numéros).
//
// Pour que les numéros restent lisibles, un renvoi prend le nombre de sa première
// suite de chiffres (@I12@ donne 12) quand aucun autre texte ne l'a pris avant
// lui ; sinon (chiffres déjà pris, renvoi sans chiffre ou aux chiffres trop
// grands) il reçoit un numéro négatif neuf (-1, -2…). Le numéro 0 reste celui
// d'une valeur vide, qui ne désigne rien.
#include <string_view>
#include <unordered_map>
#include <vector>

class CNumerosRenvois {
public:
    // Les textes sont gardés par leur vue : ils doivent vivre aussi longtemps
    // que l'objet (ce sont des morceaux du contenu du fichier lu).
    int Numero(std::string_view renvoi);

private:
    // Texte qui a pris chaque petit numéro, vide tant qu'il est libre.
    std::vector<std::string_view> m_parNumero;
    // Les autres renvois déjà vus et leur numéro négatif.
    std::unordered_map<std::string_view, int> m_autres;
    int m_dernierNegatif = 0;
};
