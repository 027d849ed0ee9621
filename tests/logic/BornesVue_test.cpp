// Bornes de la vue : zoom et décalages restent dans leurs plages quels que
// soient les gestes, et chaque coordonnée dessinée reste loin des bornes d'un
// int (autrefois, après quelque 80 crans de molette, un réel hors de la plage
// d'un int était converti : comportement indéfini).
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <ostream>
#include <string>

#include "app/logic/BornesVue.h"
#include "app/logic/CSessionKavrel.h"
#include "app/logic/Carte.h"
#include "support/SurfaceEnregistreuse.h"

namespace {

// Au zoom maximal, un point de la France est à moins de 200 × 3 300 pixels du
// coin du panneau ; au-delà de ce majorant, une coordonnée aurait débordé.
constexpr int PIXELS_MAX = 10'000'000;
constexpr double INF = std::numeric_limits<double>::infinity();

// Un geste (ou une vue posée directement) appliqué à la vue de départ.
using Geste = void (*)(CSessionKavrel& s);

struct CasVue {
    const char* nom;
    Geste geste;
    double zoomAttendu;  // NaN : seulement dans la plage
};

void PrintTo(const CasVue& c, std::ostream* os) { *os << c.nom; }

const CasVue kCas[] = {
    {"CentCransEnAvant", [](CSessionKavrel& s) { for (int i = 0; i < 100; ++i) ZoomerCarte(s, 400, 300, 120); },
     ZOOM_MAX},
    {"CentCransEnArriere", [](CSessionKavrel& s) { for (int i = 0; i < 100; ++i) ZoomerCarte(s, 400, 300, -120); },
     ZOOM_MIN},
    // Au zoom minimal, glisser de deux milliards de pixels vers la droite et
    // vers le bas : le décalage s'arrête à sa borne.
    {"GlisserTresLoin",
     [](CSessionKavrel& s) {
         for (int i = 0; i < 100; ++i) ZoomerCarte(s, 0, 0, -1);
         CommencerGlisser(s, INT_MIN + 1, INT_MIN + 1);
         GlisserCarte(s, INT_MAX, INT_MAX, true);
         TerminerGlisser(s, INT_MAX, INT_MAX);
     },
     ZOOM_MIN},
    // Une vue venue d'ailleurs (options, fichier) : NaN et infinis sont ramenés
    // dans les plages au premier geste.
    {"VueNonFinie",
     [](CSessionKavrel& s) {
         s.m_zoom = std::nan("");
         s.m_decalageX = INF;
         s.m_decalageY = -INF;
         ZoomerCarte(s, 10, 10, 1);
     },
     ZOOM_DEPART * 1.2},
    {"ZoomEnorme",
     [](CSessionKavrel& s) {
         s.m_zoom = 1e7;
         ZoomerCarte(s, 10, 10, -1);
     },
     ZOOM_MAX / 1.2},
};

class BornesVue : public ::testing::TestWithParam<CasVue> {
protected:
    RetourMuet retour;
    HorlogeFixe horloge{InstantDe(2000, 1, 1)};
    std::unique_ptr<CSessionKavrel> session = std::make_unique<CSessionKavrel>(retour, horloge);
    CSessionKavrel& s = *session;

    void SetUp() override
    {
        // Brest (position Lambert II étendu arrondie au km), la commune par
        // défaut, un contour carré autour de Brest et son département.
        Commune("Commune inconnue", COMMUNE_INCONNUE, 900, 2200);
        CCommune& brest = Commune("Brest", 29019, 100, 2400);
        CContour& contour = s.m_contours[29];
        contour.m_Numero = 29;
        contour.m_NbPoints = 4;
        contour.m_Points[0] = {0, 250};
        contour.m_Points[1] = {160, 250};
        contour.m_Points[2] = {160, 420};
        contour.m_Points[3] = {0, 420};
        s.m_departements.m_NbEntrees = 30;
        s.m_departements.m_Departements = std::make_unique<CDepartement[]>(30);
        s.m_departements.m_Departements[29] = {"Finist\xE8re", 0, 29019};

        // Une personne vivante en 1850, née à Brest : une étiquette et une croix.
        s.m_individus = CTableEnregistrements<CIndividu>(1, 1);
        s.m_evenements = CTableEnregistrements<CEvenement>(2, 2);
        s.m_lieux = CTableEnregistrements<CLieu>(1, 1);
        s.m_unions = CTableEnregistrements<CUnion>(1, 1);
        CLieu& lieu = s.m_lieux[s.m_NbLieux++];
        lieu.m_Commune = &brest;
        CIndividu& yves = s.m_individus[s.m_NbIndividus++];
        yves.m_Prenoms = "Yves";
        yves.m_Nom = "LE GALL";
        yves.m_Naissance = Evenement(EVT_NAISSANCE, &yves, 1820, &lieu);
        yves.m_Deces = Evenement(EVT_DECES, &yves, 1900, nullptr);
        s.m_dateCourante = InstantDe(1850, 1, 1);
    }

