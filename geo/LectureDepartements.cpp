// Lecture de Departements.csv : la table des départements indexée par leur
// numéro (la ligne k du fichier donne l'entrée k ; l'en-tête laisse l'entrée 0
// vide).
//
// Colonnes : nom;(ignoré);région;(ignoré);code INSEE du chef-lieu;… — la
// région est l'entier en tête du texte entre le deuxième « ; » et le dernier,
// le chef-lieu celui du texte entre le quatrième « ; » et le dernier.
#include <string_view>

#include "geo/Gazetteer.h"
#include "records/LectureTexte.h"

namespace {

// La table a toujours au moins NB_ENTREES_DEPARTEMENTS_MIN entrées, même quand
// le fichier manque ou a moins de lignes, pour qu'aucune lecture ne sorte du
// tableau.
constexpr int NB_ENTREES_MIN = NB_ENTREES_DEPARTEMENTS_MIN;

// Entier en tête du texte qui suit le n-ième « ; » et s'arrête avant le
// dernier ; 0 quand ce texte n'existe pas.
int ValeurApresSeparateur(std::string_view ligne, int n)
{
    std::size_t position = std::string_view::npos;
    for (int i = 0; i < n; ++i) {
        position = ligne.find(';', position == std::string_view::npos ? 0 : position + 1);
        if (position == std::string_view::npos) return 0;
    }
    const std::size_t dernier = ligne.rfind(';');
    if (dernier <= position) return 0;
    return EntierEnTete(ligne.substr(position + 1, dernier - position - 1));
}

}  // namespace

bool CDepartements::Lire(const std::string& chemin)
{
    std::string contenu;
    const bool lu = LireFichierEntier(chemin, contenu);

    int nbLignes = 0;
    {
        CDecoupeurLignes compteur(contenu);
        std::string_view ligne;
        while (compteur.Suivante(ligne)) ++nbLignes;
    }
    m_NbEntrees = nbLignes;
    m_Departements = std::make_unique<CDepartement[]>(nbLignes > NB_ENTREES_MIN ? nbLignes : NB_ENTREES_MIN);
    if (!lu) return false;

    CDecoupeurLignes lignes(contenu);
    std::string_view ligne;
    lignes.Suivante(ligne);  // en-tête
    for (int k = 1; lignes.Suivante(ligne); ++k) {
        if (ligne.empty()) break;
        CDepartement& departement = m_Departements[k];
        departement.m_Nom.assign(ligne.substr(0, ligne.find(';')));
        departement.m_Champ3 = ValeurApresSeparateur(ligne, 2);
        departement.m_ChefLieu = ValeurApresSeparateur(ligne, 4);
    }
    return true;
}
