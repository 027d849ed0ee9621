#include "app/wx/MesureFenetre.h"

#include <time.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace mesure_fenetre {

namespace {

const char* Variable()
{
    static const char* valeur = std::getenv("KAVREL_MESURE");
    return valeur;
}

// Millisecondes écoulées depuis le lancement, à l'instant présent.
double DepuisLancement()
{
    const char* valeur = Variable();
    char* fin = nullptr;
    const long long lancementNs = std::strtoll(valeur, &fin, 10);
    // Une heure plausible (après 2001) donnée par le script qui a lancé le programme.
    if (fin != valeur && *fin == '\0' && lancementNs > 1'000'000'000'000'000'000LL) {
        timespec t{};
        clock_gettime(CLOCK_REALTIME, &t);
        const long long maintenantNs = static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
        return static_cast<double>(maintenantNs - lancementNs) / 1e6;
    }
    // Sinon le démarrage du processus : champ 22 de /proc/self/stat, en tops
    // d'horloge depuis l'amorçage, comparé à l'horloge depuis l'amorçage.
    std::ifstream stat("/proc/self/stat");
    std::string ligne;
    std::getline(stat, ligne);
    const std::size_t parenthese = ligne.rfind(')');
    if (parenthese == std::string::npos) return 0;
    std::istringstream champs(ligne.substr(parenthese + 2));
    std::string champ;
    // Après le nom viennent les champs 3, 4, … : le 22e est le 20e de cette suite.
    for (int i = 3; i <= 22 && champs >> champ; ++i) {
    }
    const double demarrage = std::strtod(champ.c_str(), nullptr) / static_cast<double>(sysconf(_SC_CLK_TCK));
    timespec t{};
    clock_gettime(CLOCK_BOOTTIME, &t);
    return (static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9 - demarrage) * 1000.0;
}

double g_debutBoite = 0;
double g_dansLesBoites = 0;
int g_boitesOuvertes = 0;

}  // namespace

bool Active()
{
    const char* valeur = Variable();
    return valeur != nullptr && *valeur != '\0';
}

double Maintenant()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Les millisecondes au dixième, toujours avec un point décimal : les lignes
// sont lues par des scripts, quelle que soit la langue de la fenêtre (printf
// suivrait la locale française et écrirait une virgule).
std::string TexteMillisecondes(double millisecondes)
{
    char texte[32];
    const auto [fin, erreur] = std::to_chars(texte, texte + sizeof texte, millisecondes, std::chars_format::fixed, 1);
    return erreur == std::errc() ? std::string(texte, fin) : std::string("nan");
}

void Noter(const char* repere)
{
    if (!Active()) return;
    std::fprintf(stderr, "kavrel-mesure %s %s\n", repere, TexteMillisecondes(DepuisLancement()).c_str());
    std::fflush(stderr);
}

void NoterDuree(const std::string& nom, double millisecondes)
{
    if (!Active()) return;
    std::fprintf(stderr, "kavrel-mesure %s %s\n", nom.c_str(), TexteMillisecondes(millisecondes).c_str());
    std::fflush(stderr);
}

void DebutBoite()
{
    if (g_boitesOuvertes++ == 0) g_debutBoite = Maintenant();
}

void FinBoite()
{
    if (g_boitesOuvertes > 0 && --g_boitesOuvertes == 0) g_dansLesBoites += Maintenant() - g_debutBoite;
}

double MillisecondesDansLesBoites()
{
    return g_dansLesBoites;
}

}  // namespace mesure_fenetre
