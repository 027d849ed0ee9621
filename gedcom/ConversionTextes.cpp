// Conversion des chaînes lues vers Windows-1252 et retrait des caractères de commande.
#include "gedcom/ConversionTextes.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "gedcom/DecodageUtf8.h"
#include "gedcom/TablesUnicode.h"
#include "records/CIndividu.h"
#include "records/CLieu.h"
#include "records/Encodage.h"

namespace {

// Octet Windows-1252 du point de code, ou 0 s'il n'y en a pas.
unsigned char OctetWindows1252(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
    for (int i = 0; i < 32; ++i)
        if (ZONE_80_CP1252[i] == c) return static_cast<unsigned char>(0x80 + i);
    return 0;
}

// Diacritiques combinants et demi-signes combinants (ligatures, double tilde).
bool EstCombinant(char32_t c)
{
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0xFE20 && c <= 0xFE2F);
}

// Un caractère de commande : C0 (sauf la tabulation), DEL, et les cinq octets
// que Windows-1252 laisse sans caractère (0x81, 0x8D, 0x8F, 0x90, 0x9D), que
// la conversion en UTF-8 rend en commandes C1 (0x90 ouvre une séquence DCS,
// 0x9D une séquence OSC dans un terminal).
bool EstCommande(char c)
{
    const unsigned char o = static_cast<unsigned char>(c);
    return (o < 0x20 && c != '\t') || o == 0x7F || o == 0x81 || o == 0x8D || o == 0x8F || o == 0x90 || o == 0x9D;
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
        if (EstCombinant(c)) {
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
        if (c == UTF8_INVALIDE) {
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

std::string CheminAffiche(const std::string& chemin)
{
    std::string texte = chemin;
    ConvertirUtf8(texte);
    RemplacerCommandes(texte);
    return texte;
}

void RemplacerCommandes(std::string& texte)
{
    for (char& c : texte)
        if (EstCommande(c)) c = ' ';
}

void ConvertirTextes(CIndividu* individus, int nbIndividus, CLieu* lieux, int nbLieux, bool utf8)
{
    const auto convertir = [utf8](std::string& texte) {
        if (utf8) ConvertirUtf8(texte);
        RemplacerCommandes(texte);
    };
    for (int i = 0; i < nbIndividus; ++i) {
        convertir(individus[i].m_Prenoms);
        convertir(individus[i].m_Nom);
        convertir(individus[i].m_Profession);
    }
    for (int i = 0; i < nbLieux; ++i)
        for (std::string& champ : lieux[i].m_Champs) convertir(champ);
}
