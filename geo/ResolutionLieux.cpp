// Résolution des lieux du fichier en communes du répertoire et rapport des
// lieux indéterminés.
#include "geo/ResolutionLieux.h"

#include <cstdio>

#include "geo/Correspondance.h"
#include "geo/Gazetteer.h"
#include "geo/Normalisation.h"
#include "records/CGenealogie.h"
#include "records/FichierTexte.h"

namespace {

// « %i lieux indeterminés sur %i », en Windows-1252.
constexpr const char* FORMAT_RESOLUTION = "%i lieux indetermin\xE9s sur %i";

bool IndiceValide(int indice)
{
    return indice >= 0 && indice < NB_CHAMPS_LIEU;
}

// Ligne du rapport : les dix parties jointes par « , » (neuf virgules), CR LF.
void AjouterLigneRapport(std::string& rapport, const CLieu& lieu)
{
    for (int c = 0; c < NB_CHAMPS_LIEU; ++c) {
        if (c > 0) rapport += ',';
        rapport += lieu.m_Champs[c];
    }
    rapport += "\r\n";
}

}  // namespace

CResultatResolution ResoudreLieux(CLieu* lieux, int nbLieux, const CGazetteer& gazetteer,
                                  const std::string& cheminRapport)
{
    CResultatResolution resultat;
    resultat.nbLieux = (lieux == nullptr || nbLieux < 0) ? 0 : nbLieux;
    const CFichierVilles& villes = gazetteer.m_villes;
    // La commune des lieux introuvables ; aucune si le répertoire n'a pas
    // cette ligne (moins de dix-neuf communes).
    CCommune* communeInconnue =
        villes.m_NbCommunes > LIGNE_COMMUNE_INCONNUE ? &villes.m_Communes[LIGNE_COMMUNE_INCONNUE] : nullptr;
    const bool parCode = IndiceValide(g_ColInsee);
    const bool parNom = IndiceValide(g_ColCommune);

    std::string rapport;
    for (int i = 0; i < resultat.nbLieux; ++i) {
        CLieu& lieu = lieux[i];
        // Le code d'abord ; un lieu situé par son code n'est pas cherché par son nom.
        if (parCode) {
            lieu.m_Commune = villes.CommuneParCode(lieu);
            if (lieu.m_Commune != nullptr) continue;
        }
        if (parNom) {
            if (const CCommune* ligne = gazetteer.m_villesAlpha.CommuneParNom(lieu)) {
                if (CCommune* commune = CommuneDeLigne(*ligne, lieu.m_Champs[g_ColCommune], villes)) {
                    lieu.m_Commune = commune;
                    continue;
                }
            }
        }
        ++resultat.nbIndetermines;
        AjouterLigneRapport(rapport, lieu);
        lieu.m_Commune = communeInconnue;
    }
    // Le rapport est remplacé à chaque chargement, vide si tout est situé.
    resultat.erreurRapport = EcrireRapport(cheminRapport, rapport);
    return resultat;
}

std::string TexteResolution(const CResultatResolution& resultat)
{
    char texte[96];
    std::snprintf(texte, sizeof texte, FORMAT_RESOLUTION, resultat.nbIndetermines, resultat.nbLieux);
    return texte;
}
