// Lecture de CommunesParAlpha.csv : les noms de communes sous leur forme
// normale, rangés par octets non signés, avec le code INSEE de la commune.
//
// Une ligne : NOM;code;libellé;genre — au moins trois colonnes ; le code,
// écrit en chiffres, est l'entier en tête du texte qui suit le premier « ; »
// et s'arrête avant le dernier. Le genre « ancien » marque un nom que la
// commune ne porte plus (ancienne commune, déléguée, associée, ancien nom).
// La première ligne est l'en-tête ; une ligne vide est sautée.
#include <string_view>

#include "geo/Gazetteer.h"
#include "records/LectureTexte.h"

namespace {

constexpr std::string_view GENRE_ANCIEN = "ancien";

// La quatrième colonne de la ligne, vide si elle n'en a pas.
std::string_view Genre(std::string_view ligne, std::size_t deuxieme)
{
    if (deuxieme == std::string_view::npos) return {};
    const std::size_t troisieme = ligne.find(';', deuxieme + 1);
    if (troisieme == std::string_view::npos) return {};
    const std::size_t quatrieme = ligne.find(';', troisieme + 1);
    return ligne.substr(troisieme + 1, quatrieme == std::string_view::npos ? std::string_view::npos
                                                                           : quatrieme - troisieme - 1);
}

// Remplit la commune d'après une ligne non vide ; faux si la ligne est mal
// formée : moins de trois colonnes, nom vide, code de la deuxième colonne qui
// n'est pas écrit en chiffres, dernière ligne du fichier sans fin de ligne.
bool LireNom(std::string_view ligne, std::string_view contenu, CCommune& commune)
{
    if (LigneSansFin(ligne, contenu)) return false;
    const std::size_t premier = ligne.find(';');
    const std::size_t dernier = ligne.rfind(';');
    if (premier == std::string_view::npos || premier == dernier || premier == 0) return false;
    const std::size_t deuxieme = ligne.find(';', premier + 1);
    if (!CodeBienEcrit(ligne.substr(premier + 1, deuxieme - premier - 1))) return false;
    commune.m_Nom.assign(ligne.substr(0, premier));
    commune.m_CodeInsee = EntierEnTete(ligne.substr(premier + 1, dernier - premier - 1));
    commune.m_AncienNom = Genre(ligne, deuxieme) == GENRE_ANCIEN;
    return true;
}

}  // namespace

bool CVillesAlpha::Lire(const std::string& chemin)
{
    m_NbCommunes = 0;
    m_Communes.Vider();
    m_IndexNoms.Oublier();
    m_Rejets.Commencer(chemin);
    std::string contenu;
    if (!LireFichierEntier(chemin, contenu)) return false;

    // La recherche par dichotomie demande des noms en ordre (les homonymes se
    // suivent) : une ligne hors de l'ordre est écartée, en gardant le plus
    // grand nombre de noms.
    m_NbCommunes = LireCommunesEnOrdre(
        contenu, m_Communes, NB_COMMUNES_MAX, m_Rejets,
        [&contenu](std::string_view ligne, CCommune& commune) { return LireNom(ligne, contenu, commune); },
        [this](int a, int b) { return m_Communes[a].m_Nom.compare(m_Communes[b].m_Nom) <= 0; });
    return m_NbCommunes > 0 || m_Rejets.m_Nombre == 0;
}
