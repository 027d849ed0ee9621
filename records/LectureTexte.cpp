#include "records/LectureTexte.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstring>

#include "records/GrandesPages.h"
#include "records/RaisonSysteme.h"

namespace {

// Raisons dites par le programme lui-même, en Windows-1252.
constexpr const char* RAISON_PAS_ORDINAIRE =
    "Ce n'est pas un fichier ordinaire (tube, p\xE9riph\xE9rique ou prise r\xE9seau)";
constexpr const char* RAISON_TROP_GROS = "Fichier trop volumineux (plus de 512 Mo)";

// Ferme le descripteur en fin de portée.
struct CDescripteur {
    int fd;
    ~CDescripteur()
    {
        if (fd >= 0) close(fd);
    }
};

}  // namespace

bool LireFichierEntier(const std::string& chemin, std::string& contenu, std::string* raison)
{
    contenu.clear();
    const auto echec = [&](const std::string& texte) {
        contenu.clear();
        if (raison != nullptr) *raison = texte;
        return false;
    };
    // Ouvert une seule fois, sans attendre : l'ouverture d'un tube nommé sans
    // écrivain rendrait la main quand même, et il est refusé juste après.
    const CDescripteur f{open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (f.fd < 0) return echec(RaisonSysteme(errno));
    struct stat etat {};
    if (fstat(f.fd, &etat) != 0) return echec(RaisonSysteme(errno));
    if (S_ISDIR(etat.st_mode)) return echec(RaisonSysteme(EISDIR));
    if (!S_ISREG(etat.st_mode)) return echec(RAISON_PAS_ORDINAIRE);
    if (etat.st_size > TAILLE_FICHIER_MAX) return echec(RAISON_TROP_GROS);

    // Lu à sa taille ; un fichier qui grandit pendant la lecture est lu
    // jusqu'au bout, dans la même limite.
    // Le bloc, encore jamais touché, reçoit le conseil des grandes pages avant
    // d'être rempli.
    contenu.reserve(static_cast<std::size_t>(etat.st_size) + 1);
    ConseillerGrandesPages(contenu.data(), contenu.capacity());
    contenu.resize(static_cast<std::size_t>(etat.st_size) + 1);
    std::size_t lus = 0;
    for (;;) {
        if (lus == contenu.size()) {
            if (contenu.size() > static_cast<std::size_t>(TAILLE_FICHIER_MAX)) return echec(RAISON_TROP_GROS);
            contenu.resize(contenu.size() + 65536);
        }
        const ssize_t n = read(f.fd, contenu.data() + lus, contenu.size() - lus);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return echec(RaisonSysteme(errno));
        if (n == 0) break;
        lus += static_cast<std::size_t>(n);
    }
    if (lus > static_cast<std::size_t>(TAILLE_FICHIER_MAX)) return echec(RAISON_TROP_GROS);
    contenu.resize(lus);
    return true;
}

bool CDecoupeurLignes::Suivante(std::string_view& ligne)
{
    if (m_Reste.empty()) return false;
    // La fin de ligne la plus proche : le premier LF, ou un CR avant lui.
    // memchr parcourt le texte par mots entiers, bien plus vite qu'octet par octet.
    // Le LF trouvé sert aux lignes suivantes tant qu'on ne l'a pas dépassé :
    // un fichier aux seules fins CR n'est pas reparcouru à chaque ligne.
    const char* debut = m_Reste.data();
    const std::size_t taille = m_Reste.size();
    if (m_ProchainLf == nullptr || m_ProchainLf < debut) {
        const void* lf = std::memchr(debut, '\n', taille);
        m_ProchainLf = lf == nullptr ? debut + taille : static_cast<const char*>(lf);
    }
    std::size_t i = static_cast<std::size_t>(m_ProchainLf - debut);
    if (const void* cr = std::memchr(debut, '\r', i)) i = static_cast<std::size_t>(static_cast<const char*>(cr) - debut);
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

bool LireCouplesDeCodes(const std::string& chemin, std::vector<std::pair<int, int>>& couples)
{
    couples.clear();
    std::string contenu;
    if (!LireFichierEntier(chemin, contenu)) return false;
    CDecoupeurLignes lignes(contenu);
    std::string_view ligne;
    lignes.Suivante(ligne);  // en-tête
    while (lignes.Suivante(ligne)) {
        // Une ligne sans ses deux codes n'est pas un couple : elle est sautée.
        const std::size_t premier = ligne.find(';');
        if (premier == std::string_view::npos) continue;
        const int a = EntierEnTete(ligne.substr(0, premier));
        const int b = EntierEnTete(ligne.substr(premier + 1));
        if (a <= 0 || b <= 0) continue;
        couples.emplace_back(a, b);
    }
    return true;
}
