// Le dessin de la carte par la surface wx : avec le cache des étiquettes,
// l'image est exactement celle que donne le dessin de chaque texte par
// wxDC::DrawText ; l'image de repère est posée sans son masque.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/region.h>

#include "app/logic/CSessionKavrel.h"
#include "app/logic/Carte.h"
#include "app/wx/CacheTextes.h"
#include "app/wx/FondCarte.h"
#include "app/wx/SurfaceDessinWx.h"
#include "ports/Horloge.h"

namespace {

namespace fs = std::filesystem;

const wxColour FOND(233, 224, 214);

// La petite famille de Quimper chargée par le vrai enchaînement, depuis une
// copie dans un dossier temporaire (le chargement y écrit ses rapports).
class DessinCarte : public ::testing::Test {
protected:
    RetourMuet retour;
    HorlogeFixe horloge{InstantDe(2026, 1, 1)};
    std::unique_ptr<CSessionKavrel> session;
    fs::path dossier;

    void SetUp() override
    {
        dossier = fs::temp_directory_path() / ("kavrel-dessin-" + std::to_string(::getpid()));
        fs::create_directories(dossier);
        fs::copy_file(fs::path(KAVREL_FIXTURES) / "fenetre" / "famille_quimper.ged", dossier / "famille_quimper.ged",
                      fs::copy_options::overwrite_existing);
        session = std::make_unique<CSessionKavrel>(retour, horloge);
        ASSERT_TRUE(session->Charger(KAVREL_DONNEES).empty());
        ASSERT_EQ(session->ChargerFichier((dossier / "famille_quimper.ged").string()).issue, IssueChargement::Termine);
    }
    void TearDown() override { fs::remove_all(dossier); }

    // La carte dessinée dans une image de la taille d'un panneau.
    wxImage Dessiner(const COptionsCarte& options, CCacheTextes* cache, const wxBitmap& repere = wxBitmap(),
                     CFondCarte* fondCarte = nullptr)
    {
        wxBitmap tampon(900, 700);
        {
            wxMemoryDC dc(tampon);
            SurfaceDessinWx surface(dc, FOND, repere, cache, fondCarte);
            DessinerCarte(*session, surface, options);
        }
        return tampon.ConvertToImage();
    }

