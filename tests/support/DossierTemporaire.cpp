/*
 * Creates a per-test directory under gtest's TempDir whose name joins the process id, a
 * process-wide counter and the running test's name, and deletes it with everything in it on
 * destruction. Fichier and Ecrire build paths from that stored directory; Ecrire also creates
 * missing subdirectories before writing. LireOctets reads a whole file back byte for byte.
 */
#include "support/DossierTemporaire.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

DossierTemporaire::DossierTemporaire()
{
    // The pid keeps separate test processes apart and the counter keeps apart several folders made
    // in one process, even within a single test.
    static std::atomic<int> compteur{0};
    std::string nom = "kavrel-" + std::to_string(::getpid()) + "-" + std::to_string(compteur++);
    if (const auto* info = testing::UnitTest::GetInstance()->current_test_info()) {
        nom += std::string("-") + info->name();
        // Parameterised test names contain '/', which would otherwise add a subdirectory level to
        // the name.
        for (char& c : nom)
            if (c == '/') c = '_';
    }
    m_Chemin = (fs::path(testing::TempDir()) / nom).string();
    fs::remove_all(m_Chemin);
    fs::create_directories(m_Chemin);
}

DossierTemporaire::~DossierTemporaire()
{
    std::error_code erreur;
    // Owner rights are first given back to every real subdirectory, since remove_all cannot empty
    // a directory a test left unreadable or unwritable. Symlinks are skipped so their targets are
    // left alone, and every error is swallowed so the destructor never throws.
    for (const auto& entree : fs::recursive_directory_iterator(m_Chemin, erreur))
        if (entree.is_directory(erreur) && !entree.is_symlink(erreur))
            fs::permissions(entree.path(), fs::perms::owner_all, fs::perm_options::add, erreur);
    fs::permissions(m_Chemin, fs::perms::owner_all, fs::perm_options::add, erreur);
    fs::remove_all(m_Chemin, erreur);
}

std::string DossierTemporaire::Fichier(const std::string& nom) const
{
    return (fs::path(m_Chemin) / nom).string();
}

std::string DossierTemporaire::Ecrire(const std::string& nom, const std::string& octets) const
{
    const fs::path chemin = fs::path(m_Chemin) / nom;
    fs::create_directories(chemin.parent_path());
    std::ofstream f(chemin, std::ios::binary);
    f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
    return chemin.string();
}

std::string LireOctets(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}
