#pragma once
// Les dates que l'estimation des naissances, décès et unions laisse vagues :
// baptêmes et sépultures « vers », « avant », « après », « entre », ou d'une
// année ou d'un mois seuls. Chacune est placée sur la ligne de temps dans ce
// que dit sa phrase et ce que permettent la naissance et le décès de la
// personne, au milieu de ce qui reste, et marquée estimée.
#include "records/Calendrier.h"

struct CGenealogie;
class CEvenement;

// Un baptême suit la naissance, une sépulture le décès, de quelques jours.
constexpr int JOURS_BAPTEME_APRES_NAISSANCE = 3;
constexpr int JOURS_SEPULTURE_APRES_DECES = 3;

// Place l'événement s'il le faut ; rend vrai s'il a été placé. Une date
// inconnue, ou exacte au jour, n'est pas touchée ; une naissance, un décès ou
// une union n'est placé que si sa date n'est pas exacte (la passe
// d'estimation les a déjà fixés).
bool PlacerDate(CEvenement& evenement);

// Place tous les événements de la généalogie ; rend leur nombre.
int PlacerDatesVagues(CGenealogie& genealogie);
