#include "records/ModeFils.h"

#include <cstdlib>
#include <thread>

bool DeuxFils(ModeFils mode, std::size_t tailleTexte)
{
    switch (mode) {
    case ModeFils::UnSeul:
        return false;
    case ModeFils::Deux:
    case ModeFils::DeuxToutPrepare:
        return true;
    case ModeFils::SelonTaille:
        break;
    }
    if (tailleTexte < TAILLE_DEUX_FILS) return false;
    const unsigned coeurs = std::thread::hardware_concurrency();
    if (coeurs < 2) return false;
    // Un second fil ne sert que si un cœur est libre pour lui : sur une machine
    // déjà occupée (charge moyenne de la dernière minute au-delà des cœurs
    // moins un), il ne ferait que disputer son cœur au premier.
    double charge = 0;
    if (getloadavg(&charge, 1) == 1 && charge > static_cast<double>(coeurs) - 1) return false;
    return true;
}
