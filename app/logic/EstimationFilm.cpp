// Durée, nombre d'événements et taille estimée d'un film exporté.
#include "app/logic/EstimationFilm.h"

#include <cmath>

#include "app/logic/FormatsMessages.h"

namespace {

// Octets d'une image clé par racine carrée de pixel : mesuré sur une
// généalogie synthétique de 60 000 personnes (carte dense, 1280 × 720 :
// environ 146 Ko par événement) ; une généalogie de cent personnes en pèse
// moins de la moitié. L'estimation est donc haute.
constexpr double OCTETS_IMAGE_CLE_PAR_RACINE_PIXEL = 155.0;
// Une image répétée (copiée sans l'encodeur), en octets.
constexpr double OCTETS_IMAGE_REPETEE = 200.0;

constexpr double SECONDES_A_CONFIRMER = 30 * 60;
constexpr std::int64_t OCTETS_A_CONFIRMER = 2'000'000'000;

// Espace insécable de Windows-1252 entre les milliers.
constexpr const char* SEPARATEUR = "\xA0";

}  // namespace

CEstimationFilm EstimerFilm(int nbEvenements, double vitesse, int largeur, int hauteur, int imagesParSeconde)
{
    CEstimationFilm e;
    e.nbEvenements = nbEvenements;
    e.secondes = nbEvenements / vitesse;
    const double imagesParEvenement = std::max(1.0, imagesParSeconde / vitesse);
    const double cle = OCTETS_IMAGE_CLE_PAR_RACINE_PIXEL * std::sqrt(static_cast<double>(largeur) * hauteur);
    e.octets = static_cast<std::int64_t>(nbEvenements * (cle + (imagesParEvenement - 1) * OCTETS_IMAGE_REPETEE));
    e.aConfirmer = e.secondes > SECONDES_A_CONFIRMER || e.octets > OCTETS_A_CONFIRMER;
    return e;
}

std::string TexteDuree(double secondes)
{
    const long long s = std::llround(secondes);
    const long long h = s / 3600, m = (s % 3600) / 60, r = s % 60;
    if (h > 0) return std::to_string(h) + " h " + std::to_string(m) + " min";
    if (m > 0) return std::to_string(m) + " min" + (r > 0 ? " " + std::to_string(r) + " s" : std::string());
    return std::to_string(r) + " s";
}

std::string TexteTaille(std::int64_t octets)
{
    const char* unites[] = {"octets", "Ko", "Mo", "Go", "To"};
    double v = static_cast<double>(octets);
    int u = 0;
    while (v >= 1000 && u < 4) {
        v /= 1000;
        ++u;
    }
    if (u == 0) return GrouperMilliers(octets, SEPARATEUR) + " octets";
    // Une décimale sous 10, avec la virgule française.
    if (v < 10) {
        const long long dixiemes = std::llround(v * 10);
        if (dixiemes % 10 != 0)
            return std::to_string(dixiemes / 10) + "," + std::to_string(dixiemes % 10) + " " + unites[u];
        return std::to_string(dixiemes / 10) + " " + unites[u];
    }
    return GrouperMilliers(std::llround(v), SEPARATEUR) + " " + unites[u];
}

std::string TexteEstimationFilm(const CEstimationFilm& e)
{
    return GrouperMilliers(e.nbEvenements, SEPARATEUR) +
           (e.nbEvenements > 1 ? " \xE9v\xE9nements, " : " \xE9v\xE9nement, ") + TexteDuree(e.secondes) +
           " de film, environ " + TexteTaille(e.octets);
}
