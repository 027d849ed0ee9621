/*
 * Implements the field checks used while reading the gazetteer's text files, and the warnings
 * built from the lines that were discarded. A CLignesRejetees is reset by Commencer for each file.
 * Rejeter then counts each discarded line and keeps the smallest line number it has seen.
 * TexteLignesRejetees and TextePointsRejetes turn that record into a Windows-1252 sentence.
 * CGazetteer::Avertissements gathers one sentence per file or contour that has rejects.
 */
#include "geo/ControleLignes.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "geo/Gazetteer.h"

namespace {

constexpr std::size_t LONGUEUR_CODE_MAX = 5;        // chiffres d'un code INSEE ou postal
constexpr std::size_t LONGUEUR_NOMBRE_MAX = 19;     // octets d'un champ numérique

bool EstChiffre(char c)
{
    return c >= '0' && c <= '9';
}

}  // namespace

void CLignesRejetees::Commencer(const std::string& fichier)
{
    m_Fichier = fichier;
    m_Nombre = 0;
    m_PremiereLigne = 0;
}

void CLignesRejetees::Rejeter(int numeroLigne)
{
    if (m_Nombre == 0 || numeroLigne < m_PremiereLigne) m_PremiereLigne = numeroLigne;
    ++m_Nombre;
}

std::string TexteLignesRejetees(const CLignesRejetees& rejets)
{
    if (rejets.m_Nombre == 0) return {};
    // The file name is joined after the buffer, so only the count sentence has to fit in these 160
    // bytes.
    char compte[160];
    // The literal is split after each \xE9 because a following "e" is a hex digit and would
    // otherwise belong to the escape.
    if (rejets.m_Nombre == 1)
        std::snprintf(compte, sizeof compte, " : 1 ligne mal form\xE9" "e \xE9" "cart\xE9" "e, la ligne %i.",
                      rejets.m_PremiereLigne);
    else
        std::snprintf(compte, sizeof compte,
                      " : %i lignes mal form\xE9" "es \xE9" "cart\xE9" "es, la premi\xE8" "re \xE0 la ligne %i.",
                      rejets.m_Nombre, rejets.m_PremiereLigne);
    return "Fichier " + rejets.m_Fichier + compte;
}

std::string TextePointsRejetes(const CLignesRejetees& rejets)
{
    if (rejets.m_Nombre == 0) return {};
    char compte[160];
    // Here m_PremiereLigne holds a point number rather than a line number.
    if (rejets.m_Nombre == 1)
        std::snprintf(compte, sizeof compte, " : 1 point de contour mal \xE9" "crit \xE9" "cart\xE9" ", le point %i.",
                      rejets.m_PremiereLigne);
    else
        std::snprintf(compte, sizeof compte,
                      " : %i points de contour mal \xE9" "crits \xE9" "cart\xE9" "s, le premier est le point %i.",
                      rejets.m_Nombre, rejets.m_PremiereLigne);
    return "Fichier " + rejets.m_Fichier + compte;
}

bool CodeBienEcrit(std::string_view champ)
{
    // Leading zeros are kept, so "01053" passes. A sign, a space or a sixth digit fails.
    if (champ.empty() || champ.size() > LONGUEUR_CODE_MAX) return false;
    for (char c : champ)
        if (!EstChiffre(c)) return false;
    return true;
}

bool CoordonneeBienEcrite(std::string_view champ, double limite, double& valeur)
{
    if (champ.empty() || champ.size() > LONGUEUR_NOMBRE_MAX) return false;
    // Signe, chiffres, point et décimales : ni exposant, ni « inf », ni « nan »,
    // ni texte après le nombre.
    std::size_t i = champ[0] == '-' ? 1 : 0;
    const std::size_t debutChiffres = i;
    while (i < champ.size() && EstChiffre(champ[i])) ++i;
    // Only "-" is accepted as a sign. A lone "-" or a field such as ".5" has no integer digits and
    // fails here.
    if (i == debutChiffres) return false;
    if (i < champ.size() && champ[i] == '.') {
        const std::size_t debutDecimales = ++i;
        while (i < champ.size() && EstChiffre(champ[i])) ++i;
        // A point must be followed by at least one decimal, so "45." fails.
        if (i == debutDecimales) return false;
    }
    if (i != champ.size()) return false;
    double lue = 0;
    const auto [fin, erreur] = std::from_chars(champ.data(), champ.data() + champ.size(), lue);
    // Both the error code and the end pointer are checked, so the whole field must be consumed.
    if (erreur != std::errc() || fin != champ.data() + champ.size()) return false;
    // Written as a negation so that a NaN also fails. The output value is only written after every
    // test has passed.
    if (!(std::fabs(lue) <= limite)) return false;
    valeur = lue;
    return true;
}

bool LigneSansFin(std::string_view ligne, std::string_view contenu)
{
    const char* finContenu = contenu.data() + contenu.size();
    // The line is a view inside the content, so it is compared by address. With "a\nb", the line
    // "b" ends at the end of the content and the last byte is 'b', which gives true. With "a\nb\n"
    // the result is false, and empty content always gives false.
    return ligne.data() + ligne.size() == finContenu && !contenu.empty() && contenu.back() != '\n' &&
           contenu.back() != '\r';
}

std::vector<std::string> CGazetteer::Avertissements() const
{
    std::vector<std::string> textes;
    // The three text files report by line. The contours, below, report by point number.
    for (const CLignesRejetees* rejets : {&m_villes.m_Rejets, &m_villesAlpha.m_Rejets, &m_departements.m_Rejets})
        if (rejets->m_Nombre > 0) textes.push_back(TexteLignesRejetees(*rejets));
    for (int n = 0; n < NB_CONTOURS; ++n)
        if (m_contours[n].m_Rejets.m_Nombre > 0) textes.push_back(TextePointsRejetes(m_contours[n].m_Rejets));
    return textes;
}
