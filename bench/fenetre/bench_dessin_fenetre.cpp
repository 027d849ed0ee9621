// Mesure du dessin complet de la carte par wxWidgets : la généalogie
// synthétique de 60 000 individus, chargée comme par la fenêtre, dessinée avec
// les quatre cases cochées dans un tampon hors écran de la taille du panneau,
// comme le fait le gestionnaire de peinture. À lancer sous xvfb-run.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/app.h>
#include <wx/init.h>

#include "app/logic/CSessionKavrel.h"
#include "app/logic/CadrageVue.h"
#include "app/logic/Carte.h"
#include "app/logic/ImageEntreVues.h"
#include "app/logic/Lecture.h"
#include "app/logic/RedessinCarte.h"
#include "app/wx/CacheTextes.h"
#include "app/wx/FondCarte.h"
#include "app/wx/GlisserFenetre.h"
#include "app/wx/SurfaceDessinWx.h"
#include "bench/fenetre/FichierSynthetique.h"
#include "ports/Horloge.h"

namespace {

struct CContexte {
    RetourMuet retour;
    HorlogeFixe horloge{InstantDe(2026, 1, 1)};
    std::unique_ptr<CSessionKavrel> session = std::make_unique<CSessionKavrel>(retour, horloge);
    CCacheTextes cache;
    CFondCarte fond;
    bool pret = false;
};

CContexte& Contexte()
{
    static CContexte contexte;
    if (!contexte.pret) {
        contexte.pret = contexte.session->Charger(KAVREL_DONNEES).empty() &&
                        contexte.session->ChargerFichier(FichierSynthetique()).issue == IssueChargement::Termine;
    }
    return contexte;
}

// Dessin de toute la carte à une date donnée (année en argument), vue de
// départ (zoom 0,5) ou zoomée, dans un panneau de 1600 × 900 pixels.
void DessinComplet(benchmark::State& etat, double zoom, double decalageX, double decalageY, bool cases = true,
                   bool glisser = false, bool lisible = false)
{
    CContexte& c = Contexte();
    if (!c.pret) {
        etat.SkipWithError("répertoire ou fichier synthétique indisponible");
        return;
    }
    c.session->m_dateCourante = InstantDe(static_cast<int>(etat.range(0)), 1, 1);
    c.session->m_zoom = zoom;
    c.session->m_decalageX = decalageX;
    c.session->m_decalageY = decalageY;
    wxBitmap tampon(1600, 900);
    wxMemoryDC dc(tampon);
    wxBitmap repere;
    COptionsCarte options;
    options.familles = options.enfants = options.isoles = options.departements = cases;
    options.lisible = options.legende = lisible;
    // Le cache des étiquettes survit aux dessins, comme celui de la fenêtre :
    // on mesure le dessin d'une carte déjà montrée (glisser, survoler, cocher
    // une case), après un premier dessin non compté qui remplit le cache.
    // L'image du fond et des contours est gardée tant que la vue ne bouge pas ;
    // en glissant, la vue change à chaque dessin et les contours sont retracés.
    CCacheTextes& cache = c.cache;
    c.fond = CFondCarte();
    {
        SurfaceDessinWx surface(dc, wxColour(233, 224, 214), repere, &cache, &c.fond);
        DessinerCarte(*c.session, surface, options);
    }
    int population = 0;
    int pas = 0;
    for (auto _ : etat) {
        if (glisser) c.session->m_decalageX = decalageX + (++pas % 2);
        SurfaceDessinWx surface(dc, wxColour(233, 224, 214), repere, &cache, &c.fond);
        population = DessinerCarte(*c.session, surface, options);
        benchmark::DoNotOptimize(population);
    }
    c.session->m_decalageX = decalageX;
    etat.counters["population"] = population;
    etat.counters["etiquettes"] = static_cast<double>(cache.NbEntrees());
    etat.counters["masques_Mo"] = static_cast<double>(cache.NbOctetsMasques()) / (1 << 20);
    etat.counters["communes"] = static_cast<double>(c.session->m_communesSurCarte.size());
}

// Le panneau de la fenêtre : un tampon de 1600 × 900 pixels gardé d'un dessin
// à l'autre, les quatre cases cochées, et le redessin qui ne repeint que ce qui
// a changé. Le premier dessin, complet, est fait à la construction, hors mesure.
struct CPanneauBanc {
    explicit CPanneauBanc(CContexte& c) : contexte(c), dc(tampon)
    {
        options.familles = options.enfants = options.isoles = options.departements = true;
        contexte.fond = CFondCarte();
        Dessiner(*contexte.session);
    }

    int Dessiner(CSessionKavrel& session)
    {
        SurfaceDessinWx surface(dc, wxColour(233, 224, 214), repere, &contexte.cache, &contexte.fond);
        return redessin.Dessiner(session, surface, options);
    }

