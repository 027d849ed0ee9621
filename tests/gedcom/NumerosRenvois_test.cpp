// Numéros des renvois d'après leur texte entier.
#include "gedcom/NumerosRenvois.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(NumerosRenvois, UnNumeroParTexte)
{
    // Les textes doivent vivre aussi longtemps que la table.
    const std::vector<std::string> textes = {"@I12@",       "@P12@",       "@I12@", "@IA@", "@IB@", "@IA@", "",
                                             "@I0@",        "@I00@",       "@I0@",  "@I9999999999@",
                                             "@J9999999999@", "@I9999999999@"};
    CNumerosRenvois renvois;
    std::vector<int> n;
    for (const std::string& t : textes) n.push_back(renvois.Numero(t));
    EXPECT_EQ(n[0], 12);     // premier texte aux chiffres 12
    EXPECT_NE(n[1], 12);     // @P12@ en prend un autre
    EXPECT_EQ(n[2], 12);
    EXPECT_NE(n[3], n[4]);   // @IA@, @IB@
    EXPECT_EQ(n[3], n[5]);
    EXPECT_EQ(n[6], 0);      // valeur vide : aucun renvoi
    EXPECT_NE(n[7], 0);      // @I0@ désigne un enregistrement
    EXPECT_NE(n[7], n[8]);
    EXPECT_EQ(n[7], n[9]);
    EXPECT_NE(n[10], n[11]);  // grands nombres : par la table de hachage
    EXPECT_EQ(n[10], n[12]);
    // Tous les textes différents ont des numéros différents.
    for (std::size_t i = 0; i < textes.size(); ++i)
        for (std::size_t j = 0; j < textes.size(); ++j)
            if (textes[i] != textes[j]) EXPECT_NE(n[i], n[j]) << textes[i] << ' ' << textes[j];
}

}  // namespace
