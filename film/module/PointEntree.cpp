// Le point d'entrée du module du film : la table des exports, marquée de
// l'identité de cette construction.
#include "film/ModuleFilm.h"

#include "VersionKavrel.h"

namespace {

const CModuleFilm MODULE{MARQUE_MODULE_FILM, sizeof(CModuleFilm), KAVREL_VERSION, &ExporterFilm, &ExporterImageCarte};

}  // namespace

extern "C" __attribute__((visibility("default"))) const CModuleFilm* kavrel_module_film()
{
    return &MODULE;
}