    CCommune& Commune(const char* nom, int code, double x, double y)
    {
        CCommune& c = s.m_villes.m_Communes[s.m_villes.m_NbCommunes++];
        c.m_Nom = nom;
        c.m_CodeInsee = code;
        c.m_X = x;
        c.m_Y = y;
        return c;
    }

    CEvenement* Evenement(int type, void* sujet, int annee, CLieu* lieu)
    {
        CEvenement& e = s.m_evenements[s.m_NbEvenements++];
        e.m_Type = type;
        e.m_Sujet = sujet;
        e.m_Date.m_Qualite = DATE_LE;
        e.m_Date.m_Date = e.m_Date.m_DateMin = e.m_Date.m_DateMax = InstantDe(annee, 1, 1);
        e.m_Lieu = lieu;
        return &e;
    }
};

TEST_P(BornesVue, ResteDansSesPlagesEtDessineDesCoordonneesBornees)
{
    const CasVue& c = GetParam();
    c.geste(s);
    EXPECT_GE(s.m_zoom, ZOOM_MIN);
    EXPECT_LE(s.m_zoom, ZOOM_MAX);
    if (!std::isnan(c.zoomAttendu)) EXPECT_NEAR(s.m_zoom, c.zoomAttendu, 1e-9 * c.zoomAttendu);
    for (const double d : {s.m_decalageX, s.m_decalageY}) {
        EXPECT_GE(d, DECALAGE_MIN);
        EXPECT_LE(d, DECALAGE_MAX);
    }

    SurfaceEnregistreuse surface;
    COptionsCarte options;
    options.isoles = options.departements = true;
    EXPECT_EQ(DessinerCarte(s, surface, options), 1);  // Yves, isolé, est compté quelle que soit la vue
    ASSERT_FALSE(surface.m_appels.empty());
    for (const CAppelDessin& a : surface.m_appels) {
        SCOPED_TRACE(a.Decrire());
        for (const int v : {a.x, a.y, a.x2, a.y2, a.origineX, a.origineY, a.taille}) {
            EXPECT_LT(std::abs(static_cast<long long>(v)), PIXELS_MAX);
        }
        EXPECT_TRUE(std::isfinite(a.echelle));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, BornesVue, ::testing::ValuesIn(kCas),
                         [](const ::testing::TestParamInfo<CasVue>& info) { return std::string(info.param.nom); });

// Tant que le zoom n'atteint pas sa borne, chaque cran garde sous le pointeur
// le même point de la carte ; à la borne, le dernier cran ne va que jusqu'à
// elle et le garde aussi.
TEST(BornesVueMolette, LePointSousLePointeurResteJusquALaBorne)
{
    RetourMuet retour;
    HorlogeFixe horloge{InstantDe(2000, 1, 1)};
    auto session = std::make_unique<CSessionKavrel>(retour, horloge);
    CSessionKavrel& s = *session;
    s.m_zoom = 150;
    s.m_decalageX = 170;
    s.m_decalageY = 340;
    const double carteX = 400 / s.m_zoom + s.m_decalageX;
    const double carteY = 300 / s.m_zoom + s.m_decalageY;
    ZoomerCarte(s, 400, 300, 1);  // 150 × 1,2 = 180
    ZoomerCarte(s, 400, 300, 1);  // 216 : arrêté à 200
    EXPECT_DOUBLE_EQ(s.m_zoom, ZOOM_MAX);
    EXPECT_NEAR(400 / s.m_zoom + s.m_decalageX, carteX, 1e-9);
    EXPECT_NEAR(300 / s.m_zoom + s.m_decalageY, carteY, 1e-9);
    ZoomerCarte(s, 400, 300, 1);  // déjà à la borne : rien ne bouge
    EXPECT_DOUBLE_EQ(s.m_zoom, ZOOM_MAX);
    EXPECT_NEAR(400 / s.m_zoom + s.m_decalageX, carteX, 1e-9);
}

}  // namespace