    CContexte& contexte;
    wxBitmap tampon{1600, 900};
    wxMemoryDC dc;
    wxBitmap repere;
    COptionsCarte options;
    CRedessinCarte redessin;
};

// Un pas de la lecture du film, vue de départ, quatre cases cochées : la
// position est placée au 15 juin de l'année en argument, puis, entre deux
// dessins, la session avance d'un événement comme au pas du minuteur de la
// fenêtre (hors mesure). La carte est redessinée dans le même tampon, comme
// le panneau : seul ce qui a changé depuis le dessin précédent est repeint.
// Chaque répétition joue les mêmes 50 pas ; le temps est leur moyenne. (Le
// 1er janvier, les dates réduites à l'année entrent toutes d'un coup : ce
// pas-là, un par an, change une grande part de la carte et se redessine en
// entier.)
void BM_DessinFenetre_Tic(benchmark::State& etat)
{
    CContexte& c = Contexte();
    if (!c.pret) {
        etat.SkipWithError("répertoire ou fichier synthétique indisponible");
        return;
    }
    CSessionKavrel& session = *c.session;
    session.m_zoom = 0.5;
    session.m_decalageX = session.m_decalageY = 0;
    AllerALaDate(session, 15, 6, static_cast<int>(etat.range(0)));
    PreparerAffichage(session);
    CPanneauBanc panneau(c);
    const CRedessinCarte& redessin = panneau.redessin;
    int population = 0;
    double rejoues = 0, partiels = 0, tics = 0, differents = 0, zones = 0;
    for (auto _ : etat) {
        etat.PauseTiming();
        PasDeLecture(session);
        PreparerAffichage(session);
        etat.ResumeTiming();
        population = panneau.Dessiner(session);
        benchmark::DoNotOptimize(population);
        rejoues += redessin.Bilan().rejoues;
        differents += redessin.Bilan().differents;
        zones += redessin.Bilan().zones;
        partiels += redessin.Bilan().partiel ? 1 : 0;
        tics += 1;
    }
    etat.counters["population"] = population;
    etat.counters["etiquettes_rejouees"] = tics > 0 ? rejoues / tics : 0;
    etat.counters["partiels"] = tics > 0 ? partiels / tics : 0;
    etat.counters["appels_changes"] = tics > 0 ? differents / tics : 0;
    etat.counters["zones"] = tics > 0 ? zones / tics : 0;
}
BENCHMARK(BM_DessinFenetre_Tic)->Arg(1900)->Arg(1920)->Iterations(50)->Unit(benchmark::kMillisecond);

void BM_DessinFenetre_France(benchmark::State& etat)
{
    DessinComplet(etat, 0.5, 0, 0);
}
BENCHMARK(BM_DessinFenetre_France)->Arg(1800)->Arg(1900)->Arg(1920)->Unit(benchmark::kMillisecond);

void BM_DessinFenetre_Zoom(benchmark::State& etat)
{
    DessinComplet(etat, 2.0, 200, 200);
}
BENCHMARK(BM_DessinFenetre_Zoom)->Arg(1900)->Unit(benchmark::kMillisecond);

// En glissant la carte : la vue change à chaque dessin.
void BM_DessinFenetre_Glisser(benchmark::State& etat)
{
    DessinComplet(etat, 0.5, 0, 0, true, true);
}
BENCHMARK(BM_DessinFenetre_Glisser)->Arg(1800)->Arg(1900)->Unit(benchmark::kMillisecond);

// En glissant la carte comme dans le panneau de la fenêtre : le dessin passe
// par le redessin partiel, qui, la vue changeant à chaque fois, redessine
// tout (enregistrement, étendues et calque des étiquettes en plus du dessin).
void BM_DessinFenetre_GlisserPanneau(benchmark::State& etat)
{
    CContexte& c = Contexte();
    if (!c.pret) {
        etat.SkipWithError("répertoire ou fichier synthétique indisponible");
        return;
    }
    CSessionKavrel& session = *c.session;
    session.m_dateCourante = InstantDe(static_cast<int>(etat.range(0)), 1, 1);
    session.m_zoom = 0.5;
    session.m_decalageX = session.m_decalageY = 0;
    CPanneauBanc panneau(c);
    int pas = 0;
    for (auto _ : etat) {
        session.m_decalageX = ++pas % 2;
        benchmark::DoNotOptimize(panneau.Dessiner(session));
    }
    session.m_decalageX = 0;
}
BENCHMARK(BM_DessinFenetre_GlisserPanneau)->Arg(1900)->Unit(benchmark::kMillisecond);

// La dernière image du panneau (1900 × 800) que reposent le glissement et la
// molette : la carte lisible au 1er janvier de l'année, dessinée une fois hors
// mesure ; la session reste à cette date et à cette vue.
wxBitmap ImageLisibleDuPanneau(CContexte& c, int annee)
{
    CSessionKavrel& session = *c.session;
    session.m_dateCourante = InstantDe(annee, 1, 1);
    session.m_zoom = 0.7;
    session.m_decalageX = session.m_decalageY = 0;
    wxBitmap image(1900, 800);
    wxMemoryDC dc(image);
    wxBitmap repere;
    COptionsCarte options;
    options.familles = options.departements = options.lisible = options.legende = true;
    SurfaceDessinWx surface(dc, wxColour(233, 224, 214), repere, &c.cache, &c.fond);
    DessinerCarte(session, surface, options);
    return image;
}

// En glissant la carte comme la fenêtre le fait maintenant : pendant le
// mouvement, la dernière image du panneau (1900 × 800, la carte lisible de
// 1850 dessinée une fois hors mesure) est reposée décalée du déplacement du
// pointeur, sans redessin ; le dessin complet n'a lieu qu'à la pause ou au
// relâché (voir BM_DessinFenetre_GlisserPanneau et BM_DessinFenetre_Lisible).
void BM_DessinFenetre_GlisserImage(benchmark::State& etat)
{
    CContexte& c = Contexte();
    if (!c.pret) {
        etat.SkipWithError("répertoire ou fichier synthétique indisponible");
        return;
    }
    const wxBitmap image = ImageLisibleDuPanneau(c, static_cast<int>(etat.range(0)));
    wxBitmap ecran(1900, 800);
    wxMemoryDC dc(ecran);
    int pas = 0;
    for (auto _ : etat) {
        ++pas;
        PoserImageDecalee(dc, image, (pas % 40) - 20, (pas % 30) - 15, wxColour(233, 224, 214));
    }
}
BENCHMARK(BM_DessinFenetre_GlisserImage)->Arg(1850)->Unit(benchmark::kMillisecond);

// Un cran de molette comme la fenêtre le fait maintenant : la dernière image
// du panneau (1900 × 800, la carte lisible de l'année dessinée une fois hors
// mesure) est reposée agrandie (1,2) ou réduite (1 / 1,2) autour du pointeur,
// sans redessin ; le dessin complet n'a lieu qu'à l'arrêt de la molette (voir
// BM_DessinFenetre_LisibleGlisser, où la vue change à chaque dessin).
void BM_DessinFenetre_Molette(benchmark::State& etat)
{
    CContexte& c = Contexte();
    if (!c.pret) {
        etat.SkipWithError("répertoire ou fichier synthétique indisponible");
        return;
    }
    CSessionKavrel& session = *c.session;
    const wxBitmap image = ImageLisibleDuPanneau(c, static_cast<int>(etat.range(0)));
    const CVueCarte vueImage = VueDe(session);
    // Préparée pour le contexte graphique une fois par geste, comme la fenêtre.
    const wxGraphicsBitmap imageGc = wxGraphicsRenderer::GetDefaultRenderer()->CreateBitmap(image);
    wxBitmap ecran(1900, 800);
    wxMemoryDC dc(ecran);
    int pas = 0;
    for (auto _ : etat) {
        // Un cran avant puis un cran arrière, sous un pointeur qui se déplace.
        etat.PauseTiming();
        session.m_zoom = 0.7;
        session.m_decalageX = session.m_decalageY = 0;
        ++pas;
        ZoomerCarte(session, 300 + (pas % 7) * 200, 150 + (pas % 5) * 120, pas % 2 == 0 ? 120 : -120);
        const CImageEntreVues t = ImageEntreVues(vueImage, VueDe(session));
        etat.ResumeTiming();
        PoserImageTransformee(dc, image, t, wxColour(233, 224, 214), etat.range(1) != 0 ? &imageGc : nullptr);
    }
    session.m_zoom = 0.5;
    session.m_decalageX = session.m_decalageY = 0;
}
// Second argument : 1 quand l'image est déjà préparée pour le contexte
// graphique (les crans qui suivent le premier), 0 au premier cran.
BENCHMARK(BM_DessinFenetre_Molette)->Args({1920, 0})->Args({1920, 1})->Unit(benchmark::kMillisecond);

// Cases décochées : contours, noms et croix des communes seulement.
void BM_DessinFenetre_CasesDecochees(benchmark::State& etat)
{
    DessinComplet(etat, 0.5, 0, 0, false);
}
BENCHMARK(BM_DessinFenetre_CasesDecochees)->Arg(1900)->Unit(benchmark::kMillisecond);

// Carte lisible et légende, cases décochées comme au démarrage : placement des
// noms des communes mesurés par pango, « +N », contours d'un pixel.
void BM_DessinFenetre_Lisible(benchmark::State& etat)
{
    DessinComplet(etat, 0.5, 0, 0, false, false, true);
}
BENCHMARK(BM_DessinFenetre_Lisible)->Arg(1850)->Arg(1900)->Arg(1920)->Unit(benchmark::kMillisecond);

// La même en glissant : contours retracés à chaque dessin.
void BM_DessinFenetre_LisibleGlisser(benchmark::State& etat)
{
    DessinComplet(etat, 0.5, 0, 0, false, true, true);
}
BENCHMARK(BM_DessinFenetre_LisibleGlisser)->Arg(1850)->Arg(1920)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Une application graphique sans fenêtre : GTK et l'affichage sont prêts.
    wxApp::SetInstance(new wxApp());
    if (!wxEntryStart(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    wxEntryCleanup();
    return 0;
}
