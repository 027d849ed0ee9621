#include "cli/SortieCarte.h"

#include "app/logic/CSessionKavrel.h"
#include "cli/OptionsAnalyse.h"

// Provisoire : la scène de la carte n'existe pas encore dans le noyau.
int ImprimerCarte(CSessionKavrel&, const COptionsAnalyse&, std::FILE*)
{
    std::fprintf(stderr, "kavrel-analyse : l'option --carte n'est pas encore disponible\n");
    return 2;
}
