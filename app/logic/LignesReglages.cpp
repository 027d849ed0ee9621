/*
 * Splits the settings text into lines and rebuilds it from the kept lines only. A line is kept
 * when it is valid UTF-8 with no control character other than tab, and is blank, a comment, a
 * group header or a key=value line. Rejected lines are counted, and the number of the first one is
 * recorded; numbering starts at 1 and includes rejected lines.
 */
#include "app/logic/LignesReglages.h"

#include "gedcom/DecodageUtf8.h"

namespace {

// Trims spaces and tabs only, so a key made of other blank characters is not empty.
std::string_view Rogner(std::string_view t)
{
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    return t;
}

// De l'UTF-8 valide, sans commande C0, DEL ni commande C1.
bool TexteAcceptable(std::string_view ligne)
{
    std::size_t i = 0;
    while (i < ligne.size()) {
        const char32_t c = DecoderUtf8(ligne, i);
        // The test runs on decoded code points, so a C1 control written as two UTF-8 bytes is
        // rejected as well.
        if (c == UTF8_INVALIDE || (c < 0x20 && c != '\t') || (c >= 0x7F && c <= 0x9F)) return false;
    }
    return true;
}

bool LigneAcceptable(std::string_view ligne)
{
    if (!TexteAcceptable(ligne)) return false;
    const std::string_view t = Rogner(ligne);
    if (t.empty() || t.front() == '#' || t.front() == ';') return true;
    // A header needs at least one character between its brackets and no bracket inside: "[a]" is
    // kept, while "[]" and "[a]b]" are rejected.
    if (t.front() == '[')
        return t.size() > 2 && t.back() == ']' && t.substr(1, t.size() - 2).find_first_of("[]") == std::string_view::npos;
    const std::size_t egal = t.find('=');
    if (egal == std::string_view::npos) return false;
    const std::string_view cle = Rogner(t.substr(0, egal));
    // The key is trimmed before the test, so " =1" is rejected; the value after '=' may be
    // anything, even empty.
    return !cle.empty() && cle.find_first_of("[]") == std::string_view::npos;
}

}  // namespace

CLignesReglages TrierLignesReglages(std::string_view contenu)
{
    CLignesReglages resultat;
    int numero = 0;
    while (!contenu.empty()) {
        const std::size_t fin = contenu.find('\n');
        std::string_view ligne = contenu.substr(0, fin);
        contenu = fin == std::string_view::npos ? std::string_view() : contenu.substr(fin + 1);
        ++numero;
        // The CR of a CRLF ending is removed before the checks; otherwise it would count as a C0
        // control and reject the line.
        if (!ligne.empty() && ligne.back() == '\r') ligne.remove_suffix(1);
        if (!LigneAcceptable(ligne)) {
            // Post-increment: premiereEcartee is set only on the first rejection.
            if (resultat.nbEcartees++ == 0) resultat.premiereEcartee = numero;
            continue;
        }
        resultat.texte.append(ligne);
        resultat.texte += '\n';
    }
    return resultat;
}
