#include "records/RaisonSysteme.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <cerrno>
#include <cstring>
#include <string_view>

namespace {

struct RaisonFrancaise {
    int numero;
    const char* texte;  // Windows-1252
};

// Les raisons que rencontre un utilisateur qui charge un arbre ou dont les
// rapports ne peuvent être écrits.
constexpr RaisonFrancaise kRaisons[] = {
    {ENOENT, "Fichier ou dossier introuvable"},
    {EACCES, "Permission refus\xE9" "e"},
    {EROFS, "Syst\xE8" "me de fichiers en lecture seule"},
    {ENOSPC, "Plus de place sur le disque"},
    {EISDIR, "C'est un dossier"},
    {EIO, "Erreur d'entr\xE9" "e-sortie"},
    {ENAMETOOLONG, "Nom de fichier trop long"},
    {ELOOP, "Trop de liens symboliques \xE0 suivre"},
    {ENOMEM, "M\xE9moire insuffisante"},
    {EFBIG, "Fichier trop grand"},
    {EDQUOT, "Quota de disque d\xE9pass\xE9"},
};

// Locale de l'utilisateur prise dans l'environnement, indépendante de celle du
// programme ; la locale « C » quand l'environnement n'en nomme pas d'installée.
locale_t LocaleUtilisateur()
{
    static const locale_t locale = [] {
        locale_t l = newlocale(LC_ALL_MASK, "", static_cast<locale_t>(nullptr));
        if (l == static_cast<locale_t>(nullptr)) l = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        return l;
    }();
    return locale;
}

// Texte du jeu de caractères de la locale vers Windows-1252 ; un caractère sans
// équivalent devient la lettre la plus proche ou « ? ». Le texte est rendu tel
// quel quand la conversion n'est pas disponible.
std::string VersCp1252(std::string_view texte, const char* jeu)
{
    iconv_t cd = iconv_open("CP1252//TRANSLIT", jeu);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(texte);
    std::string sortie(texte.size() * 2 + 8, '\0');
    char* entree = const_cast<char*>(texte.data());
    std::size_t resteEntree = texte.size();
    char* dest = sortie.data();
    std::size_t resteSortie = sortie.size();
    while (resteEntree > 0) {
        if (iconv(cd, &entree, &resteEntree, &dest, &resteSortie) != static_cast<std::size_t>(-1)) break;
        if (errno != EILSEQ && errno != EINVAL) break;
        // Octet invalide : un « ? » à sa place, et la suite est gardée.
        if (resteSortie == 0) break;
        *dest++ = '?';
        --resteSortie;
        ++entree;
        --resteEntree;
    }
    iconv_close(cd);
    sortie.resize(sortie.size() - resteSortie);
    return sortie;
}

}  // namespace

std::string RaisonSysteme(int numeroErreur)
{
    // Aucun numéro : un échec dont le système n'a pas dit la raison (jamais
    // « Success » au bout d'un message d'erreur).
    if (numeroErreur == 0) return "raison inconnue";
    for (const RaisonFrancaise& r : kRaisons)
        if (r.numero == numeroErreur) return r.texte;
    const locale_t locale = LocaleUtilisateur();
    if (locale != static_cast<locale_t>(nullptr)) {
        const char* texte = strerror_l(numeroErreur, locale);
        if (texte != nullptr && *texte != '\0') return VersCp1252(texte, nl_langinfo_l(CODESET, locale));
    }
    return "erreur " + std::to_string(numeroErreur);
}