    // La même chose avec une découpe qui laisse tout voir sauf le pixel du
    // coin (0, 0) : faite de deux rectangles, elle fait passer les traits
    // des contours par cairo.
    wxImage DessinerParCairo(const COptionsCarte& options)
    {
        wxBitmap tampon(900, 700);
        {
            wxMemoryDC dc(tampon);
            wxRegion region(1, 0, 899, 1);
            region.Union(0, 1, 900, 699);
            dc.SetDeviceClippingRegion(region);
            SurfaceDessinWx surface(dc, FOND, wxBitmap());
            DessinerCarte(*session, surface, options);
        }
        return tampon.ConvertToImage();
    }
};

// Pixels différents entre deux images de même taille, et le plus grand écart
// d'une composante : pour dire en quoi elles diffèrent quand elles diffèrent.
struct CEcart {
    long pixels = 0;
    int maxComposante = 0;
};

CEcart Comparer(const wxImage& a, const wxImage& b)
{
    CEcart e;
    const unsigned char* pa = a.GetData();
    const unsigned char* pb = b.GetData();
    for (long i = 0; i < static_cast<long>(a.GetWidth()) * a.GetHeight(); ++i) {
        int m = 0;
        for (int k = 0; k < 3; ++k) m = std::max(m, std::abs(pa[3 * i + k] - pb[3 * i + k]));
        if (m > 0) ++e.pixels;
        e.maxComposante = std::max(e.maxComposante, m);
    }
    return e;
}

struct CScene {
    const char* nom;
    int annee;
    double zoom, decalageX, decalageY;
    std::size_t maxEntrees;  // borne du cache
};

const CScene SCENES[] = {
    {"France1860", 1860, 0.5, 0, 0, 40000},
    // Zoom fort : noms des départements en grand, étiquettes de Quimper à l'écran.
    {"Bretagne1860", 1860, 4.0, 50, 280, 40000},
    // Peu de place dans le cache : il se vide en cours de dessin.
    {"CachePetit", 1860, 2.0, 0, 150, 7},
};

class DessinCarteScenes : public DessinCarte, public ::testing::WithParamInterface<CScene> {
protected:
    // Date et vue de la scène ; les quatre cases cochées.
    COptionsCarte PlacerScene(const CScene& s)
    {
        session->m_dateCourante = InstantDe(s.annee, 6, 1);
        session->m_zoom = s.zoom;
        session->m_decalageX = s.decalageX;
        session->m_decalageY = s.decalageY;
        COptionsCarte options;
        options.familles = options.enfants = options.isoles = options.departements = true;
        return options;
    }
};

TEST_P(DessinCarteScenes, LeCacheDonneLaMemeImageQueDrawText)
{
    const CScene& s = GetParam();
    const COptionsCarte options = PlacerScene(s);

    const wxImage reference = Dessiner(options, nullptr);
    CCacheTextes cache(s.maxEntrees);
    const wxImage premier = Dessiner(options, &cache);
    ASSERT_GT(cache.NbEntrees(), 0u) << "le contexte de dessin n'a pas de cairo : le cache n'a pas servi";
    // Sur une image, les étiquettes sont peintes par leurs masques.
    EXPECT_GT(cache.NbOctetsMasques(), 0u);
    // Deuxième dessin : les étiquettes sortent du cache.
    const wxImage second = Dessiner(options, &cache);

    // Le fond seul ne prouverait rien : la carte a bien du texte et des contours.
    EXPECT_GT(Comparer(reference, Dessiner(COptionsCarte{.contoursSeulement = true}, nullptr)).pixels, 1000);
    for (const wxImage* image : {&premier, &second}) {
        const CEcart e = Comparer(reference, *image);
        EXPECT_EQ(e.pixels, 0) << "écart maximal " << e.maxComposante;
    }
    EXPECT_LE(cache.NbEntrees(), s.maxEntrees);
    if (s.maxEntrees < 10) EXPECT_GT(cache.NbVidages(), 0u);
}

// L'image gardée du fond et des contours : reposée telle quelle tant que la
// vue ne change pas, refaite dès que l'échelle ou l'origine change.
TEST_P(DessinCarteScenes, LeFondGardeDonneLaMemeImage)
{
    const CScene& s = GetParam();
    const COptionsCarte options = PlacerScene(s);

    const wxImage reference = Dessiner(options, nullptr);
    CFondCarte fond;
    const wxImage premier = Dessiner(options, nullptr, wxBitmap(), &fond);
    ASSERT_TRUE(fond.image.IsOk()) << "le fond n'a pas été gardé";
    EXPECT_EQ(fond.echelle, s.zoom);
    const wxImage second = Dessiner(options, nullptr, wxBitmap(), &fond);
    for (const wxImage* image : {&premier, &second}) {
        const CEcart e = Comparer(reference, *image);
        EXPECT_EQ(e.pixels, 0) << "écart maximal " << e.maxComposante;
    }

    // La vue bouge : les contours sont retracés à la nouvelle place.
    session->m_decalageX += 37;
    const wxImage deplacee = Dessiner(options, nullptr);
    EXPECT_GT(Comparer(reference, deplacee).pixels, 1000);
    const CEcart e = Comparer(deplacee, Dessiner(options, nullptr, wxBitmap(), &fond));
    EXPECT_EQ(e.pixels, 0) << "écart maximal " << e.maxComposante;
    EXPECT_EQ(fond.origineX, static_cast<int>(session->m_decalageX));
}

// Les traits d'un pixel des contours (carte lisible) tracés directement
// dans les pixels de l'image : à l'œil, les mêmes que ceux de cairo. L'écart
// moyen reste sous le niveau d'une composante et seuls quelques pixels
// (joints, bords des remplissages) s'écartent nettement ; un trait décalé
// d'un demi-pixel, trop épais ou trop pâle dépasserait ces bornes.
TEST_P(DessinCarteScenes, LeTraitDirectRessembleAuTraitDeCairo)
{
    PlacerScene(GetParam());
    COptionsCarte options;
    options.contoursSeulement = options.lisible = true;
    const wxImage direct = Dessiner(options, nullptr);
    const wxImage cairo = DessinerParCairo(options);
    const unsigned char* a = direct.GetData();
    const unsigned char* b = cairo.GetData();
    long total = 0, nets = 0, traits = 0;
    const long nb = static_cast<long>(direct.GetWidth()) * direct.GetHeight();
    for (long i = 1; i < nb; ++i) {
        int m = 0;
        for (int k = 0; k < 3; ++k) {
            const int d = std::abs(a[3 * i + k] - b[3 * i + k]);
            total += d;
            m = std::max(m, d);
        }
        if (m > 64) ++nets;
        // Les pixels sombres du trait (gris 70 sur des fonds clairs).
        if (b[3 * i] < 150) ++traits;
    }
    const double moyen = static_cast<double>(total) / (3.0 * nb);
    ASSERT_GT(traits, 2000) << "pas de contours dans l'image";
    EXPECT_GT(total, 0) << "les deux dessins sont passés par le même chemin";
    EXPECT_LT(moyen, 1.0);
    EXPECT_LT(nets, traits / 20) << nets << " pixels nettement différents pour " << traits << " pixels de trait";
}

INSTANTIATE_TEST_SUITE_P(Scenes, DessinCarteScenes, ::testing::ValuesIn(SCENES),
                         [](const auto& info) { return std::string(info.param.nom); });

// Une personne marquée : sa commune reçoit l'image de repère, posée telle
// quelle même là où son masque la déclarerait transparente.
TEST_F(DessinCarte, LeRepereEstPoseSansSonMasque)
{
    session->m_dateCourante = InstantDe(1860, 6, 1);
    session->m_zoom = 4.0;
    session->m_decalageX = 50;
    session->m_decalageY = 280;
    int marques = 0;
    for (int i = 0; i < session->m_NbIndividus; ++i) {
        session->m_individus[i].m_Marque = true;
        ++marques;
    }
    ASSERT_GT(marques, 0);
    wxImage croix(10, 10);
    croix.SetRGB(wxRect(0, 0, 10, 10), 0, 200, 0);
    wxBitmap repere(croix);
    repere.SetMask(new wxMask(repere, wxColour(0, 200, 0)));  // tout transparent pour le masque
    CCacheTextes cache;
    const wxImage image = Dessiner(COptionsCarte{}, &cache, repere);
    long verts = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (image.GetRed(x, y) == 0 && image.GetGreen(x, y) == 200 && image.GetBlue(x, y) == 0) ++verts;
    EXPECT_GE(verts, 100) << "le repère de 10 × 10 pixels n'est pas posé en entier";
}

}  // namespace
