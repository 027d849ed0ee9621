/*
 * Builds a genealogy for the benchmarks by running a Python generator script once into a temporary
 * subfolder and reusing that file on later runs. It then reads the file with the GEDCOM reader
 * into freshly allocated tables and copies the reader's counts into the genealogy.
 */
#include "GenealogieGeneree.h"

#include <cstdlib>
#include <filesystem>

#include "gedcom/CFichierGedcom.h"
#include "ports/Retour.h"
#include "records/CGenealogie.h"

bool LireGenealogieGeneree(const std::string& nom, const std::string& arguments, CGenealogie& genealogie)
{
    namespace fs = std::filesystem;
    std::error_code erreur;
    const fs::path dossier = fs::temp_directory_path() / "kavrel-bench";
    fs::create_directories(dossier, erreur);
    const fs::path chemin = dossier / nom;
    // An existing file of that name is reused as is, even if the arguments have changed since it
    // was made.
    if (!fs::exists(chemin)) {
        const std::string commande = std::string("python3 \"") + KAVREL_SOURCES + "/tools/generer_gedcom.py\" " +
                                     arguments + " -o \"" + chemin.string() + "\"";
        // Success needs both a zero exit status and the file actually present on disk.
        if (std::system(commande.c_str()) != 0 || !fs::exists(chemin)) return false;
    }
    RetourMuet retour;
    CFichierGedcom lecteur;
    // The tables must be allocated first, because the reader fills them through their raw
    // pointers.
    genealogie.Allouer();
    lecteur.Lire(chemin.string(), genealogie.m_individus.get(), genealogie.m_unions.get(),
                 genealogie.m_evenements.get(), genealogie.m_lieux.get(), retour);
    genealogie.m_NbIndividus = lecteur.m_NbIndividus;
    genealogie.m_NbUnions = lecteur.m_NbUnions;
    genealogie.m_NbEvenements = lecteur.m_NbEvenements;
    genealogie.m_NbLieux = lecteur.m_NbLieux;
    // Reading zero individuals counts as failure.
    return genealogie.m_NbIndividus > 0;
}
