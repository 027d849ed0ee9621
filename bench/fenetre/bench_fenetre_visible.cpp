// Ce que l'utilisateur attend, mesuré sur la vraie fenêtre : le contrôleur
// de la fenêtre, en 1920 × 1080 sous Xvfb, ouvre la généalogie synthétique
// de 60 000 individus en carte lisible au 1er janvier 1850 ; chaque mesure va
// du geste (événement de la molette, du pointeur, ou vue changée) jusqu'à ce
// que le serveur X ait fini de montrer l'image (la peinture du panneau faite,
// puis un aller-retour avec le serveur). Le temps est celui de l'horloge
// murale : le travail du serveur X compte, comme pour l'utilisateur.
//
// À lancer sous xvfb-run : xvfb-run -a -s '-screen 0 1920x1080x24' ...
#include <benchmark/benchmark.h>

#include <gdk/gdk.h>
#include <glib.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include <wx/app.h>
#include <wx/config.h>
#include <wx/evtloop.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/slider.h>

#include "app/logic/Carte.h"
#include "app/wx/OrvanelMainFrame.h"
#include "bench/fenetre/FichierSynthetique.h"
#include "ports/Retour.h"

namespace {

// Le contrôleur, ses gestes à portée de main, et un compte de ses peintures.
class FenetreMesuree : public OrvanelMainFrame {
public:
    FenetreMesuree(const std::string& dossierDonnees, Retour& retour)
        : OrvanelMainFrame(nullptr, dossierDonnees, &retour, nullptr)
    {
    }
    using OrvanelMainFrame::FinirGlissementParImage;
    using OrvanelMainFrame::m_panelCarte;
    using OrvanelMainFrame::m_sliderAnnee;
    using OrvanelMainFrame::m_sliderJour;
    using OrvanelMainFrame::m_sliderMois;

    int peintures = 0;
    // Début et fin de la dernière peinture du panneau.
    std::chrono::steady_clock::time_point debutPeinture, finPeinture;

protected:
    // Un clic sur une commune n'ouvre pas sa liste : personne pour la fermer.
    int ChoisirDansLaCommune(const wxString&, const std::vector<CLigneLisible>&) override { return -1; }
    void OnPanelPaint(wxPaintEvent& event) override
    {
        debutPeinture = std::chrono::steady_clock::now();
        OrvanelMainFrame::OnPanelPaint(event);
        finPeinture = std::chrono::steady_clock::now();
        ++peintures;
    }
};

RetourMuet g_retour;
FenetreMesuree* g_fenetre = nullptr;

// Attend la prochaine peinture du panneau, puis que le serveur X ait traité
// tout ce qu'on lui a envoyé ; faux si rien n'a été peint en deux secondes.
bool AttendreImage(FenetreMesuree& f)
{
    const int avant = f.peintures;
    const auto debut = std::chrono::steady_clock::now();
    while (f.peintures == avant) {
        if (!g_main_context_iteration(nullptr, FALSE)) g_usleep(100);
        if (std::chrono::steady_clock::now() - debut > std::chrono::seconds(2)) {
            return false;
        }
    }
    gdk_display_sync(gdk_display_get_default());
    return true;
}

double Secondes(std::chrono::steady_clock::time_point debut)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
}

// Où passe le temps d'un geste, en millisecondes cumulées : avant que la
// peinture commence (la boucle d'événements de GTK, qui cadence ses images),
// la peinture elle-même, puis le serveur X qui finit de montrer l'image.
struct CParts {
    double attente = 0, peinture = 0, serveur = 0;
    int n = 0;

    void Ajouter(const FenetreMesuree& f, std::chrono::steady_clock::time_point debut)
    {
        const auto fin = std::chrono::steady_clock::now();
        const auto ms = [](auto d) { return std::chrono::duration<double, std::milli>(d).count(); };
        attente += ms(f.debutPeinture - debut);
        peinture += ms(f.finPeinture - f.debutPeinture);
        serveur += ms(fin - f.finPeinture);
        ++n;
    }
    void Ecrire(benchmark::State& etat) const
    {
        if (n == 0) return;
        etat.counters["attente_ms"] = attente / n;
        etat.counters["peinture_ms"] = peinture / n;
        etat.counters["serveur_ms"] = serveur / n;
    }
};

