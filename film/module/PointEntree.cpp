// Le point d'entrée du module du film : la table des exports.
#include "film/ModuleFilm.h"

namespace {

const CModuleFilm MODULE{VERSION_MODULE_FILM, &ExporterFilm, &ExporterImageCarte};

}  // namespace

extern "C" __attribute__((visibility("default"))) const CModuleFilm* kavrel_module_film()
{
    return &MODULE;
}
