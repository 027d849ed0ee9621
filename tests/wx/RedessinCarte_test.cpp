// Le redessin partiel de la carte dans le tampon du panneau : après chaque pas
// de lecture, et après chaque changement de la vue, des cases, du survol ou
// d'un texte, l'image du tampon est pixel pour pixel celle d'un dessin
// complet dans une image neuve.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "app/logic/CSessionKavrel.h"
#include "app/logic/Carte.h"
#include "app/logic/Lecture.h"
#include "app/logic/RedessinCarte.h"
#include "app/wx/CacheTextes.h"
#include "app/wx/FondCarte.h"
#include "app/wx/SurfaceDessinWx.h"
#include "ports/Horloge.h"

namespace {

namespace fs = std::filesystem;

const wxColour FOND(233, 224, 214);
constexpr int LARGEUR = 900, HAUTEUR = 700;

// Nombre de pixels où deux images diffèrent.
long PixelsDifferents(const wxImage& a, const wxImage& b)
{
    long n = 0;
    const unsigned char* pa = a.GetData();
    const unsigned char* pb = b.GetData();
    for (long i = 0; i < static_cast<long>(LARGEUR) * HAUTEUR; ++i)
        if (pa[3 * i] != pb[3 * i] || pa[3 * i + 1] != pb[3 * i + 1] || pa[3 * i + 2] != pb[3 * i + 2]) ++n;
    return n;
}

// L'exemple de la famille bretonne chargé par le vrai enchaînement ; un
// tampon gardé d'un dessin à l'autre, comme celui du panneau, avec son cache
// d'étiquettes, son fond gardé et son redessin partiel.
class RedessinCarte : public ::testing::Test {
public:
    RetourMuet retour;
    HorlogeFixe horloge{InstantDe(2026, 1, 1)};
    std::unique_ptr<CSessionKavrel> session;
    fs::path dossier;
    wxBitmap tampon{LARGEUR, HAUTEUR};
    wxBitmap repere;
    CCacheTextes cache;
    CFondCarte fond;
    CRedessinCarte redessin;
    COptionsCarte options;

protected:
    void SetUp() override
    {
        dossier = fs::temp_directory_path() / ("kavrel-redessin-" + std::to_string(::getpid()));
        fs::create_directories(dossier);
        fs::copy_file(fs::path(KAVREL_FIXTURES) / ".." / ".." / "examples" / "famille-bretonne.ged",
                      dossier / "famille-bretonne.ged", fs::copy_options::overwrite_existing);
        session = std::make_unique<CSessionKavrel>(retour, horloge);
        ASSERT_TRUE(session->Charger(KAVREL_DONNEES).empty());
        ASSERT_EQ(session->ChargerFichier((dossier / "famille-bretonne.ged").string()).issue,
                  IssueChargement::Termine);
        // Une image de repère de 12 × 12 pixels verts.
        wxImage croix(12, 12);
        croix.SetRGB(wxRect(0, 0, 12, 12), 0, 160, 0);
        repere = wxBitmap(croix);
        options.familles = options.enfants = options.isoles = options.departements = true;
        // Le Finistère en grand : les étiquettes se chevauchent autour de Quimper.
        session->m_zoom = 4.0;
        session->m_decalageX = 50;
        session->m_decalageY = 280;
    }
    void TearDown() override { fs::remove_all(dossier); }

    // Le dessin dans le tampon gardé, par le redessin partiel.
    wxImage DessinerDansTampon()
    {
        {
            wxMemoryDC dc(tampon);
            SurfaceDessinWx surface(dc, FOND, repere, &cache, &fond);
            redessin.Dessiner(*session, surface, options);
        }
        return tampon.ConvertToImage();
    }

