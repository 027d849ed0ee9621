// Forme normale des noms de communes : celle des lignes de CommunesParAlpha.csv.
#include "geo/Normalisation.h"

#include <algorithm>
#include <cstddef>

int g_ColCommune = -1;
int g_ColInsee = -1;
int g_ColCodePostal = -1;
int g_ColNumDepartement = -1;
int g_ColCodeVoisin = -1;
int g_ColDepartement = -1;

namespace {

// Repli des lettres accentuées, octets Windows-1252, dans l'ordre des règles.
// Les autres lettres accentuées (ë, ï, ü, ù, ÿ, À, Â, Ç…) restent telles quelles.
struct RegleAccent {
    unsigned char accent;
    char lettre;
};
constexpr RegleAccent REGLES_ACCENTS[] = {
    {0xE2, 'A'},  // â
    {0xE0, 'A'},  // à
    {0xE9, 'E'},  // é
    {0xE8, 'E'},  // è
    {0xEA, 'E'},  // ê
    {0xC9, 'E'},  // É
    {0xEE, 'I'},  // î
    {0xCE, 'I'},  // Î
    {0xF4, 'O'},  // ô
    {0xFB, 'U'},  // û
    {0xE7, 'C'},  // ç
};

}  // namespace

std::string& Normaliser(std::string& texte)
{
    // 1 à 3 : suppression des tirets, apostrophes et espaces (les autres
    // blancs, tabulation comprise, restent).
    std::erase_if(texte, [](char c) { return c == '-' || c == '\'' || c == ' '; });

    // 4 et 5 : un octet à la fois ; aucune règle ne produit un octet qu'une
    // règle suivante transformerait autrement, d'où un seul passage.
    for (char& c : texte) {
        const unsigned char octet = static_cast<unsigned char>(c);
        for (const RegleAccent& regle : REGLES_ACCENTS) {
            if (octet == regle.accent) {
                c = regle.lettre;
                break;
            }
        }
        // Majuscules de la locale « C » : seules les lettres a à z changent.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return texte;
}
