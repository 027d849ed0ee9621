#pragma once
// Le film d'une généalogie chargée, écrit dans un fichier vidéo : pour chaque
// événement de la période choisie, la carte à la date de l'événement telle que
// la fenêtre la montre après « + » (mêmes comptes, enregistrement de
// l'événement en rouge), avec un bandeau de titre ; chaque événement reste
// 1 / vitesse secondes à l'écran.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/logic/CameraFilm.h"
#include "app/logic/Carte.h"
#include "app/logic/EvenementsDuFilm.h"
#include "records/Calendrier.h"

class CSessionKavrel;
class SurfaceImage;

struct COptionsFilm {
    std::optional<Instant> du;  // premier jour de la période (compris)
    std::optional<Instant> au;  // dernier jour de la période (compris)
    double vitesse = 1;         // événements par seconde
    int largeur = 1280;
    int hauteur = 720;
    int imagesParSeconde = 25;
    COptionsCarte carte;        // cases cochées
    // Ce que la carte montre : la vue donnée (zoom, décalages), toute la
    // France, la famille de la période, ou la caméra qui suit l'action.
    CadrageFilm cadrage = CadrageFilm::Vue;
    double zoom = 0.5;          // vue de la carte (cadrage Vue)
    double decalageX = 0;
    double decalageY = 0;
    std::string repere;         // image des communes marquées (PNG) ; vide : aucune
};

// Où en est l'export ; rend faux pour l'annuler.
class SuiviFilm {
public:
    virtual ~SuiviFilm() = default;
    virtual bool Avancer(int evenementsFaits, int nbEvenements) = 0;
};

struct CResultatFilm {
    std::string erreur;  // vide si le film est écrit ; en UTF-8
    bool annule = false;
    int nbEvenements = 0;
    std::int64_t nbImages = 0;
    std::int64_t nbRepetitions = 0;  // images répétées écrites sans l'encodeur
};

// Première image du film de chaque événement : l'événement k (0 à n−1) occupe
// les images [PremiereImage(k), PremiereImage(k + 1)[.
std::int64_t PremiereImage(int k, double vitesse, int imagesParSeconde);

// Vérifie les options (extension, taille, cadence, vitesse). Vide si elles
// conviennent, sinon le message en UTF-8.
std::string VerifierOptionsFilm(const std::string& chemin, const COptionsFilm& options);

// La vue fixe que donne le cadrage des options : la vue donnée, toute la
// France ou la famille de la période (la caméra, sans mouvement, cadre aussi
// la famille).
CVueCarte VueDuCadrage(const CSessionKavrel& session, const COptionsFilm& options);

// La caméra qui suit l'action sur ces positions de l'index des événements,
// posant les communes dans la part de l'image que laissent le bandeau et la
// place des étiquettes.
CCameraFilm CameraDuFilm(const CSessionKavrel& session, const std::vector<int>& positions, const COptionsFilm& options);

// Dessine l'image du film de l'événement à cette position avec cette vue : la
// carte et le bandeau. Change la position, la date de lecture, les marques et
// la vue de la session comme la fenêtre le ferait ; rend faux si l'événement
// ne se montre pas.
bool DessinerImageFilm(CSessionKavrel& session, SurfaceImage& surface, int position, const COptionsFilm& options,
                       const CVueCarte& vue);

// Écrit le film. La session retrouve ensuite sa position, sa date de lecture,
// ses marques, son survol et sa vue. Sans erreur ni annulation, le fichier est
// complet ; sinon aucun fichier n'est laissé.
CResultatFilm ExporterFilm(CSessionKavrel& session, const std::string& chemin, const COptionsFilm& options,
                           SuiviFilm* suivi = nullptr);

// Écrit en PNG l'image du film de l'événement à cette position (carte et
// bandeau), la session retrouvant ensuite son état. Rend vide, ou le message.
std::string ExporterImageFilm(CSessionKavrel& session, const std::string& chemin, int position,
                              const COptionsFilm& options);

// Écrit en PNG la carte telle que la session la montre (date, marques, vue),
// sans bandeau, dans une image de cette taille. Rend vide, ou le message.
std::string ExporterImageCarte(CSessionKavrel& session, const std::string& chemin, int largeur, int hauteur,
                               const COptionsCarte& cases, const std::string& repere);
