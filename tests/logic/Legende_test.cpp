// La légende : moins d'un quart du panneau, jamais sur l'événement affiché.
#include <gtest/gtest.h>

#include "app/logic/Legende.h"
#include "support/SurfaceEnregistreuse.h"

namespace {

struct CCasTaille {
    int largeur, hauteur;
    bool dessinee;
};

TEST(Legende, MoinsDUnQuartDuPanneauAToutesLesTailles)
{
    const std::vector<CLigneLegende> lignes = LignesLegende(true);
    const CCasTaille cas[] = {{1910, 800, true}, {790, 330, true}, {640, 360, true}, {500, 250, true},
                              {300, 200, false}, {120, 80, false}};
    for (const CCasTaille& c : cas) {
        SCOPED_TRACE(std::to_string(c.largeur) + "x" + std::to_string(c.hauteur));
        const SurfaceEnregistreuse surface(c.largeur, c.hauteur);
        const CPlaceLegende p = PlacerLegende(surface, lignes, {});
        EXPECT_EQ(p.nbLignes > 0, c.dessinee);
        if (p.nbLignes == 0) continue;
        EXPECT_LT(static_cast<double>(p.largeur) * p.hauteur, c.largeur * c.hauteur / 4.0);
        EXPECT_GE(p.x, 0);
        EXPECT_LE(p.x + p.largeur, c.largeur);
        EXPECT_LE(p.y + p.hauteur, c.hauteur);
        EXPECT_GE(p.nbLignes, 2);
        // Chaque ligne gardée tient dans la boîte.
        for (int k = 0; k < p.nbLignes; ++k)
            EXPECT_LE(surface.MesurerTexte(lignes[k].texte, p.taille).largeur, p.largeur);
    }
    // Au large, toutes les lignes à 8 points.
    const CPlaceLegende grande = PlacerLegende(SurfaceEnregistreuse(1910, 800), lignes, {});
    EXPECT_EQ(grande.nbLignes, static_cast<int>(lignes.size()));
    EXPECT_EQ(grande.taille, 8);
}

TEST(Legende, LExempleDeDateEstimeeSuitLaFormeDesEtiquettes)
{
    // Les étiquettes écrivent « 12/03/1852(EST) » ou, en français, « v. 1852 (est.) ».
    const std::string origine = LignesLegende(false, false)[2].texte;
    const std::string francais = LignesLegende(false, true)[2].texte;
    EXPECT_NE(origine.find("12/03/1852(EST)"), std::string::npos);
    EXPECT_NE(francais.find("v. 1852 (est.)"), std::string::npos);
    EXPECT_EQ(francais.find("(EST)"), std::string::npos);
}

TEST(Legende, ChangeDeCoinQuandLEvenementTombeDessous)
{
    const std::vector<CLigneLegende> lignes = LignesLegende(false);
    SurfaceEnregistreuse surface(1200, 800);
    const CPlaceLegende libre = PlacerLegende(surface, lignes, {});
    ASSERT_GT(libre.nbLignes, 0);
    EXPECT_EQ(libre.x + libre.largeur, 1200 - 8);  // coin haut droit
    EXPECT_EQ(libre.y, 8);

    const CPointEvite sousHautDroit{libre.x + 10.0, libre.y + 10.0};
    const CPlaceLegende p = PlacerLegende(surface, lignes, {sousHautDroit});
    EXPECT_EQ(p.x, 8);  // coin haut gauche
    EXPECT_EQ(p.y, 8);

    // Événements en haut à droite et en haut à gauche : en bas à droite.
    const CPointEvite sousHautGauche{20, 20};
    const CPlaceLegende q = PlacerLegende(surface, lignes, {sousHautDroit, sousHautGauche});
    EXPECT_EQ(q.x, libre.x);
    EXPECT_EQ(q.y + q.hauteur, 800 - 8);

    // Au-dessus d'un bandeau de 80 pixels en bas de l'image (le film) : le
    // coin bas droit remonte au-dessus de lui.
    const CPlaceLegende r = PlacerLegende(surface, lignes, {sousHautDroit, sousHautGauche}, 80);
    EXPECT_EQ(r.x, libre.x);
    EXPECT_EQ(r.y + r.hauteur, 800 - 80 - 8);

    // Dessinée : la boîte puis ses lignes, à la place choisie.
    DessinerLegende(surface, false, {sousHautDroit});
    const std::vector<CAppelDessin> textes = surface.Appels(TypeAppel::Texte);
    ASSERT_EQ(textes.size(), lignes.size());
    EXPECT_EQ(textes[0].x, 8 + 6);
    EXPECT_EQ(textes[0].texte, lignes[0].texte);
}

}  // namespace
