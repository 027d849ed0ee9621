// Vitesses du film et période du minuteur.
#include "app/logic/VitesseLecture.h"

#include <algorithm>
#include <cmath>

// Picks the nearest offered speed by ratio, comparing |log(v / speed)|: 3 gives index 4 because
// 4/3 < 3/2, and an exact tie keeps the lower index.
int IndiceVitesse(double v)
{
    if (!(v > 0) || !std::isfinite(v)) return INDICE_VITESSE_ORIGINE;
    int meilleur = 0;
    for (int k = 1; k < NB_VITESSES_LECTURE; ++k)
        if (std::fabs(std::log(v / VITESSES_LECTURE[k])) < std::fabs(std::log(v / VITESSES_LECTURE[meilleur])))
            meilleur = k;
    return meilleur;
}

int IntervalleLecture(int indiceVitesse)
{
    const int k = std::clamp(indiceVitesse, 0, NB_VITESSES_LECTURE - 1);
    // Index 5, 8 events per second, gives lround(125.0) = 125 ms.
    return static_cast<int>(std::lround(1000.0 / VITESSES_LECTURE[k]));
}
