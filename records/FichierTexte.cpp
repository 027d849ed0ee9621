#include "records/FichierTexte.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "records/Encodage.h"
#include "records/RaisonSysteme.h"

std::string CheminDans(const std::string& dossier, const std::string& nomFichier)
{
    if (dossier.empty()) return nomFichier;
    return (std::filesystem::path(dossier) / nomFichier).string();
}

std::string EcrireRapport(const std::string& chemin, const std::string& contenu)
{
    // « Impossible d'écrire le rapport », en Windows-1252.
    const std::string debut = "Impossible d'\xE9" "crire le rapport ";
    std::FILE* f = std::fopen(chemin.c_str(), "wb");
    if (f == nullptr) return debut + chemin + " : " + RaisonSysteme(errno);
    const std::string utf8 = Cp1252VersUtf8(contenu);
    const bool ecrit = std::fwrite(utf8.data(), 1, utf8.size(), f) == utf8.size();
    const int erreurEcriture = errno;
    const bool ferme = std::fclose(f) == 0;
    if (!ecrit) return debut + chemin + " : " + RaisonSysteme(erreurEcriture);
    if (!ferme) return debut + chemin + " : " + RaisonSysteme(errno);
    return {};
}
