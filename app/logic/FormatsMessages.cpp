// Lecture des lignes selon un format, milliers et phrases des messages.
#include "app/logic/FormatsMessages.h"

#include <charconv>
#include <cstdlib>

std::optional<std::vector<long long>> LireSelonFormat(const std::string& format, const std::string& ligne)
{
    std::vector<long long> nombres;
    std::size_t f = 0;
    std::size_t l = 0;
    while (f < format.size()) {
        // A « % » followed by any other character, or at the very end, is matched literally like
        // any other character.
        if (format[f] == '%' && f + 1 < format.size() && (format[f + 1] == 'i' || format[f + 1] == 'd')) {
            long long valeur = 0;
            const char* debut = ligne.data() + l;
            // from_chars accepts a leading minus but no plus or spaces. A value out of range fails
            // and gives no result.
            const auto [fin, erreur] = std::from_chars(debut, ligne.data() + ligne.size(), valeur);
            if (erreur != std::errc() || fin == debut) return std::nullopt;
            nombres.push_back(valeur);
            l += static_cast<std::size_t>(fin - debut);
            f += 2;
            continue;
        }
        if (l >= ligne.size() || ligne[l] != format[f]) return std::nullopt;
        ++f;
        ++l;
    }
    // Characters left over in the line mean a mismatch. With the format « %i sur %i », « 3 sur 12
    // » gives {3, 12}, but « 3 sur 12 lieux » gives nothing.
    if (l != ligne.size()) return std::nullopt;
    return nombres;
}

std::string GrouperMilliers(long long n, const std::string& separateur)
{
    // Negating as unsigned keeps the smallest long long from overflowing.
    const std::string chiffres = std::to_string(n < 0 ? -static_cast<unsigned long long>(n)
                                                      : static_cast<unsigned long long>(n));
    std::string texte = n < 0 ? "-" : "";
    if (chiffres.size() <= 4) return texte + chiffres;
    for (std::size_t k = 0; k < chiffres.size(); ++k) {
        // A separator goes before each digit that has a multiple of three digits from there to the
        // end: 12345 gives « 12 345 ».
        if (k > 0 && (chiffres.size() - k) % 3 == 0) texte += separateur;
        texte += chiffres[k];
    }
    return texte;
}

namespace {

// La capitale d'une lettre minuscule de Windows-1252 (a..z, à..þ sauf ÷), ou la lettre elle-même.
char Majuscule(char c)
{
    const auto u = static_cast<unsigned char>(c);
    if (u >= 'a' && u <= 'z') return static_cast<char>(u - 'a' + 'A');
    // Letters in 0xE0..0xFE move down by 0x20, except 0xF7.
    if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return static_cast<char>(u - 0x20);
    return c;
}

}  // namespace

std::string PhraseComplete(std::string message)
{
    while (!message.empty() && (message.back() == ' ' || message.back() == '\n')) message.pop_back();
    if (message.empty()) return message;
    message[0] = Majuscule(message[0]);
    const char fin = message.back();
    // « … » est le seul caractère de points de suspension de Windows-1252 (0x85).
    if (fin != '.' && fin != '!' && fin != '?' && fin != ':' && fin != '\x85') message += '.';
    return message;
}
