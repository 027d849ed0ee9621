// Lecture de CommunesParAlpha.csv : les noms de communes sous leur forme
// normale, rangés par octets non signés, avec le code INSEE de la commune.
//
// Une ligne : NOM;code;… — le code est l'entier en tête du texte qui suit le
// premier « ; » et s'arrête avant le dernier ; avec deux colonnes seulement il
// vaut 0. La première ligne est l'en-tête ; la lecture s'arrête à la première
// ligne vide.
#include <string_view>

#include "geo/Gazetteer.h"
#include "records/LectureTexte.h"

bool CVillesAlpha::Lire(const std::string& chemin)
{
    m_NbCommunes = 0;
    std::string contenu;
    if (!LireFichierEntier(chemin, contenu)) return false;

    CDecoupeurLignes lignes(contenu);
    std::string_view ligne;
    lignes.Suivante(ligne);  // en-tête
    while (m_NbCommunes < NB_COMMUNES_MAX && lignes.Suivante(ligne)) {
        if (ligne.empty()) break;
        CCommune& commune = m_Communes[m_NbCommunes];
        const std::size_t premier = ligne.find(';');
        const std::size_t dernier = ligne.rfind(';');
        commune.m_Nom.assign(ligne.substr(0, premier));
        commune.m_CodeInsee =
            dernier == premier ? 0 : EntierEnTete(ligne.substr(premier + 1, dernier - premier - 1));
        commune.m_Rang = m_NbCommunes;
        ++m_NbCommunes;
    }
    return true;
}
