// Un module étranger au nom du point d'entrée du film, pour les tests : sa
// table est celle d'une ancienne version (un entier 1 puis d'autres
// fonctions). L'appeler comme un export du film libérerait un pointeur
// invalide : il doit être refusé avant.
#include <cstdlib>

namespace {

void Autre(void* p)
{
    std::free(p);
}

struct CTableAncienne {
    int version;
    void (*autre)(void*);
    void (*encore)(void*);
};

const CTableAncienne TABLE{1, &Autre, &Autre};

}  // namespace

extern "C" __attribute__((visibility("default"))) const CTableAncienne* kavrel_module_film()
{
    return &TABLE;
}
