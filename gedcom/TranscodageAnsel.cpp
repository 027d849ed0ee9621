// ANSEL vers UTF-8.
#include "gedcom/TranscodageAnsel.h"

#include "records/Encodage.h"

namespace {

constexpr char32_t SANS_SENS = 0xFFFD;

// Octets 0xA0 à 0xCF : lettres et signes d'espacement (0 : sans signification).
// 0xC7 et 0xCF sont tous deux ß (le second est l'ajout de GEDCOM), 0xC8 l'euro.
constexpr char32_t kSpeciaux[48] = {
    0,      0x0141, 0x00D8, 0x0110, 0x00DE, 0x00C6, 0x0152, 0x02B9,  // A0 : Ł Ø Đ Þ Æ Œ ʹ
    0x00B7, 0x266D, 0x00AE, 0x00B1, 0x01A0, 0x01AF, 0x02BC, 0,       // A8 : · ♭ ® ± Ơ Ư ʼ
    0x02BB, 0x0142, 0x00F8, 0x0111, 0x00FE, 0x00E6, 0x0153, 0x02BA,  // B0 : ʻ ł ø đ þ æ œ ʺ
    0x0131, 0x00A3, 0x00F0, 0,      0x01A1, 0x01B0, 0x25A1, 0x25A0,  // B8 : ı £ ð ơ ư □ ■
    0x00B0, 0x2113, 0x2117, 0x00A9, 0x266F, 0x00BF, 0x00A1, 0x00DF,  // C0 : ° ℓ ℗ © ♯ ¿ ¡ ß
    0x20AC, 0,      0,      0,      0,      0x0065, 0x006F, 0x00DF,  // C8 : € e o ß
};

// Octets 0xE0 à 0xFE : diacritiques, en leurs équivalents combinants d'Unicode.
constexpr char32_t kDiacritiques[31] = {
    0x0309, 0x0300, 0x0301, 0x0302, 0x0303, 0x0304, 0x0306, 0x0307,  // E0 : crochet, grave, aigu, circonflexe, tilde, macron, brève, point
    0x0308, 0x030C, 0x030A, 0xFE20, 0xFE21, 0x0315, 0x030B, 0x0310,  // E8 : tréma, caron, rond, ligature, virgule, double aigu, candrabindu
    0x0327, 0x0328, 0x0323, 0x0324, 0x0325, 0x0333, 0x0332, 0x0326,  // F0 : cédille, ogonek, point souscrit, tréma souscrit, rond souscrit, soulignés, virgule souscrite
    0x031C, 0x032E, 0xFE22, 0xFE23, 0,      0,      0x0313,          // F8 : cédille droite, demi-cercle souscrit, double tilde, virgule haute
};

}  // namespace

std::string AnselVersUtf8(std::string_view texte)
{
    std::string sortie;
    sortie.reserve(texte.size() + texte.size() / 8);
    // Diacritiques lus, en attente de leur lettre.
    std::string enAttente;
    for (const char octet : texte) {
        const auto o = static_cast<unsigned char>(octet);
        if (o >= 0xE0 && o <= 0xFE) {
            if (const char32_t d = kDiacritiques[o - 0xE0]; d != 0) AjouterUtf8(enAttente, d);
            continue;
        }
        if (o == '\r' || o == '\n') {
            enAttente.clear();
            sortie += octet;
            continue;
        }
        if (o < 0x80) {
            sortie += octet;
        } else {
            const char32_t c = (o >= 0xA0 && o <= 0xCF) ? kSpeciaux[o - 0xA0] : 0;
            AjouterUtf8(sortie, c != 0 ? c : SANS_SENS);
        }
        sortie += enAttente;
        enAttente.clear();
    }
    return sortie;
}
