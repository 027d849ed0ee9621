// Résolution des lieux du fichier en communes du répertoire et rapport des
// lieux indéterminés.
#include "geo/ResolutionLieux.h"

#include <cstdio>

#include "geo/Correspondance.h"
#include "geo/Gazetteer.h"
#include "geo/Normalisation.h"
#include "geo/ResolutionTolerante.h"
#include "records/CGenealogie.h"
#include "records/FichierTexte.h"

namespace {

// « %i lieux indeterminés sur %i », en Windows-1252.
constexpr const char* FORMAT_RESOLUTION = "%i lieux indetermin\xE9s sur %i";
// « %i lieux hors de France métropolitaine »
constexpr const char* FORMAT_ETRANGERS = "\n%i lieux hors de France m\xE9tropolitaine";
// « Aucun lieu de ce fichier n'a été reconnu comme une commune de France métropolitaine »
constexpr const char* TEXTE_AUCUN_LIEU_FRANCAIS =
    "Aucun lieu de ce fichier n'a \xE9t\xE9 reconnu comme une commune de France m\xE9tropolitaine";
constexpr int NB_EXEMPLES = 3;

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
                                  const std::string& cheminRapport, const std::string& cheminEtrangers)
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
    const CResolveurTolerant tolerant(gazetteer, parCode || parNom);

    std::string rapport;
    std::string rapportEtrangers;
    for (int i = 0; i < resultat.nbLieux; ++i) {
        CLieu& lieu = lieux[i];
        // Le code d'abord ; un lieu situé par son code n'est pas cherché par son nom.
        CCommune* trouvee = nullptr;
        int methode = LIEU_INCONNU;
        const int partieDuNom = parNom ? g_ColCommune : -1;
        if (parCode) {
            trouvee = villes.CommuneParCode(lieu);
            methode = LIEU_PAR_CODE;
            // Le code d'une commune disparue mène à la commune qui l'a reprise.
            int code = 0;
            if (trouvee == nullptr && ConvertirEntierComplet(PremierMot(lieu.m_Champs[g_ColInsee]), code)) {
                trouvee = gazetteer.CommuneDuCode(code);
                methode = LIEU_PAR_ANCIEN_CODE;
            }
        }
        // La première ligne d'une suite d'homonymes est d'un nom actuel s'il y
        // en a un : son genre dit si la commune a été trouvée par un ancien nom.
        bool ancienNom = false;
        if (trouvee == nullptr && parNom) {
            if (const CCommune* ligne = gazetteer.m_villesAlpha.CommuneParNom(lieu)) {
                trouvee = CommuneDeLigne(*ligne, lieu.m_Champs[g_ColCommune], villes);
                methode = LIEU_PAR_NOM;
                ancienNom = ligne->m_AncienNom;
            }
        }
        // Ce qui n'est pas trouvé, ou que le lieu contredit, passe au résolveur tolérant.
        CDecisionLieu decision = tolerant.Reprendre(lieu, trouvee, methode, partieDuNom);
        if (ancienNom && decision.commune == trouvee && decision.methode == LIEU_PAR_NOM)
            decision.methode = LIEU_PAR_ANCIEN_NOM;
        lieu.m_Commune = decision.commune;
        lieu.m_Methode = decision.methode;
        if (decision.methode == LIEU_ETRANGER) {
            ++resultat.nbEtrangers;
            AjouterLigneRapport(rapportEtrangers, lieu);
            lieu.m_Commune = nullptr;
        } else if (decision.commune == nullptr) {
            ++resultat.nbIndetermines;
            AjouterLigneRapport(rapport, lieu);
            lieu.m_Commune = communeInconnue;
            lieu.m_Methode = LIEU_INCONNU;
        }
    }
    // Les rapports sont remplacés à chaque chargement, vides si rien n'y va.
    resultat.erreurRapport = EcrireRapport(cheminRapport, rapport);
    if (!cheminEtrangers.empty()) {
        const std::string erreur = EcrireRapport(cheminEtrangers, rapportEtrangers);
        if (!erreur.empty()) resultat.erreurRapport += (resultat.erreurRapport.empty() ? "" : "\n") + erreur;
    }
    return resultat;
}

std::string TexteResolution(const CResultatResolution& resultat)
{
    char texte[96];
    std::snprintf(texte, sizeof texte, FORMAT_RESOLUTION, resultat.nbIndetermines, resultat.nbLieux);
    std::string message = texte;
    if (resultat.nbEtrangers > 0) {
        std::snprintf(texte, sizeof texte, FORMAT_ETRANGERS, resultat.nbEtrangers);
        message += texte;
    }
    return message;
}

std::string TexteAucunLieuFrancais(const CLieu* lieux, int nbLieux)
{
    std::string texte = TEXTE_AUCUN_LIEU_FRANCAIS;
    int exemples = 0;
    for (int i = 0; lieux != nullptr && i < nbLieux && exemples < NB_EXEMPLES; ++i) {
        const std::string lieu = lieux[i].Texte();
        if (lieu.empty()) continue;
        texte += exemples == 0 ? " ; par exemple :" : "";
        texte += "\n\xAB " + lieu + " \xBB";
        ++exemples;
    }
    return texte;
}
