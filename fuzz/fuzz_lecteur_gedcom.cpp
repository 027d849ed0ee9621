// Cible libFuzzer : un fichier GEDCOM quelconque est lu dans des tables, ses
// chaînes converties selon le jeu déclaré, puis ses événements triés.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "estimation/OrdreEvenements.h"
#include "gedcom/CFichierGedcom.h"
#include "gedcom/ConversionTextes.h"
#include "ports/Retour.h"
#include "records/CGenealogie.h"

namespace {

// Allouer les tables pleines à chaque entrée serait trop lent : elles sont
// allouées une fois, et les emplacements utilisés par l'entrée précédente sont
// remis dans leur état par défaut avant chaque lecture.
CGenealogie& Tables()
{
    static CGenealogie g = [] {
        CGenealogie t;
        t.Allouer();
        return t;
    }();
    return g;
}

void RemettreAZero(CGenealogie& g, const CFichierGedcom& lu)
{
    for (int i = 0; i < lu.m_NbIndividus; ++i) g.m_individus[i] = CIndividu();
    for (int i = 0; i < lu.m_NbUnions; ++i) g.m_unions[i] = CUnion();
    for (int i = 0; i < lu.m_NbEvenements; ++i) {
        g.m_evenements[i] = CEvenement();
        g.m_ordreEvenements[i] = &g.m_evenements[i];
    }
    for (int i = 0; i < lu.m_NbLieux; ++i) g.m_lieux[i] = CLieu();
}

const std::string& CheminTemporaire()
{
    static const std::string chemin = "/tmp/kavrel-fuzz-lecteur-" + std::to_string(getpid()) + ".ged";
    return chemin;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    static CFichierGedcom precedent;
    CGenealogie& g = Tables();
    RemettreAZero(g, precedent);

    std::FILE* f = std::fopen(CheminTemporaire().c_str(), "wb");
    if (f == nullptr) return 0;
    std::fwrite(donnees, 1, taille, f);
    std::fclose(f);

    RetourMuet retour;
    CFichierGedcom gedcom;
    gedcom.Lire(CheminTemporaire(), g.m_individus.get(), g.m_unions.get(), g.m_evenements.get(), g.m_lieux.get(),
                retour);
    ConvertirTextes(g.m_individus.get(), gedcom.m_NbIndividus, g.m_lieux.get(), gedcom.m_NbLieux, gedcom.m_Utf8);
    TrierEvenements(g.m_ordreEvenements.get(), gedcom.m_NbEvenements);
    precedent = gedcom;
    return 0;
}
