#include "records/LectureTexte.h"

#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstring>

bool LireFichierEntier(const std::string& chemin, std::string& contenu, std::string* raison)
{
    contenu.clear();
    std::FILE* f = std::fopen(chemin.c_str(), "rb");
    if (f == nullptr) {
        if (raison != nullptr) *raison = std::strerror(errno);
        return false;
    }
    // Un fichier ordinaire est lu d'un seul coup à sa taille ; la boucle prend
    // ce qui resterait (fichier qui grandit, fichier spécial sans taille).
    struct stat etat {};
    if (fstat(fileno(f), &etat) == 0 && S_ISREG(etat.st_mode) && etat.st_size > 0)
        contenu.resize(static_cast<std::size_t>(etat.st_size));
    std::size_t lus = std::fread(contenu.data(), 1, contenu.size(), f);
    contenu.resize(lus);
    bool lu = std::ferror(f) == 0;
    if (lu) {
        char tampon[65536];
        std::size_t n = 0;
        while ((n = std::fread(tampon, 1, sizeof tampon, f)) > 0) contenu.append(tampon, n);
        lu = std::ferror(f) == 0;  // un dossier s'ouvre mais ne se lit pas
    }
    if (!lu && raison != nullptr) *raison = std::strerror(errno);
    std::fclose(f);
    if (!lu) contenu.clear();
    return lu;
}

bool CDecoupeurLignes::Suivante(std::string_view& ligne)
{
    if (m_Reste.empty()) return false;
    std::size_t i = 0;
    const std::size_t taille = m_Reste.size();
    while (i < taille && m_Reste[i] != '\n' && m_Reste[i] != '\r') ++i;
    ligne = m_Reste.substr(0, i);
    if (i < taille && m_Reste[i] == '\r' && i + 1 < taille && m_Reste[i + 1] == '\n')
        i += 2;
    else if (i < taille)
        i += 1;
    m_Reste.remove_prefix(i);
    return true;
}

namespace {

bool EstBlanc(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view SansBlancsDeTete(std::string_view texte)
{
    std::size_t i = 0;
    while (i < texte.size() && EstBlanc(texte[i])) ++i;
    return texte.substr(i);
}

}  // namespace

int EntierEnTete(std::string_view texte)
{
    texte = SansBlancsDeTete(texte);
    bool negatif = false;
    if (!texte.empty() && (texte[0] == '+' || texte[0] == '-')) {
        negatif = texte[0] == '-';
        texte.remove_prefix(1);
    }
    long long valeur = 0;  // borné à INT_MAX + 1 pour ne jamais déborder
    for (char c : texte) {
        if (c < '0' || c > '9') break;
        valeur = valeur * 10 + (c - '0');
        if (valeur > static_cast<long long>(INT_MAX) + 1) valeur = static_cast<long long>(INT_MAX) + 1;
    }
    if (negatif) return static_cast<int>(-valeur);
    return valeur > INT_MAX ? INT_MAX : static_cast<int>(valeur);
}

double ReelEnTete(std::string_view texte)
{
    texte = SansBlancsDeTete(texte);
    if (!texte.empty() && texte[0] == '+') {
        texte.remove_prefix(1);
        if (!texte.empty() && texte[0] == '-') return 0;  // « +- » n'est pas un nombre
    }
    double valeur = 0;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    (void)fin;
    return erreur == std::errc() ? valeur : 0;
}