    // La même scène dessinée entièrement dans une image neuve, chaque texte par
    // wxDC::DrawText.
    wxImage DessinerComplet()
    {
        wxBitmap neuf(LARGEUR, HAUTEUR);
        {
            wxMemoryDC dc(neuf);
            SurfaceDessinWx surface(dc, FOND, repere);
            DessinerCarte(*session, surface, options);
        }
        return neuf.ConvertToImage();
    }
};

// Le film joué de bout en bout, dans le Finistère en grand puis dans toute la
// France, carte ordinaire puis lisible avec la légende : chaque pas redessiné
// dans le tampon donne l'image du dessin complet, et la plupart des pas ne
// repeignent que des zones.
struct CVueLecture {
    const char* nom;
    double zoom, decalageX, decalageY;
    bool lisible;
};

void PrintTo(const CVueLecture& v, std::ostream* os)
{
    *os << v.nom;
}

class RedessinLecture : public RedessinCarte, public ::testing::WithParamInterface<CVueLecture> {};

TEST_P(RedessinLecture, ChaquePasDonneLImageDuDessinComplet)
{
    const CVueLecture& vue = GetParam();
    session->m_zoom = vue.zoom;
    session->m_decalageX = vue.decalageX;
    session->m_decalageY = vue.decalageY;
    options.lisible = options.legende = vue.lisible;
    DebuterLecture(*session);
    DessinerDansTampon();
    int pas = 0, partiels = 0, repeints = 0;
    while (PasDeLecture(*session).action == ActionMinuteur::Afficher && pas < 200) {
        PreparerAffichage(*session);
        const wxImage image = DessinerDansTampon();
        ++pas;
        const CRedessinCarte::CBilan& bilan = redessin.Bilan();
        if (bilan.partiel) ++partiels;
        if (bilan.partiel && bilan.rejoues > 0) ++repeints;
        const long ecart = PixelsDifferents(DessinerComplet(), image);
        ASSERT_EQ(ecart, 0) << "pas " << pas << ", date " << CurseursDe(session->m_dateCourante).annee
                            << (bilan.partiel ? ", redessin partiel de " : ", dessin complet de ") << bilan.rejoues
                            << " appels sur " << bilan.operations;
    }
    EXPECT_GE(pas, 90) << "le film de l'exemple n'a pas été joué";
    // Le redessin partiel a vraiment servi, et il a vraiment repeint.
    EXPECT_GE(partiels, pas * 3 / 4);
    EXPECT_GE(repeints, pas / 4);
}

const CVueLecture VUES[] = {
    {"Finistere", 4.0, 50, 280, false},
    {"France", 0.5, 0, 0, false},
    {"FinistereLisible", 4.0, 50, 280, true},
};

INSTANTIATE_TEST_SUITE_P(Vues, RedessinLecture, ::testing::ValuesIn(VUES),
                         [](const auto& info) { return std::string(info.param.nom); });

// Un changement entre deux dessins, à la même date : l'image suivante est celle
// du dessin complet, jamais celle que le tampon gardait.
enum class Attendu { Zones, Tout, LUnOuLAutre };

struct CChangement {
    const char* nom;
    std::function<void(RedessinCarte&)> changer;
    Attendu attendu;  // zones seulement, tout redessiné, ou selon l'étendue du changement
};

// Le premier individu vivant à la date de lecture dont le prénom est écrit.
CIndividu* PremierVivant(CSessionKavrel& s)
{
    for (int i = 0; i < s.m_NbIndividus; ++i)
        if (s.m_individus[i].EstVivant(s.m_dateCourante) && !s.m_individus[i].m_Prenoms.empty())
            return &s.m_individus[i];
    return nullptr;
}

// La commune la plus peuplée de la carte.
CCommune* CommunePeuplee(CSessionKavrel& s)
{
    CCommune* meilleure = nullptr;
    for (const int i : s.m_communesSurCarte) {
        CCommune& c = s.m_villes.m_Communes[i];
        if (meilleure == nullptr || c.m_NbLignes > meilleure->m_NbLignes) meilleure = &c;
    }
    return meilleure;
}

const CChangement CHANGEMENTS[] = {
    // Même place, même longueur : seul le texte de l'étiquette change.
    {"PrenomChange",
     [](RedessinCarte& t) {
         CIndividu* p = PremierVivant(*t.session);
         ASSERT_NE(p, nullptr);
         p->m_Prenoms[0] = p->m_Prenoms[0] == 'Z' ? 'Y' : 'Z';
     },
     Attendu::Zones},
    {"Zoom", [](RedessinCarte& t) { t.session->m_zoom *= 1.2; }, Attendu::Tout},
    {"Glisser", [](RedessinCarte& t) { t.session->m_decalageX += 3; }, Attendu::Tout},
    {"EnfantsDecoches", [](RedessinCarte& t) { t.options.enfants = false; }, Attendu::LUnOuLAutre},
    {"NomsDepartementsDecoches", [](RedessinCarte& t) { t.options.departements = false; }, Attendu::LUnOuLAutre},
    {"Survol",
     [](RedessinCarte& t) {
         CCommune* c = CommunePeuplee(*t.session);
         ASSERT_NE(c, nullptr);
         c->m_Survol = true;
     },
     Attendu::Zones},
    {"Repli",
     [](RedessinCarte& t) {
         CCommune* c = CommunePeuplee(*t.session);
         ASSERT_NE(c, nullptr);
         c->m_Replie = true;
     },
     Attendu::Zones},
    {"CarteLisible", [](RedessinCarte& t) { t.options.lisible = t.options.legende = true; }, Attendu::Tout},
    {"Legende", [](RedessinCarte& t) { t.options.legende = true; }, Attendu::Zones},
    // Les mises en page gardées sont jetées : les étendues gardées par le
    // redessin restent justes.
    {"CacheVide",
     [](RedessinCarte& t) {
         t.cache.Vider();
         CIndividu* p = PremierVivant(*t.session);
         ASSERT_NE(p, nullptr);
         p->m_Prenoms += "ne";
     },
     Attendu::Zones},
    // Un autre dessin a recouvert le tampon : oublié, tout est redessiné.
    {"TamponRecouvert",
     [](RedessinCarte& t) {
         {
             wxMemoryDC dc(t.tampon);
             dc.SetBackground(*wxBLACK_BRUSH);
             dc.Clear();
         }
         t.redessin.Oublier();
     },
     Attendu::Tout},
    // Le fond gardé ne correspond plus : la surface refuse les zones.
    {"FondPerdu",
     [](RedessinCarte& t) {
         t.fond = CFondCarte();
         CIndividu* p = PremierVivant(*t.session);
         ASSERT_NE(p, nullptr);
         p->m_Prenoms += "e";
     },
     Attendu::Tout},
};

void PrintTo(const CChangement& c, std::ostream* os)
{
    *os << c.nom;
}

class RedessinChangement : public RedessinCarte, public ::testing::WithParamInterface<CChangement> {};

TEST_P(RedessinChangement, LeTamponMontreLeNouveauDessin)
{
    const CChangement& changement = GetParam();
    session->m_dateCourante = InstantDe(1890, 6, 1);
    const wxImage avant = DessinerDansTampon();
    ASSERT_EQ(PixelsDifferents(DessinerComplet(), avant), 0);
    // Le même dessin une seconde fois : rien à repeindre.
    DessinerDansTampon();
    EXPECT_TRUE(redessin.Bilan().partiel);
    EXPECT_EQ(redessin.Bilan().rejoues, 0);

    changement.changer(*this);
    const wxImage garde = tampon.ConvertToImage();
    const wxImage apres = DessinerDansTampon();
    const wxImage complet = DessinerComplet();
    EXPECT_GT(PixelsDifferents(complet, garde), 0) << "le tampon montrait déjà le nouveau dessin";
    EXPECT_EQ(PixelsDifferents(complet, apres), 0);
    if (changement.attendu != Attendu::LUnOuLAutre)
        EXPECT_EQ(redessin.Bilan().partiel, changement.attendu == Attendu::Zones);
    if (redessin.Bilan().partiel) EXPECT_GT(redessin.Bilan().rejoues, 0);
}

INSTANTIATE_TEST_SUITE_P(Changements, RedessinChangement, ::testing::ValuesIn(CHANGEMENTS),
                         [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
