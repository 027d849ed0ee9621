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
// Les autres lettres accentuées (ë, ï, ü, ù, ÿ, œ, æ…) restent telles quelles.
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

// Majuscules accentuées ramenées à leur minuscule avant le repli : un nom écrit
// en capitales (CHÂTEAULIN, SAINTE FOY LÈS LYON, ŒUILLY) prend la même forme
// normale que le même nom écrit en minuscules.
struct Minuscule {
    unsigned char majuscule;
    unsigned char minuscule;
};
constexpr Minuscule MINUSCULES[] = {
    {0xC0, 0xE0},  // À
    {0xC2, 0xE2},  // Â
    {0xC7, 0xE7},  // Ç
    {0xC8, 0xE8},  // È
    {0xCA, 0xEA},  // Ê
    {0xCB, 0xEB},  // Ë
    {0xCF, 0xEF},  // Ï
    {0xD4, 0xF4},  // Ô
    {0xDB, 0xFB},  // Û
    {0xDC, 0xFC},  // Ü
    {0x9F, 0xFF},  // Ÿ
    {0x8C, 0x9C},  // Œ
    {0xC6, 0xE6},  // Æ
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
        unsigned char octet = static_cast<unsigned char>(c);
        for (const Minuscule& m : MINUSCULES) {
            if (octet == m.majuscule) {
                octet = m.minuscule;
                c = static_cast<char>(octet);
                break;
            }
        }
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
