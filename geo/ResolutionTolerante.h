#pragma once
// Le second résolveur, tolérant : après la résolution habituelle, il relit un
// lieu dans toutes ses parties (noms, codes INSEE et postaux, départements,
// régions, pays) pour situer ce qu'elle a laissé de côté, corriger ce que le
// lieu lui-même contredit, et reconnaître les lieux hors de France
// métropolitaine.
#include <string>
#include <vector>

#include "geo/IndicesLieu.h"

class CCommune;
class CLieu;
struct CGazetteer;

struct CDecisionLieu {
    CCommune* commune = nullptr;  // nulle : lieu étranger ou inconnu
    int methode = 0;              // LIEU_PAR_CODE … LIEU_PAR_ANCIEN_CODE (records/CLieu.h)
};

class CResolveurTolerant {
public:
    // dispositionConnue : l'analyse de syntaxe a reconnu la disposition des
    // lieux du fichier. Sans elle, un nom seul que plusieurs communes actuelles
    // portent reste indéterminé plutôt que d'aller au premier homonyme.
    CResolveurTolerant(const CGazetteer& gazetteer, bool dispositionConnue);

    // Reprend le lieu après la résolution habituelle, qui a trouvé « trouvee »
    // (nulle si rien) par la méthode donnée ; partieDuNom est la partie qui
    // porte le nom selon la disposition (−1 si aucune). Une commune trouvée
    // et gardée l'est avec la méthode donnée (à l'appelant de dire si son nom
    // était un ancien nom).
    // Rend la décision : la commune trouvée quand le lieu ne la contredit pas,
    // sinon ce que les indices du lieu désignent.
    CDecisionLieu Reprendre(const CLieu& lieu, CCommune* trouvee, int methodeTrouvee, int partieDuNom) const;

    // Le lieu situé sans la résolution habituelle (disposition inconnue).
    CDecisionLieu Resoudre(const CLieu& lieu) const { return Reprendre(lieu, nullptr, 0, -1); }

private:
    // Vrai quand les indices du lieu (hors de la partie du nom) contredisent la commune.
    bool Contredit(const CIndicesLieu& indices, const CLieu& lieu, const CCommune& commune, int methode,
                   int partieDuNom) const;
    // La commune du nom de la partie joint à celui de la suivante, si elle existe.
    CCommune* NomJoint(const CLieu& lieu, const CIndicesLieu& indices, int partie) const;
    CDecisionLieu Decider(const CIndicesLieu& indices, bool nomSeulPermis) const;
    // La décision pour une commune trouvée par ce texte de nom : « ancien nom »
    // quand le texte n'est pour elle qu'un nom qu'elle ne porte plus.
    CDecisionLieu ParNom(const std::string& texte, CCommune* commune, int methode) const;
    // La décision pour une commune trouvée par ce code : « ancien code » quand
    // le code n'est plus celui d'aucune commune.
    CDecisionLieu ParCode(int code, CCommune* commune) const;
    // La seule commune de ce nom dans ces régions (un nom qu'elle porte encore
    // passe avant un ancien nom) ; inconnue (LIEU_INCONNU) si plusieurs s'y
    // trouvent, non résolue (LIEU_NON_RESOLU) si aucune.
    CDecisionLieu SeuleDesRegions(const CNomCandidat& nom, const std::vector<int>& regions) const;

    // Les communes du répertoire que ce nom désigne, homonymes compris, dans
    // l'ordre de la liste alphabétique (sans doublon).
    std::vector<CCommune*> Homonymes(const std::string& nom) const;
    // Les homonymes du candidat, cherchés à leur premier besoin.
    const std::vector<CCommune*>& HomonymesDe(const CNomCandidat& nom) const;
    bool NomDe(const CNomCandidat& nom, const CCommune& commune) const;
    int DepartementDuCodeLu(int code) const;
    // La ville (ou son seul arrondissement) d'un code postal qui ne dessert
    // qu'elle et ses arrondissements ; nulle sinon.
    CCommune* VilleDuCodePostal(int code) const;
    std::vector<int> DepartementsDesCodes(const std::vector<int>& codes) const;
    // La seule commune des départements dont le nom est proche du candidat
    // (une lettre de plus, de moins ou autre ; article ôté ou ajouté ; début du nom).
    CCommune* Approchant(const CNomCandidat& nom, const std::vector<int>& departements) const;

    // La clé du nom d'une commune de m_villes (voir Cle).
    const std::string& CleDe(const CCommune& commune) const;

    const CGazetteer& m_Gazetteer;
    bool m_DispositionConnue;
    CNomsDepartements m_Departements;
    mutable std::vector<std::string> m_ClesCommunes;  // par ligne de m_villes, au premier besoin
    mutable std::string m_CleHorsTable;
};

// L'indice du premier lieu que le résolveur tolérant situe sans disposition
// connue, ou −1 : aucun lieu du fichier n'est une commune de France métropolitaine.
int PremierLieuSitue(const CLieu* lieux, int nbLieux, const CGazetteer& gazetteer);
