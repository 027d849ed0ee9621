// Géométrie de la vue : la France ajustée au panneau, le redimensionnement
// qui garde le centre, le cadrage sur les communes d'une famille.
#include <gtest/gtest.h>

#include <cmath>

#include "app/logic/BornesVue.h"
#include "app/logic/CadrageVue.h"
#include "support/GazetteerDeTest.h"
#include "support/SessionCadrage.h"

namespace {

struct CPanneau {
    int largeur, hauteur;
};

// Pixels de la boîte dans le panneau pour une vue.
struct CEtendueEcran {
    double x0, y0, x1, y1;
};

CEtendueEcran Ecran(const CVueCarte& v, const CBoiteCarte& b)
{
    return {v.PixelX(b.xmin), v.PixelY(b.ymin), v.PixelX(b.xmax), v.PixelY(b.ymax)};
}

// Panneaux d'une fenêtre agrandie en 1920 × 1080, de 1280 × 800, de 800 × 600,
// d'une fenêtre haute et étroite, et de l'image du film.
const CPanneau PANNEAUX[] = {{1910, 800}, {1270, 560}, {790, 330}, {400, 900}, {1280, 720}, {640, 360}};

TEST(CadrageVue, LaFranceReelleRemplitChaquePanneauCentreeAvecUnePetiteMarge)
{
    const CGazetteer& g = RepertoireReel();
    const CBoiteCarte france = BoiteFrance(g.m_contours.get(), NB_CONTOURS);
    ASSERT_FALSE(france.vide);
    // La métropole et la Corse : un peu moins de 1 000 km dans chaque sens.
    EXPECT_GT(france.Largeur(), 900);
    EXPECT_GT(france.Hauteur(), 900);
    for (const CPanneau& p : PANNEAUX) {
        SCOPED_TRACE(std::to_string(p.largeur) + "x" + std::to_string(p.hauteur));
        const CVueCarte v = VueAjustee(france, p.largeur, p.hauteur, MARGE_FRANCE, ZOOM_MIN, ZOOM_MAX);
        const CEtendueEcran e = Ecran(v, france);
        // Dans le panneau, marges comprises (un km d'arrondi du décalage).
        EXPECT_GE(e.x0, -v.zoom);
        EXPECT_GE(e.y0, -v.zoom);
        EXPECT_LE(e.x1, p.largeur + v.zoom);
        EXPECT_LE(e.y1, p.hauteur + v.zoom);
        // Au moins 85 % de la largeur ou de la hauteur.
        const double fraction = std::max((e.x1 - e.x0) / p.largeur, (e.y1 - e.y0) / p.hauteur);
        EXPECT_GE(fraction, 0.85);
        EXPECT_LE(fraction, 1.0);
        // Centrée, à l'arrondi du décalage près.
        EXPECT_NEAR((e.x0 + e.x1) / 2, p.largeur / 2.0, v.zoom);
        EXPECT_NEAR((e.y0 + e.y1) / 2, p.hauteur / 2.0, v.zoom);
        // Décalages entiers : les contours tombent sous les communes.
        EXPECT_EQ(v.decalageX, std::round(v.decalageX));
        EXPECT_EQ(v.decalageY, std::round(v.decalageY));
    }
}

TEST(CadrageVue, BoitePonctuelleOuVideEtPanneauSansTaille)
{
    CBoiteCarte point;
    point.Ajouter(500, 400);
    const CVueCarte v = VueAjustee(point, 800, 600, 0.1, 0.2, 6);
    EXPECT_EQ(v.zoom, 6);  // le zoom le plus fort permis
    EXPECT_NEAR(v.PixelX(500), 400, v.zoom);
    EXPECT_NEAR(v.PixelY(400), 300, v.zoom);

    const CVueCarte depart;
    EXPECT_EQ(VueAjustee(CBoiteCarte{}, 800, 600, 0.1, 0.2, 6), depart);
    EXPECT_EQ(VueAjustee(point, 0, 600, 0.1, 0.2, 6), depart);
    EXPECT_EQ(VueAjustee(point, 800, -1, 0.1, 0.2, 6), depart);

    // Une très grande boîte est bornée par le zoom minimal demandé.
    CBoiteCarte immense;
    immense.Ajouter(0, 0);
    immense.Ajouter(100000, 100000);
    EXPECT_EQ(VueAjustee(immense, 800, 600, 0, 0.3, 6).zoom, 0.3);
}

struct CRedimension {
    CPanneau avant, apres;
};

TEST(CadrageVue, RedimensionnerGardeLeCentreEtLaFractionDuPanneau)
{
    const CGazetteer& g = RepertoireReel();
    const CBoiteCarte france = BoiteFrance(g.m_contours.get(), NB_CONTOURS);
    const CRedimension cas[] = {
        {{1270, 560}, {1910, 800}},  // agrandissement
        {{1910, 800}, {790, 330}},   // passage à 800 × 600
        {{790, 330}, {1910, 800}},
        {{1270, 560}, {1270, 900}},  // plus haut seulement : rien ne sort, rien ne rapetisse
        {{1270, 560}, {600, 560}},   // plus étroit seulement
    };
    for (const CRedimension& r : cas) {
        SCOPED_TRACE(std::to_string(r.avant.largeur) + "x" + std::to_string(r.avant.hauteur) + " -> " +
                     std::to_string(r.apres.largeur) + "x" + std::to_string(r.apres.hauteur));
        const CVueCarte avant = VueAjustee(france, r.avant.largeur, r.avant.hauteur, MARGE_FRANCE, ZOOM_MIN, ZOOM_MAX);
        const CVueCarte apres = VueRedimensionnee(avant, r.avant.largeur, r.avant.hauteur, r.apres.largeur,
                                                  r.apres.hauteur, france);
        EXPECT_NEAR(apres.CentreX(r.apres.largeur), avant.CentreX(r.avant.largeur), 1e-9);
        EXPECT_NEAR(apres.CentreY(r.apres.hauteur), avant.CentreY(r.avant.hauteur), 1e-9);
        // Et la France occupe la même fraction du panneau dans la dimension
        // qui la limite : elle le remplit encore.
        const CEtendueEcran e = Ecran(apres, france);
        const double fraction =
            std::max((e.x1 - e.x0) / r.apres.largeur, (e.y1 - e.y0) / r.apres.hauteur);
        EXPECT_GE(fraction, 0.85);
        EXPECT_LE(fraction, 1.0 + 2 * apres.zoom / std::min(r.apres.largeur, r.apres.hauteur));
    }
    // Une région agrandie au milieu de la France reste entièrement
    // visible et garde son centre, quel que soit le sens du changement.
    const CVueCarte region{10, 300, 300};
    for (const CRedimension& r : cas) {
        const CVueCarte apres =
            VueRedimensionnee(region, r.avant.largeur, r.avant.hauteur, r.apres.largeur, r.apres.hauteur, france);
        EXPECT_NEAR(apres.CentreX(r.apres.largeur), region.CentreX(r.avant.largeur), 1e-9);
        const double l = r.avant.largeur / region.zoom, h = r.avant.hauteur / region.zoom;
        EXPECT_LE(apres.zoom * l, r.apres.largeur + 1e-6);
        EXPECT_LE(apres.zoom * h, r.apres.hauteur + 1e-6);
        EXPECT_TRUE(std::abs(apres.zoom * l - r.apres.largeur) < 1e-6 ||
                    std::abs(apres.zoom * h - r.apres.hauteur) < 1e-6);
    }
    // Un panneau sans taille laisse la vue telle quelle.
    const CVueCarte v{2, 10, 20};
    EXPECT_EQ(VueRedimensionnee(v, 0, 0, 800, 600), v);
    EXPECT_EQ(VueRedimensionnee(v, 800, 600, 0, 600), v);
}

TEST(CadrageVue, CadrerSurLaFamilleMontreSesCommunesEntreLaFranceEtLeZoomLisible)
{
    CSessionCadrage sc;
    CCommune& quimper = sc.Commune(29232, 110, 350);
    CCommune& gourin = sc.Commune(56066, 160, 330);
    CCommune& marseille = sc.Commune(13055, 800, 900);
    CCommune& inconnue = sc.Commune(COMMUNE_INCONNUE, 900, 100);
    sc.Evenement(1800, &quimper);
    sc.Evenement(1810, &gourin);
    sc.Evenement(1820, nullptr);     // sans lieu : ne compte pas
    sc.Evenement(1830, &inconnue);   // lieu non situé : ne compte pas
    sc.Evenement(1900, &marseille);  // hors de la période demandée plus bas
    sc.Evenement(2100, &marseille);  // à venir : ne compte jamais

    const int L = 1280, H = 720;
    const CVueCarte france = VueFrance(sc.s, L, H);
    const CBoiteCarte toutes = BoiteFamille(sc.s);
    EXPECT_EQ(toutes.xmin, 110);
    EXPECT_EQ(toutes.xmax, 800);
    EXPECT_EQ(toutes.ymax, 900);

    // La période 1790–1850 : Quimper et Gourin seulement.
    const CVueCarte v = VueFamille(sc.s, L, H, InstantDe(1790, 1, 1), InstantDe(1850, 1, 1));
    EXPECT_GT(v.zoom, france.zoom);
    EXPECT_LE(v.zoom, ZOOM_CADRAGE_MAX);
    for (const CCommune* c : {&quimper, &gourin}) {
        const double x = v.PixelX(XCarte(c->m_X)), y = v.PixelY(YCarte(c->m_Y));
        EXPECT_GE(x, L * MARGE_FAMILLE - v.zoom);
        EXPECT_LE(x, L * (1 - MARGE_FAMILLE) + v.zoom);
        EXPECT_GE(y, H * MARGE_FAMILLE - v.zoom);
        EXPECT_LE(y, H * (1 - MARGE_FAMILLE) + v.zoom);
    }
    // Deux communes à 50 km : le zoom le plus fort est atteint.
    EXPECT_EQ(v.zoom, ZOOM_CADRAGE_MAX);

    // Tout le fichier : Marseille aussi, la vue s'élargit sans passer sous la France.
    const CVueCarte tout = VueFamille(sc.s, L, H);
    EXPECT_LT(tout.zoom, v.zoom);
    EXPECT_GE(tout.zoom, france.zoom);
    EXPECT_LE(tout.PixelX(800), L);
    EXPECT_LE(tout.PixelY(900), H);

    // Une période sans événement situé : toute la France.
    EXPECT_EQ(VueFamille(sc.s, L, H, InstantDe(1811, 1, 1), InstantDe(1830, 12, 31)), france);
}

}  // namespace
