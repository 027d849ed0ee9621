// Cible libFuzzer : une image du répertoire géographique quelconque, dont la
// somme de contrôle est recalculée ici pour que la lecture aille jusqu'aux
// tables ; reprise, l'image est interrogée comme le chargement le ferait.
// Semée d'une vraie image (fuzz/corpus/image), faite pour le dossier « d »
// sans fichiers sources.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "geo/Gazetteer.h"
#include "geo/ImageGazetteer.h"
#include "geo/IndicesLieu.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    // Les tables sont grandes : allouées une fois, réécrites par chaque lecture.
    static const auto g = std::make_unique<CGazetteer>();
    std::string octets(reinterpret_cast<const char*>(donnees), taille);
    SignerImage(octets);
    if (!LireOctetsImage(*g, "d", {}, octets)) return 0;

    // Ce que le chargement et la résolution des lieux lisent des tables.
    const CNomsDepartements noms(g->m_departements);
    (void)noms.Numero("FINISTERE");
    for (const int code : {1053, 29232, 75056, 20004}) (void)g->m_villes.Chercher(code);
    std::string nom;
    (void)g->m_villesAlpha.ChercherAvecReplis("St Malo", nom);
    for (const int postal : {29000, 75001}) (void)g->m_codesPostaux.Communes(postal);
    (void)g->Avertissements();
    return 0;
}
