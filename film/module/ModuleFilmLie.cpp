// Le module du film lié au programme plutôt qu'ouvert à la demande : pour les
// tests et les bancs de la fenêtre, qui ont la bibliothèque du film sous la
// main. Même table que le module chargé, par le même point d'entrée.
#include "film/module/ChargementModuleFilm.h"

extern "C" const CModuleFilm* kavrel_module_film();

const CModuleFilm* ModuleFilm(std::string&)
{
    return kavrel_module_film();
}
