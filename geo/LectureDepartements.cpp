// Lecture de Departements.csv : la table des départements indexée par leur
// numéro (la ligne k du fichier donne l'entrée k ; l'en-tête laisse l'entrée 0
// vide).
//
// Colonnes : nom;(ignoré);région;(ignoré);code INSEE du chef-lieu;… — la
// région est l'entier en tête du texte entre le deuxième « ; » et le dernier,
// le chef-lieu celui du texte entre le quatrième « ; » et le dernier, écrit en
// chiffres dans la cinquième colonne.
#include <string_view>

#include "geo/Gazetteer.h"
#include "records/LectureTexte.h"

namespace {

// La table a toujours au moins NB_ENTREES_DEPARTEMENTS_MIN entrées, même quand
// le fichier manque ou a moins de lignes, pour qu'aucune lecture ne sorte du
// tableau.
constexpr int NB_ENTREES_MIN = NB_ENTREES_DEPARTEMENTS_MIN;
constexpr int NB_COLONNES_MIN = 6;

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

// Une ligne de département : au moins six colonnes, un nom, le code du
// chef-lieu écrit en chiffres dans la cinquième, une fin de ligne.
bool LigneBienFormee(std::string_view ligne, std::string_view contenu)
{
    if (LigneSansFin(ligne, contenu)) return false;
    std::size_t debut[NB_COLONNES_MIN];  // début de chaque colonne
    debut[0] = 0;
    for (int i = 1; i < NB_COLONNES_MIN; ++i) {
        const std::size_t separateur = ligne.find(';', debut[i - 1]);
        if (separateur == std::string_view::npos) return false;
        debut[i] = separateur + 1;
    }
    const std::string_view chefLieu = ligne.substr(debut[4], debut[5] - 1 - debut[4]);
    return debut[1] > 1 && CodeBienEcrit(chefLieu);
}

}  // namespace

bool CDepartements::Lire(const std::string& chemin)
{
    m_Rejets.Commencer(chemin);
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

    // Le numéro de la ligne est celui du département : une ligne vide ou mal
    // formée laisse son entrée vide (le département n'aura ni nom ni chef-lieu
    // sur la carte) et la lecture continue aux lignes suivantes ; seule la
    // ligne mal formée est comptée, une ligne vide ne portant rien.
    CDecoupeurLignes lignes(contenu);
    std::string_view ligne;
    lignes.Suivante(ligne);  // en-tête
    int nbLues = 0;
    for (int k = 1; lignes.Suivante(ligne); ++k) {
        if (ligne.empty()) continue;
        if (!LigneBienFormee(ligne, contenu)) {
            m_Rejets.Rejeter(k + 1);
            continue;
        }
        CDepartement& departement = m_Departements[k];
        departement.m_Nom.assign(ligne.substr(0, ligne.find(';')));
        departement.m_Champ3 = ValeurApresSeparateur(ligne, 2);
        departement.m_ChefLieu = ValeurApresSeparateur(ligne, 4);
        ++nbLues;
    }
    return nbLues > 0 || m_Rejets.m_Nombre == 0;
}
