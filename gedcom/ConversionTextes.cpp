// Conversions des chaînes lues vers Windows-1252 : ANSEL et UTF-8.
#include "gedcom/ConversionTextes.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "gedcom/TablesUnicode.h"
#include "records/CIndividu.h"
#include "records/CLieu.h"

namespace {

// Supprime tous les octets o du texte.
void Supprimer(std::string& texte, char o)
{
    texte.erase(std::remove(texte.begin(), texte.end(), o), texte.end());
}

// Remplace chaque paire (a, b) par l'octet c.
void RemplacerPaire(std::string& texte, char a, char b, char c)
{
    std::size_t ecrit = 0;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if (texte[i] == a && i + 1 < texte.size() && texte[i + 1] == b) {
            texte[ecrit++] = c;
            ++i;
        } else {
            texte[ecrit++] = texte[i];
        }
    }
    texte.resize(ecrit);
}

// Points de code des octets 0x80 à 0x9F de Windows-1252 (0 : non attribué).
constexpr char32_t Zone80[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

// Octet Windows-1252 du point de code, ou 0 s'il n'y en a pas.
unsigned char OctetWindows1252(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
    for (int i = 0; i < 32; ++i)
        if (Zone80[i] == c) return static_cast<unsigned char>(0x80 + i);
    return 0;
}

constexpr char32_t INVALIDE = 0xFFFFFFFF;

// Décode le caractère UTF-8 qui commence en i et avance i. Une suite invalide
// donne INVALIDE et i avance de sa plus longue partie valable (au moins un
// octet) : l'octet qui la rompt commence le caractère suivant. Les formes trop
// longues, les demi-codets et les points au-delà de U+10FFFF sont invalides.
char32_t DecoderUtf8(std::string_view texte, std::size_t& i)
{
    const auto o0 = static_cast<unsigned char>(texte[i++]);
    if (o0 < 0x80) return o0;
    int suite = 0;
    char32_t c = 0;
    unsigned char min2 = 0x80;
    unsigned char max2 = 0xBF;
    if (o0 >= 0xC2 && o0 <= 0xDF) {
        suite = 1;
        c = o0 & 0x1F;
    } else if (o0 >= 0xE0 && o0 <= 0xEF) {
        suite = 2;
        c = o0 & 0x0F;
        if (o0 == 0xE0) min2 = 0xA0;
        if (o0 == 0xED) max2 = 0x9F;
    } else if (o0 >= 0xF0 && o0 <= 0xF4) {
        suite = 3;
        c = o0 & 0x07;
        if (o0 == 0xF0) min2 = 0x90;
        if (o0 == 0xF4) max2 = 0x8F;
    } else {
        return INVALIDE;
    }
    for (int k = 0; k < suite; ++k) {
        if (i >= texte.size()) return INVALIDE;
        const auto o = static_cast<unsigned char>(texte[i]);
        const unsigned char min = k == 0 ? min2 : 0x80;
        const unsigned char max = k == 0 ? max2 : 0xBF;
        if (o < min || o > max) return INVALIDE;
        c = (c << 6) | (o & 0x3F);
        ++i;
    }
    return c;
}

const char* LettresLatines(char32_t c)
{
    const auto fin = std::end(TableTranslitteration);
    const auto it = std::lower_bound(std::begin(TableTranslitteration), fin, c,
                                     [](const Translitteration& t, char32_t v) { return t.point < v; });
    return (it != fin && it->point == c) ? it->latin : nullptr;
}

unsigned char Composer(char base, char32_t marque)
{
    for (const Composition& k : TableComposition)
        if (k.base == base && k.marque == marque) return k.octet;
    return 0;
}

bool EstLettreAscii(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

void ConvertirAnsel(std::string& texte)
{
    if (texte.empty()) return;
    // Les diacritiques ANSEL aigu, tréma, crochet, grave et circonflexe tombent ;
    // la cédille combinée au c devient le ç de Windows-1252.
    Supprimer(texte, '\xE2');
    Supprimer(texte, '\xE8');
    Supprimer(texte, '\xE0');
    Supprimer(texte, '\xE1');
    Supprimer(texte, '\xE3');
    RemplacerPaire(texte, '\xF0', 'c', '\xE7');
    RemplacerPaire(texte, '\xF0', 'C', '\xC7');
}

void ConvertirUtf8(std::string& texte)
{
    // Le texte ASCII pur est déjà du Windows-1252.
    if (std::all_of(texte.begin(), texte.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) return;

    std::string sortie;
    sortie.reserve(texte.size());
    // Vrai quand le dernier octet écrit est une lettre ASCII qu'un diacritique
    // combinant peut encore accentuer.
    bool lettreAccentuable = false;
    std::size_t i = 0;
    while (i < texte.size()) {
        const char32_t c = DecoderUtf8(texte, i);
        if (c >= 0x0300 && c <= 0x036F) {
            // Diacritique combinant : il accentue la lettre précédente si
            // Windows-1252 a la lettre accentuée, sinon il tombe.
            if (lettreAccentuable) {
                const unsigned char compose = Composer(sortie.back(), c);
                if (compose != 0) sortie.back() = static_cast<char>(compose);
            }
            lettreAccentuable = false;
            continue;
        }
        lettreAccentuable = false;
        if (c == INVALIDE) {
            sortie += '?';
            continue;
        }
        const unsigned char octet = OctetWindows1252(c);
        if (octet != 0 || c == 0) {
            sortie += static_cast<char>(octet);
            lettreAccentuable = EstLettreAscii(static_cast<char>(octet));
        } else if (const char* latin = LettresLatines(c)) {
            sortie += latin;
        } else {
            sortie += '?';
        }
    }
    texte = std::move(sortie);
}

void ConvertirTextesAnsel(CIndividu* individus, int nbIndividus, CLieu* lieux, int nbLieux)
{
    for (int i = 0; i < nbIndividus; ++i) {
        ConvertirAnsel(individus[i].m_Prenoms);
        ConvertirAnsel(individus[i].m_Nom);
    }
    for (int i = 0; i < nbLieux; ++i)
        for (int k = 0; k < 5; ++k) ConvertirAnsel(lieux[i].m_Champs[k]);
}

void ConvertirTextesUtf8(CIndividu* individus, int nbIndividus, CLieu* lieux, int nbLieux)
{
    for (int i = 0; i < nbIndividus; ++i) {
        ConvertirUtf8(individus[i].m_Prenoms);
        ConvertirUtf8(individus[i].m_Nom);
    }
    for (int i = 0; i < nbLieux; ++i)
        for (int k = 0; k < 5; ++k) ConvertirUtf8(lieux[i].m_Champs[k]);
}
