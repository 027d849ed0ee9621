#pragma once
// Les événements qu'un film montre, choisis dans l'index trié de la session.
// Sans dessin ni encodage : la fenêtre les compte avant même d'ouvrir le
// module du film.
#include <optional>
#include <vector>

#include "records/Calendrier.h"

class CSessionKavrel;

// Positions dans l'index trié des événements que le film montre : ceux que la
// fenêtre montrerait (date connue, pas dans l'avenir), datés du jour « du »
// au jour « au » compris, dans l'ordre de l'index.
std::vector<int> EvenementsDuFilm(const CSessionKavrel& session, std::optional<Instant> du,
                                  std::optional<Instant> au);
