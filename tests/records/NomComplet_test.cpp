// Noms de personnes écrits sans espaces doubles.
#include "records/NomComplet.h"

#include <gtest/gtest.h>

namespace {

TEST(NomComplet, UneSeuleEspaceEntreEtDansLesNoms)
{
    struct Cas {
        const char* prenoms;
        const char* nom;
        const char* attendu;
    };
    const Cas cas[] = {
        {"Jean", "LE BIHAN", "Jean LE BIHAN"},
        // NAME « Philippe /DE NOAILLES/ » sans GIVN ni SURN : l'espace d'avant la barre reste aux prénoms.
        {"Philippe ", "DE NOAILLES", "Philippe DE NOAILLES"},
        {"Marie  Anne", "LE   GALL", "Marie Anne LE GALL"},
        {"", "DUPONT", "DUPONT"},
        {"  Yann", "", "Yann"},
        {" ", " ", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.attendu);
        CIndividu p;
        p.m_Prenoms = c.prenoms;
        p.m_Nom = c.nom;
        std::string texte = "UNION de ";
        AjouterPrenomsNom(texte, p);
        EXPECT_EQ(texte, std::string("UNION de ") + c.attendu);
    }
    // Après une espace, le texte ajouté ne double pas l'espace.
    std::string etiquette = "  12/03/1820 ";
    AjouterNomPropre(etiquette, " Yann  Marie ");
    EXPECT_EQ(etiquette, "  12/03/1820 Yann Marie");
}

}  // namespace
