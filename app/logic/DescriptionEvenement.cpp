/*
 * Builds the caption shown under the map for a played event: a word for its kind, then the
 * person's or couple's names after « de ». Whether « de » becomes « d' » depends on the first one
 * or two bytes of the name, checked by Elide. HAspire turns that back to « de » for the names in
 * its list.
 */
#include "app/logic/DescriptionEvenement.h"

#include <cstring>

#include "records/CEvenement.h"
#include "records/CIndividu.h"
#include "records/CUnion.h"
#include "records/NomComplet.h"

namespace {

// Voyelles en Windows-1252, minuscules et majuscules, accentuées ou non (y à part).
bool EstVoyelle(unsigned char c)
{
    static const char VOYELLES[] =
        "aeiouAEIOU"
        "\xE0\xE1\xE2\xE3\xE4\xE5\xE6\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF\xF2\xF3\xF4\xF5\xF6\xF8\xF9\xFA\xFB\xFC"
        "\xC0\xC1\xC2\xC3\xC4\xC5\xC6\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF\xD2\xD3\xD4\xD5\xD6\xD8\xD9\xDA\xDB\xDC"
        "\x8C\x9C";  // Œ œ
    // The test on zero is needed because strchr also finds the string's terminating null, so a
    // zero byte would otherwise count as a vowel.
    return c != 0 && std::strchr(VOYELLES, c) != nullptr;
}

bool EstY(unsigned char c)
{
    return c == 'y' || c == 'Y' || c == 0xFF || c == 0xFD || c == 0xDD || c == 0x9F;  // ÿ ý Ý Ÿ
}

bool EstH(unsigned char c)
{
    return c == 'h' || c == 'H';
}

// Prénoms et noms dont le h est aspiré : « de Hugues », pas « d'Hugues ».
bool HAspire(const std::string& texte)
{
    static const char* const ASPIRES[] = {"hugues", "hardouin", "harold", "hans", "hamon", "hector"};
    for (const char* mot : ASPIRES) {
        const std::size_t n = std::strlen(mot);
        // ORing 0x20 lowercases ASCII letters, so « HUGUES » matches « hugues ». The entry must be
        // followed by the end, a space or a hyphen: « Hugues-Marie » matches, « Hugo » and «
        // Hansel » do not.
        if (texte.size() < n) continue;
        bool egal = true;
        for (std::size_t k = 0; k < n && egal; ++k)
            egal = (static_cast<unsigned char>(texte[k]) | 0x20) == static_cast<unsigned char>(mot[k]);
        // Le mot entier : suivi de rien, d'un espace ou d'un trait d'union.
        if (egal && (texte.size() == n || texte[n] == ' ' || texte[n] == '-')) return true;
    }
    return false;
}

bool Elide(const std::string& texte)
{
    if (texte.empty()) return false;
    const unsigned char c0 = static_cast<unsigned char>(texte[0]);
    // c1 is 0 for a one-character text, which none of the tests below accept: « Y » alone gives «
    // de Y ».
    const unsigned char c1 = texte.size() > 1 ? static_cast<unsigned char>(texte[1]) : 0;
    if (EstVoyelle(c0)) return true;
    // Y voyelle devant une consonne (Yves, Yvonne) ; semi-voyelle devant une
    // voyelle (Yann, Yolande).
    if (EstY(c0)) return c1 != 0 && !EstVoyelle(c1) && !EstY(c1) && c1 != ' ' && c1 != '-';
    // « Henri » gives « d'Henri » because e follows the h. « Hugues » is in the aspirated list and
    // gives « de Hugues ».
    if (EstH(c0)) return EstVoyelle(c1) && !HAspire(texte);
    return false;
}

}  // namespace

std::string De(const std::string& texte)
{
    // An empty text is not elided and gives « de ».
    return (Elide(texte) ? "d'" : "de ") + texte;
}

std::string PrenomsNom(const CIndividu& individu)
{
    std::string texte;
    AjouterPrenomsNom(texte, individu);
    return texte;
}

std::string DescriptionEvenement(const CEvenement& evenement)
{
    if (evenement.m_Type == EVT_UNION) {
        const CUnion* u = evenement.Union();
        // A union with no union record gives an empty caption. A missing partner is named INCONNU
        // or INCONNUE, and only the first name of the pair takes « de ».
        if (u == nullptr) return {};
        return "Union " + De(u->m_Mari ? PrenomsNom(*u->m_Mari) : std::string("INCONNU")) + " et " +
               (u->m_Femme ? PrenomsNom(*u->m_Femme) : std::string("INCONNUE"));
    }
    const CIndividu* p = evenement.Individu();
    // The other kinds need an individual. Kinds outside the switch give an empty text, and the
    // caller then has nothing to write.
    if (p == nullptr) return {};
    switch (evenement.m_Type) {
    case EVT_NAISSANCE:
        return "Naissance " + De(PrenomsNom(*p));
    case EVT_BAPTEME:
        return "Bapt\xEAme " + De(PrenomsNom(*p));
    case EVT_DECES:
        return "D\xE9" "c\xE8s " + De(PrenomsNom(*p));
    case EVT_SEPULTURE:
        return "Enterrement " + De(PrenomsNom(*p));
    default:
        return {};
    }
}