// Le geste de la souris donné au panneau, comme par le serveur X.
void Souris(FenetreMesuree& f, wxEventType type, int x, int y, bool gauche, int rotation = 0)
{
    wxMouseEvent ev(type);
    ev.SetEventObject(f.m_panelCarte);
    ev.SetId(f.m_panelCarte->GetId());
    ev.m_x = x;
    ev.m_y = y;
    ev.m_leftDown = gauche;
    ev.m_wheelRotation = rotation;
    ev.m_wheelDelta = 120;
    ev.m_wheelAxis = wxMOUSE_WHEEL_VERTICAL;
    f.m_panelCarte->GetEventHandler()->ProcessEvent(ev);
}

// Attend l'image du geste commencé en debut et la compte dans la mesure ;
// faux (et la mesure arrêtée) si le panneau ne s'est pas repeint.
bool MesurerImage(benchmark::State& etat, FenetreMesuree& f, CParts& parts, std::chrono::steady_clock::time_point debut)
{
    if (!AttendreImage(f)) {
        etat.SkipWithError("le panneau ne s'est pas repeint");
        return false;
    }
    etat.SetIterationTime(Secondes(debut));
    parts.Ajouter(f, debut);
    return true;
}

// Fin d'un geste : le dessin complet de la vue atteinte, montré.
void FinirGeste(FenetreMesuree& f)
{
    f.FinirGlissementParImage();
    AttendreImage(f);
}

// Redessin complet d'une vue changée (après un glisser ou la molette) : la
// vue bouge d'un pixel, aller puis retour, et la carte entière est redessinée.
void BM_Fenetre_RedessinComplet(benchmark::State& etat)
{
    FenetreMesuree& f = *g_fenetre;
    CParts parts;
    int pas = 0;
    for (auto _ : etat) {
        const auto debut = std::chrono::steady_clock::now();
        f.m_decalageX += (++pas % 2 == 0 ? 1 : -1) / f.m_zoom;
        f.DessinerCarte();
        if (!MesurerImage(etat, f, parts, debut)) break;
    }
    parts.Ecrire(etat);
}
BENCHMARK(BM_Fenetre_RedessinComplet)->UseManualTime()->Unit(benchmark::kMillisecond);

// Un cran de molette : l'argument 0 mesure le premier cran d'un geste (la
// carte vient d'être dessinée en entier, hors mesure), 1 le cran qui suit.
void BM_Fenetre_Molette(benchmark::State& etat)
{
    FenetreMesuree& f = *g_fenetre;
    CParts parts;
    const bool suivant = etat.range(0) != 0;
    const wxSize taille = f.m_panelCarte->GetClientSize();
    int pas = 0;
    for (auto _ : etat) {
        ++pas;
        const int x = taille.x / 4 + (pas % 7) * taille.x / 14, y = taille.y / 4 + (pas % 5) * taille.y / 10;
        const int sens = pas % 2 == 0 ? 120 : -120;
        if (suivant) {
            Souris(f, wxEVT_MOUSEWHEEL, x, y, false, sens);
            AttendreImage(f);
        }
        const auto debut = std::chrono::steady_clock::now();
        Souris(f, wxEVT_MOUSEWHEEL, x, y, false, suivant ? -sens : sens);
        if (!MesurerImage(etat, f, parts, debut)) break;
        // L'arrêt de la molette : le dessin complet, hors mesure.
        FinirGeste(f);
    }
    parts.Ecrire(etat);
}
BENCHMARK(BM_Fenetre_Molette)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Laisse la boucle d'événements tourner une centaine de millisecondes : ce
// que la fenêtre fait après une image (changement de taille achevé,
// préparations faites au repos) est fait avant le geste suivant.
void Repos()
{
    const auto debut = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - debut < std::chrono::milliseconds(100)) {
        if (!g_main_context_iteration(nullptr, FALSE)) g_usleep(1000);
        wxTheApp->ProcessPendingEvents();
    }
    gdk_display_sync(gdk_display_get_default());
}

