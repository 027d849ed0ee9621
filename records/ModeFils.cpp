#include "records/ModeFils.h"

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
    return tailleTexte >= TAILLE_DEUX_FILS && std::thread::hardware_concurrency() >= 2;
}
