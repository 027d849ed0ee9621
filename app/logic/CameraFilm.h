#pragma once
// La caméra du film : la vue de chaque image. Elle cadre les communes des
// événements d'une fenêtre glissante de temps autour de l'événement montré
// (les précédents et les suivants de quelques secondes du film), et s'y rend
// en douceur : un mouvement adouci d'environ une seconde, jamais plus d'un
// dixième de l'image d'une image à la suivante. Tant que l'action reste dans
// le cadre, elle ne bouge pas (les images se répètent).
//
// Le calcul est pur : mêmes événements, mêmes images, même chemin.
#include <optional>
#include <string>
#include <vector>

#include "app/logic/CadrageVue.h"

class CSessionKavrel;

// Ce que montre la carte d'un film ou d'une image exportée.
enum class CadrageFilm {
    Vue,      // le zoom et le décalage donnés
    France,   // toute la France
    Famille,  // les communes des événements de la période
    Suivre,   // la caméra suit l'action
};

// « vue », « france », « famille », « suivre » ; vide sinon.
std::optional<CadrageFilm> LireCadrage(const std::string& texte);

// Durée de la fenêtre de temps, de part et d'autre de l'événement montré, en
// secondes du film.
inline constexpr double FENETRE_CAMERA = 2.5;
// Durée d'un mouvement de la caméra, en secondes.
inline constexpr double DUREE_MOUVEMENT = 1.0;
// Déplacement le plus grand d'une image à la suivante, en fraction de l'image.
inline constexpr double SAUT_MAX = 0.1;
// Zoom le plus fort de la caméra : celui du cadrage sur une famille (une
// image de 1280 pixels couvre quelque 107 km ; le film trace alors les
// contours précis d'un trait fin).
inline constexpr double ZOOM_CAMERA_MAX = ZOOM_CADRAGE_MAX;  // pixels par km

// Déplacement, en fraction de l'image, d'un point de l'image entre deux vues
// successives : le plus grand sur les bords et les coins, en largeur ou en
// hauteur.
double SautEntreVues(const CVueCarte& avant, const CVueCarte& apres, int largeur, int hauteur);

class CCameraFilm {
public:
    // positions : les positions dans l'index des événements du film, dans
    // leur ordre ; chacun reste imagesParEvenement images (ips / vitesse).
    // largeur × hauteur : la part de l'image où la caméra pose les communes,
    // à partir de son coin haut gauche (sans le bandeau ni la place des
    // étiquettes) ; les vues rendues valent pour toute l'image.
    CCameraFilm(const CSessionKavrel& session, const std::vector<int>& positions, int largeur, int hauteur,
                double vitesse, int imagesParSeconde);

    // La vue de l'image suivante, l'événement k (0 à n − 1) étant montré.
    // Appelée image après image, k croissant.
    CVueCarte Image(int k);
    // La caméra est arrivée et ne bougera plus avant l'événement suivant :
    // les images restantes de l'événement sont les mêmes.
    bool AuRepos() const { return !m_enMouvement; }
    // Nombre de coupes franches : un événement qui serait tombé hors du cadre
    // a été rejoint d'un coup (jamais quand l'action se suit à vitesse normale).
    int NbCoupes() const { return m_nbCoupes; }

    // La vue qui cadre la fenêtre de temps de l'événement k (sans mouvement).
    CVueCarte Cible(int k) const;

private:
    struct CPoint {
        double x = 0, y = 0;
        bool situe = false;
    };
    CBoiteCarte BoiteFenetre(int k) const;
    bool Contient(const CVueCarte& vue, const CBoiteCarte& boite, double marge) const;
    void Commencer(int k);

    std::vector<CPoint> m_points;  // commune de chaque événement du film
    int m_largeur, m_hauteur;
    int m_demiFenetre;             // événements de part et d'autre
    int m_imagesMouvement;         // images d'un mouvement
    CVueCarte m_france;
    CVueCarte m_vue;               // vue courante (non arrondie)
    CVueCarte m_depart, m_cible;   // mouvement en cours
    int m_image = 0;               // images écoulées du mouvement
    bool m_enMouvement = false;
    bool m_premiere = true;
    int m_evenement = -1;
    int m_nbCoupes = 0;
};