// Le premier cran de molette après un changement de taille de la fenêtre
// (comme après son ouverture) : la fenêtre perd ou reprend 8 pixels de
// large, la carte est redessinée en entier et la fenêtre passe au repos, hors
// mesure ; puis un cran au milieu du panneau.
void BM_Fenetre_PremierCranApresTaille(benchmark::State& etat)
{
    FenetreMesuree& f = *g_fenetre;
    CParts parts;
    int pas = 0;
    for (auto _ : etat) {
        ++pas;
        etat.PauseTiming();
        const wxSize avant = f.m_panelCarte->GetClientSize();
        f.SetSize(0, 0, 1920 - 8 * (pas % 2), 1080);
        Repos();
        const wxSize taille = f.m_panelCarte->GetClientSize();
        etat.ResumeTiming();
        if (taille == avant) {
            etat.SkipWithError("le panneau n'a pas changé de taille");
            break;
        }
        const auto debut = std::chrono::steady_clock::now();
        Souris(f, wxEVT_MOUSEWHEEL, taille.x / 2, taille.y / 2, false, pas % 2 == 0 ? 120 : -120);
        if (!MesurerImage(etat, f, parts, debut)) break;
        FinirGeste(f);
    }
    f.SetSize(0, 0, 1920, 1080);
    Repos();
    parts.Ecrire(etat);
}
BENCHMARK(BM_Fenetre_PremierCranApresTaille)->UseManualTime()->Unit(benchmark::kMillisecond);

// Un mouvement du pointeur pendant un glisser, bouton gauche enfoncé.
void BM_Fenetre_Glisser(benchmark::State& etat)
{
    FenetreMesuree& f = *g_fenetre;
    CParts parts;
    const wxSize taille = f.m_panelCarte->GetClientSize();
    const int x0 = taille.x / 2, y0 = taille.y / 2;
    Souris(f, wxEVT_LEFT_DOWN, x0, y0, true);
    int pas = 0;
    for (auto _ : etat) {
        ++pas;
        const auto debut = std::chrono::steady_clock::now();
        Souris(f, wxEVT_MOTION, x0 + (pas % 40) - 20, y0 + (pas % 30) - 15, true);
        if (!MesurerImage(etat, f, parts, debut)) break;
    }
    parts.Ecrire(etat);
    Souris(f, wxEVT_LEFT_UP, x0, y0, false);
    AttendreImage(f);
}
BENCHMARK(BM_Fenetre_Glisser)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const std::string fichier = FichierSynthetique();
    // Comme le programme : GTK sans OpenGL.
    setenv("GDK_GL", "disable", 0);
    int argcWx = 1;
    wxApp::SetInstance(new wxApp());
    if (!wxEntryStart(argcWx, argv)) return 1;
    wxInitAllImageHandlers();
    // Réglages dans un fichier jetable : jamais ceux de l'utilisateur.
    const wxString configuration = wxFileName::CreateTempFileName(wxT("kavrel-bench-visible"));
    wxConfigBase::Set(
        new wxFileConfig(wxT("kavrel"), wxEmptyString, configuration, wxEmptyString, wxCONFIG_USE_LOCAL_FILE));
    int statut = 0;
    {
        wxEventLoop boucle;
        wxEventLoopActivator activation(&boucle);
        g_fenetre = new FenetreMesuree(KAVREL_DONNEES, g_retour);
        FenetreMesuree& f = *g_fenetre;
    CParts parts;
        f.SetSize(0, 0, 1920, 1080);
        f.Show();
        if (fichier.empty() || !f.OuvrirFichier(wxString::FromUTF8(fichier))) {
            std::fprintf(stderr, "chargement impossible : %s\n", fichier.c_str());
            statut = 1;
        } else {
            // Le 1er janvier 1850, réglettes placées puis celle des années relâchée.
            f.m_sliderJour->SetValue(1);
            f.m_sliderMois->SetValue(1);
            f.m_sliderAnnee->SetValue(1850);
            wxScrollEvent ev(wxEVT_SCROLL_CHANGED, f.m_sliderAnnee->GetId(), 1850, wxHORIZONTAL);
            ev.SetEventObject(f.m_sliderAnnee);
            f.m_sliderAnnee->ProcessWindowEvent(ev);
            f.DessinerCarte();
            AttendreImage(f);
            const wxSize taille = f.m_panelCarte->GetClientSize();
            benchmark::AddCustomContext("panneau", std::to_string(taille.x) + " x " + std::to_string(taille.y));
            benchmark::AddCustomContext("carte_lisible", f.CarteLisible() ? "oui" : "non");
            benchmark::RunSpecifiedBenchmarks();
        }
        benchmark::Shutdown();
        delete wxConfigBase::Set(nullptr);
        wxRemoveFile(configuration);
        std::fflush(nullptr);
        std::_Exit(statut);
    }
}
