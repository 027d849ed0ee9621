#pragma once
// La lecture d'une généalogie chargée : ce que la fenêtre montre pour la
// position de lecture, le pas du minuteur, les boutons « - » et « + » et la
// recherche de la date choisie avec les trois réglettes.
//
// Les règles travaillent sur la session (index trié, position, date de lecture,
// marques) ; la fenêtre ne fait que recopier le résultat dans ses contrôles.
#include <string>

#include "records/Calendrier.h"

class CSessionKavrel;

// Les valeurs des réglettes jour (1..31), mois (1..12) et année.
struct CCurseursDate {
    int jour = 1;
    int mois = 1;
    int annee = 1500;
    bool operator==(const CCurseursDate&) const = default;
};

// Jour, mois et année de l'instant.
CCurseursDate CurseursDe(Instant t);

// Minuit du jour choisi sur les réglettes ; un jour au-delà de la fin du mois
// est ramené au dernier jour du mois (31/2/1850 donne le 28 février 1850).
// Préconditions : mois dans [1, 12], jour ≥ 1.
Instant DateDesCurseurs(int jour, int mois, int annee);

// Ce qu'il faut écrire dans la fenêtre pour l'événement à la position de lecture.
struct CAffichageEvenement {
    bool afficher = false;           // faux : aucun contrôle n'est touché, la carte n'est pas redessinée
    std::string date;                // texte de la date (Windows-1252)
    std::string lieu;                // forme texte du lieu, vide sans lieu
    bool ecrireDescription = false;  // faux pour une nature inconnue : le texte précédent reste
    std::string description;         // « Naissance de … », « Union de … et … »
    CCurseursDate curseurs;          // jour, mois et année de la date de lecture
    int numero = 0;                  // la position, écrite dans le compteur
};

// Prend l'événement à la position de lecture : la date de lecture devient la
// sienne ; un événement postérieur au moment présent fait reculer la position
// d'un pas sans rien montrer ; un événement sans date ne montre rien mais garde
// la position. Sinon les marques des individus et des unions sont effacées et
// posées sur l'enregistrement que l'événement concerne.
// Une position hors de 0 .. m_NbEvenements-1 ne change rien.
CAffichageEvenement PreparerAffichage(CSessionKavrel& session);

// Fin d'un chargement réussi : montre l'événement à la position 0 puis place
// la position sur 1 ; l'événement 0 reste à l'écran.
CAffichageEvenement DebuterLecture(CSessionKavrel& session);

// Ce que fait un pas du minuteur.
enum class ActionMinuteur {
    Arreter,   // aucun chargement encore (position -1) : le minuteur s'arrête
    Attendre,  // position hors de l'index : rien ne change, le minuteur continue
    Afficher,  // la position a avancé : placer les réglettes puis montrer l'événement
};

struct CPasMinuteur {
    ActionMinuteur action = ActionMinuteur::Attendre;
    CCurseursDate curseurs;  // pour Afficher : la date de l'événement quitté
};

// Un pas de lecture : la date de lecture devient celle de l'événement à la
// position, puis la position avance d'un cran.
CPasMinuteur PasDeLecture(CSessionKavrel& session);

// Bouton « + » : un cran de plus, sans limite haute.
void AvancerPosition(CSessionKavrel& session);

// Bouton « - » : un cran de moins si la position est au-delà de 0 ; rend vrai
// si elle a changé.
bool ReculerPosition(CSessionKavrel& session);

// Réglettes : la date de lecture devient le jour choisi ; la position devient
// celle du dernier événement antérieur à cette date (0 quand aucun événement à
// partir de l'entrée 1 n'est à cette date ou après).
void AllerALaDate(CSessionKavrel& session, int jour, int mois, int annee);

// Le sens d'un geste sur les réglettes : +1 quand la date choisie (apres) est
// plus tard que celle que montraient les réglettes (avant), −1 plus tôt, 0
// sinon.
int SensDesCurseurs(const CCurseursDate& avant, const CCurseursDate& apres);

// Réglettes déplacées dans un sens : la lecture va à l'événement daté que ce
// sens rencontre, jamais en arrière d'un geste vers l'avant. Vers l'avant
// (sens > 0), le premier événement à date exacte, passé, à la date choisie ou
// après (à défaut le dernier d'entre eux) ; vers l'arrière (sens < 0), le
// dernier à la date choisie ou avant (à défaut le premier de l'index). La date
// de lecture devient la date choisie. Sans sens (0), la règle d'AllerALaDate.
void AllerALaDateDansLeSens(CSessionKavrel& session, int jour, int mois, int annee, int sens);

