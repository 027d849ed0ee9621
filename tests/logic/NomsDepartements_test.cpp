// Les noms des départements de la carte lisible sur le vrai répertoire : à
// l'intérieur de leur contour, sans se chevaucher, à une taille qui suit
// l'aire.
#include <gtest/gtest.h>

#include <map>

#include "app/logic/CSessionKavrel.h"
#include "app/logic/CadrageVue.h"
#include "app/logic/Carte.h"
#include "app/logic/PlacementEtiquettes.h"
#include "support/RetourEnregistreur.h"
#include "support/SurfaceEnregistreuse.h"

namespace {

TEST(NomsDepartements, DansLeurContourSansChevauchementTailleSelonLAire)
{
    RetourEnregistreur retour;
    const HorlogeFixe horloge(InstantDe(2026, 1, 1));
    auto session = std::make_unique<CSessionKavrel>(retour, horloge);
    CSessionKavrel& s = *session;
    ASSERT_TRUE(s.Charger(KAVREL_DONNEES).empty());
    COptionsCarte options;
    options.departements = options.lisible = true;

    // Une fenêtre agrandie en 1920 × 1080, et une France deux fois plus grande.
    struct CCas {
        int largeur, hauteur;
        int nbNomsMin;
    };
    for (const CCas c : {CCas{1910, 800, 45}, CCas{3820, 1600, 75}}) {
        SCOPED_TRACE(std::to_string(c.largeur));
        SurfaceEnregistreuse surface(c.largeur, c.hauteur);
        const CVueCarte v = VueFrance(s, c.largeur, c.hauteur);
        PoserVue(s, v);
        DessinerCarte(s, surface, options);

        std::map<std::string, int> numeros;  // nom → emplacement du contour
        for (int n = 1; n <= 96; ++n) numeros[s.m_departements.m_Departements[s.m_contours[n].m_Numero].m_Nom] = n;
        std::map<std::string, int> tailles;
        std::vector<CRectangle> boites;
        for (const CAppelDessin& a : surface.Appels(TypeAppel::Texte)) {
            const auto trouve = numeros.find(a.texte);
            ASSERT_NE(trouve, numeros.end()) << a.texte;
            const CContour& contour = s.m_contours[trouve->second];
            const TailleTexte t = surface.MesurerTexte(a.texte, a.taille);
            // Les quatre coins du nom sont dans le département (au pixel près :
            // la position du texte est tronquée).
            for (const int dx : {0, t.largeur})
                for (const int dy : {0, t.hauteur}) {
                    const double x = (a.x + dx) / v.zoom + static_cast<int>(v.decalageX);
                    const double y = (a.y + dy) / v.zoom + static_cast<int>(v.decalageY);
                    EXPECT_GT(DistanceAuContour(contour.m_Points, contour.m_NbPoints, x, y), -1 / v.zoom) << a.Decrire();
                }
            tailles[a.texte] = a.taille;
            boites.push_back({a.x, a.y, t.largeur, t.hauteur});
        }
        EXPECT_GE(static_cast<int>(tailles.size()), c.nbNomsMin);
        for (std::size_t i = 0; i < boites.size(); ++i)
            for (std::size_t j = i + 1; j < boites.size(); ++j) EXPECT_FALSE(boites[i].Touche(boites[j]));
        // La Gironde, le plus grand, écrit au moins aussi grand que l'Ain, le
        // Lot ou le Var, deux fois plus petits.
        ASSERT_TRUE(tailles.count("Gironde"));
        for (const char* petit : {"Ain", "Lot", "Var"})
            if (tailles.count(petit)) EXPECT_GE(tailles["Gironde"], tailles[petit]) << petit;
        EXPECT_GT(tailles["Gironde"], 7);
    }
}

}  // namespace
