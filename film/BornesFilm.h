#pragma once
// Les bornes des options du film, les mêmes pour la commande, le dialogue
// d'export de la fenêtre et l'export lui-même : au-delà, un film serait vide,
// démesuré (des gigaoctets pour un événement) ou refusé par l'encodeur.
#include <cstdint>
#include <cstdio>
#include <string>

// Événements montrés par seconde.
inline constexpr double VITESSE_FILM_MIN = 0.01;
inline constexpr double VITESSE_FILM_MAX = 100;
// Images par seconde du fichier vidéo.
inline constexpr int IMAGES_PAR_SECONDE_MIN = 1;
inline constexpr int IMAGES_PAR_SECONDE_MAX = 120;
// Taille de l'image en pixels (paire, pour l'encodeur).
inline constexpr int LARGEUR_FILM_MIN = 16;
inline constexpr int LARGEUR_FILM_MAX = 7680;
inline constexpr int HAUTEUR_FILM_MIN = 16;
inline constexpr int HAUTEUR_FILM_MAX = 4320;
// Images d'un même événement, au plus.
inline constexpr std::int64_t IMAGES_PAR_EVENEMENT_MAX = 100000;

// Vrai pour une vitesse finie dans ses bornes.
constexpr bool VitesseFilmPermise(double vitesse)
{
    return vitesse >= VITESSE_FILM_MIN && vitesse <= VITESSE_FILM_MAX;  // faux pour NaN
}

constexpr bool TailleFilmPermise(int largeur, int hauteur)
{
    return largeur >= LARGEUR_FILM_MIN && largeur <= LARGEUR_FILM_MAX && hauteur >= HAUTEUR_FILM_MIN &&
           hauteur <= HAUTEUR_FILM_MAX && largeur % 2 == 0 && hauteur % 2 == 0;
}

// Messages d'une option hors de ses bornes, en UTF-8 ; la valeur telle que
// l'utilisateur l'a écrite.
inline std::string TexteVitesseFilmInvalide(const std::string& valeur)
{
    return "vitesse invalide : \xC2\xAB " + valeur +
           " \xC2\xBB (un nombre d'\xC3\xA9v\xC3\xA9nements par seconde, de 0,01 \xC3\xA0 100)";
}

inline std::string TexteImagesParSecondeInvalide(const std::string& valeur)
{
    return "nombre d'images par seconde invalide : \xC2\xAB " + valeur + " \xC2\xBB (un entier de 1 \xC3\xA0 120)";
}

inline std::string TexteTailleFilmInvalide(const std::string& valeur)
{
    return "taille du film invalide : \xC2\xAB " + valeur +
           " \xC2\xBB (largeur et hauteur paires, de 16x16 \xC3\xA0 7680x4320)";
}

// Un réel écrit sans zéros inutiles : 0.25, 1e-09.
inline std::string TexteNombre(double valeur)
{
    char texte[32];
    std::snprintf(texte, sizeof texte, "%g", valeur);
    return texte;
}
