// Analyse de la syntaxe des lieux : d'après les lieux du fichier eux-mêmes,
// quelle partie porte le nom de la commune, laquelle son code INSEE, son code
// postal, le numéro ou le nom de son département.
#include "geo/AnalyseSyntaxeLieux.h"

#include "geo/Correspondance.h"
#include "geo/DepartementCommune.h"
#include "geo/Gazetteer.h"
#include "geo/Normalisation.h"
#include "records/CLieu.h"

namespace {

// Seules les cinq premières parties d'un lieu entrent dans l'analyse.
constexpr int NB_PARTIES_ANALYSEES = 5;
// Nombre de lieux complets essayés au plus.
constexpr int NB_ESSAIS_MAX = 10;
// Nombre de voix qui clôt l'analyse : la commune et un indice qui la confirme.
constexpr int VOIX_SUFFISANTES = 2;

// Le nom du département de la commune, s'il a une entrée dans la table (la
// Haute-Corse comme la Corse-du-Sud).
const std::string* NomDepartement(const CDepartements& departements, const CCommune& commune)
{
    const int k = DepartementDe(commune);
    if (departements.m_Departements == nullptr || k < 0 || k >= departements.m_NbEntrees) return nullptr;
    return &departements.m_Departements[k].m_Nom;
}

// Vote de la partie numérique « texte » pour la commune trouvée : pose
// l'indice de ce qu'elle porte et rend 1, ou rend 0.
int VoteNumerique(const std::string& texte, const CCommune& commune, int j)
{
    int v = 0;
    if (!ConvertirEntierComplet(PremierMot(texte), v)) return 0;
    if (v == commune.m_CodeInsee) {
        g_ColInsee = j;
    } else if (v == commune.m_CodePostal) {
        g_ColCodePostal = j;
    } else if (v == commune.m_CodePostal / 1000) {
        g_ColNumDepartement = j;
    } else if (v / 1000 == commune.m_CodePostal / 1000) {
        g_ColCodeVoisin = j;  // un autre code à cinq chiffres du même département
    } else {
        return 0;
    }
    return 1;
}

}  // namespace

bool AnalyserSyntaxeLieux(const CLieu* lieux, int nbLieux, const CGazetteer& gazetteer)
{
    g_ColCommune = g_ColInsee = g_ColCodePostal = -1;
    g_ColNumDepartement = g_ColCodeVoisin = g_ColDepartement = -1;
    const int n = (lieux == nullptr || nbLieux < 0) ? 0 : nbLieux;

    // Parties utilisées : remplies dans plus de la moitié des lieux.
    // Parties numériques : entières dans plus de 90 % de leurs valeurs non vides.
    bool utilisee[NB_PARTIES_ANALYSEES] = {};
    bool numerique[NB_PARTIES_ANALYSEES] = {};
    for (int c = 0; c < NB_PARTIES_ANALYSEES; ++c) {
        int remplies = 0;
        int entieres = 0;
        for (int i = 0; i < n; ++i) {
            const std::string& partie = lieux[i].m_Champs[c];
            if (partie.empty()) continue;
            ++remplies;
            int v = 0;
            if (ConvertirEntierComplet(partie, v)) ++entieres;
        }
        // remplies / n > 0,5 et entieres / remplies > 0,9, en entiers exacts.
        utilisee[c] = n > 0 && 2 * remplies > n;
        numerique[c] = utilisee[c] && 10 * entieres > 9 * remplies;
    }

    const CFichierVilles& villes = gazetteer.m_villes;
    const CVillesAlpha& villesAlpha = gazetteer.m_villesAlpha;
    int essais = 0;
    for (int i = 0; i < n && essais < NB_ESSAIS_MAX; ++i) {
        const CLieu& lieu = lieux[i];
        bool complet = true;
        for (int c = 0; c < NB_PARTIES_ANALYSEES; ++c)
            if (utilisee[c] && lieu.m_Champs[c].empty()) complet = false;
        if (!complet) continue;
        ++essais;

        for (int c = 0; c < NB_PARTIES_ANALYSEES; ++c) {
            if (!utilisee[c] || numerique[c]) continue;
            // Mêmes replis que la résolution (« ST », arrondissements), sans
            // retour au premier homonyme.
            std::string nom;
            const CCommune* ligne = villesAlpha.ChercherAvecReplis(lieu.m_Champs[c], nom);
            if (ligne == nullptr) continue;
            const CCommune* commune = CommuneDeLigne(*ligne, lieu.m_Champs[c], villes);
            if (commune == nullptr) continue;

            g_ColCommune = c;
            int voix = 1;
            for (int j = 0; j < NB_PARTIES_ANALYSEES; ++j) {
                if (j == c || !utilisee[j]) continue;
                if (numerique[j]) {
                    voix += VoteNumerique(lieu.m_Champs[j], *commune, j);
                } else if (const std::string* departement = NomDepartement(gazetteer.m_departements, *commune)) {
                    std::string attendu = *departement;
                    std::string lu = lieu.m_Champs[j];
                    if (Normaliser(attendu) == Normaliser(lu)) {
                        g_ColDepartement = j;
                        ++voix;
                    }
                }
            }
            // Les indices posés par un essai sans deux voix restent en place.
            if (voix >= VOIX_SUFFISANTES) return true;
        }
    }
    return g_ColInsee != -1 || g_ColCommune != -1;
}
