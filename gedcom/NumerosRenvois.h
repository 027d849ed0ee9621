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
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CNumerosRenvois {
public:
    // Les textes longs sont gardés par leur vue : ils doivent vivre aussi
    // longtemps que l'objet (ce sont des morceaux du contenu du fichier lu).
    int Numero(std::string_view renvoi);

private:
    // Texte qui a pris un petit numéro, gardé en place (longueur 0 : numéro
    // libre) : le comparer ne va pas chercher ailleurs dans le fichier.
    struct CTexteCourt {
        static constexpr std::size_t TAILLE_MAX = 23;
        unsigned char taille = 0;
        char octets[TAILLE_MAX] = {};
        bool Egal(std::string_view texte) const
        {
            return texte.size() == taille && std::char_traits<char>::compare(octets, texte.data(), taille) == 0;
        }
    };
    std::vector<CTexteCourt> m_parNumero;
    // Les autres renvois déjà vus et leur numéro négatif.
    std::unordered_map<std::string_view, int> m_autres;
    int m_dernierNegatif = 0;
};
