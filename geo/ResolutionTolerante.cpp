// Le résolveur tolérant : décision d'après les indices que le lieu donne sur lui-même.
//
// Ordre de la décision :
//  1. un lieu qui n'est qu'un pays, une région ou une province n'est pas une commune ;
//  2. un code du lieu qui désigne une commune dont le lieu donne aussi le nom : cette commune ;
//  3. un lieu qui nomme un autre pays ou l'outre-mer : étranger ;
//  4. un code postal : sa commune qui porte le nom du lieu, ou la seule qu'il dessert ;
//  5. un nom et un département (numéro, nom, ancien nom, département d'un code,
//     région qui le resserre) : la commune de ce nom dans ce département, puis
//     la seule commune du département au nom voisin ;
//  6. un nom seul : le premier homonyme, comme la résolution habituelle, sauf
//     quand la disposition des lieux n'a pas été reconnue et que plusieurs
//     communes actuelles portent ce nom.
#include "geo/ResolutionTolerante.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "geo/Arrondissements.h"
#include "geo/CleLieu.h"
#include "geo/Correspondance.h"
#include "geo/DepartementCommune.h"
#include "geo/NomsRaccourcis.h"
#include "geo/TexteLibreLieux.h"
#include "geo/Gazetteer.h"
#include "records/CLieu.h"

namespace {

constexpr int CODE_PARIS = 75056;
constexpr int NUMERO_PARIS = 75;
constexpr std::size_t LONGUEUR_APPROCHEE_MIN = 4;  // pas de nom voisin pour un nom plus court
constexpr std::size_t LONGUEUR_DEBUT_MIN = 3;      // « Dol » pour Dol-de-Bretagne, dans son département

bool Contient(const std::vector<int>& liste, int valeur)
{
    return std::find(liste.begin(), liste.end(), valeur) != liste.end();
}

// Le texte sans ses points (« St. Denis » se cherche comme « St Denis »).
std::string SansPoints(const std::string& texte)
{
    std::string resultat = texte;
    std::erase(resultat, '.');
    return resultat;
}

// Vrai quand b s'obtient de a en changeant, ôtant ou ajoutant une seule lettre.
bool UneLettrePres(std::string_view a, std::string_view b)
{
    if (a.size() > b.size()) std::swap(a, b);
    if (b.size() - a.size() > 1) return false;
    std::size_t i = 0;
    while (i < a.size() && a[i] == b[i]) ++i;
    if (a.size() == b.size()) return a.substr(i + (i < a.size())) == b.substr(i + (i < b.size()));
    return a.substr(i) == b.substr(i + 1);
}

// Vrai quand les deux noms ne diffèrent que par un article en tête (« Faou » et « Le Faou »).
bool ArticlePres(std::string_view a, std::string_view b)
{
    if (a.size() > b.size()) std::swap(a, b);
    for (std::string_view article : {"LE", "LA", "LES", "L"})
        if (b.size() == a.size() + article.size() && b.substr(0, article.size()) == article &&
            b.substr(article.size()) == a)
            return true;
    return false;
}

}  // namespace

CResolveurTolerant::CResolveurTolerant(const CGazetteer& gazetteer, bool dispositionConnue)
    : m_Gazetteer(gazetteer), m_DispositionConnue(dispositionConnue), m_Departements(gazetteer.m_departements)
{
}

std::vector<CCommune*> CResolveurTolerant::Homonymes(const std::string& nom) const
{
    std::vector<CCommune*> communes;
    const CVillesAlpha& alpha = m_Gazetteer.m_villesAlpha;
    const std::string texte = SansPoints(nom);
    std::string forme;
    const CCommune* ligne = alpha.ChercherAvecReplis(texte, forme);
    if (ligne == nullptr) return communes;
    int rang = static_cast<int>(ligne - alpha.m_Communes.get());
    while (rang > 0 && alpha.m_Communes.Nom(rang - 1) == forme) --rang;
    for (int k = rang; k < alpha.m_NbCommunes && alpha.m_Communes.Nom(k) == forme; ++k) {
        CCommune* commune = CommuneDeLigne(alpha.m_Communes[k], texte, m_Gazetteer.m_villes);
        if (commune == nullptr || commune->m_CodeInsee == COMMUNE_INCONNUE) continue;
        if (std::find(communes.begin(), communes.end(), commune) == communes.end()) communes.push_back(commune);
    }
    return communes;
}

CDecisionLieu CResolveurTolerant::ParNom(const std::string& texte, CCommune* commune, int methode) const
{
    if (commune == nullptr || (methode != LIEU_PAR_NOM && methode != LIEU_PAR_NOM_DEPARTEMENT)) return {commune, methode};
    // Les lignes de ce nom qui mènent à la commune : si toutes sont d'anciens
    // noms, la commune a été trouvée par un nom qu'elle ne porte plus.
    const CVillesAlpha& alpha = m_Gazetteer.m_villesAlpha;
    const std::string brut = SansPoints(texte);
    std::string forme;
    const CCommune* ligne = alpha.ChercherAvecReplis(brut, forme);
    if (ligne == nullptr) return {commune, methode};
    int rang = static_cast<int>(ligne - alpha.m_Communes.get());
    while (rang > 0 && alpha.m_Communes.Nom(rang - 1) == forme) --rang;
    bool ancien = false;
    for (int k = rang; k < alpha.m_NbCommunes && alpha.m_Communes.Nom(k) == forme; ++k) {
        if (CommuneDeLigne(alpha.m_Communes[k], brut, m_Gazetteer.m_villes) != commune) continue;
        if (!alpha.m_Communes[k].m_AncienNom) return {commune, methode};
        ancien = true;
    }
    return {commune, ancien ? LIEU_PAR_ANCIEN_NOM : methode};
}

CDecisionLieu CResolveurTolerant::SeuleDesRegions(const CNomCandidat& nom, const std::vector<int>& regions) const
{
    CDecisionLieu actuelle;
    CDecisionLieu ancienne;
    int nbActuelles = 0;
    int nbAnciennes = 0;
    for (CCommune* commune : HomonymesDe(nom)) {
        if (!Contient(regions, DepartementDe(*commune))) continue;
        const CDecisionLieu d = ParNom(nom.texte, commune, LIEU_PAR_NOM_DEPARTEMENT);
        if (d.methode == LIEU_PAR_ANCIEN_NOM) {
            ancienne = d;
            ++nbAnciennes;
        } else {
            actuelle = d;
            ++nbActuelles;
        }
    }
    if (nbActuelles == 1) return actuelle;
    if (nbActuelles == 0 && nbAnciennes == 1) return ancienne;
    if (nbActuelles + nbAnciennes > 1) return {nullptr, LIEU_INCONNU};
    return {nullptr, LIEU_NON_RESOLU};  // aucune commune de ce nom dans ces régions
}

CDecisionLieu CResolveurTolerant::ParCode(int code, CCommune* commune) const
{
    return {commune, m_Gazetteer.m_villes.Chercher(code) == nullptr ? LIEU_PAR_ANCIEN_CODE : LIEU_PAR_CODE};
}

const std::string& CResolveurTolerant::CleDe(const CCommune& commune) const
{
    // La clé de chaque commune, calculée à son premier besoin puis gardée.
    const CFichierVilles& villes = m_Gazetteer.m_villes;
    const long long rang = &commune - villes.m_Communes.get();
    if (rang >= 0 && rang < villes.m_NbCommunes) {
        const auto [place, nouvelle] = m_ClesCommunes.try_emplace(static_cast<int>(rang));
        if (nouvelle) place->second = Cle(commune.m_Nom);
        return place->second;
    }
    m_CleHorsTable = Cle(commune.m_Nom);
    return m_CleHorsTable;
}

const std::vector<CCommune*>& CResolveurTolerant::HomonymesDe(const CNomCandidat& nom) const
{
    if (!nom.homonymesLus) {
        nom.homonymes = Homonymes(nom.texte);
        nom.homonymesLus = true;
    }
    return nom.homonymes;
}

bool CResolveurTolerant::NomDe(const CNomCandidat& nom, const CCommune& commune) const
{
    for (const CCommune* c : HomonymesDe(nom))
        if (c == &commune || EstArrondissementDe(commune.m_CodeInsee, c->m_CodeInsee)) return true;
    return nom.cle == CleDe(commune);
}

int CResolveurTolerant::DepartementDuCodeLu(int code) const
{
    if (const CCommune* c = m_Gazetteer.CommuneDuCode(code)) return DepartementDe(*c);
    return DepartementDuCodePostal(code);
}

std::vector<int> CResolveurTolerant::DepartementsDesCodes(const std::vector<int>& codes) const
{
    std::vector<int> departements;
    for (int code : codes) {
        const int d = DepartementDuCodeLu(code);
        if (!Contient(departements, d)) departements.push_back(d);
    }
    return departements;
}

bool CResolveurTolerant::Contredit(const CIndicesLieu& indices, const CLieu& lieu, const CCommune& commune,
                                   int methode, int partieDuNom) const
{
    if (indices.SansNom() || indices.Etranger()) return true;
    const int departement = DepartementDe(commune);
    // Situé par son code, le lieu nomme pourtant une autre commune du même
    // département (« Hermin, 62150 » : 62150 est le code postal d'Hermin et le
    // code INSEE d'une autre commune).
    if ((methode == LIEU_PAR_CODE || methode == LIEU_PAR_ANCIEN_CODE) && partieDuNom >= 0 && partieDuNom < NB_CHAMPS_LIEU) {
        for (const CCommune* c : Homonymes(lieu.m_Champs[partieDuNom])) {
            if (c == &commune || EstArrondissementDe(commune.m_CodeInsee, c->m_CodeInsee) ||
                EstArrondissementDe(c->m_CodeInsee, commune.m_CodeInsee))
                return false;
        }
        for (const CCommune* c : Homonymes(lieu.m_Champs[partieDuNom]))
            if (DepartementDe(*c) == departement) return true;
    }
    for (const CIndicesPartie& p : indices.parties) {
        const int code = p.code;
        if (code == 0 || code == commune.m_CodeInsee || m_Gazetteer.CommuneDuCode(code) == &commune ||
            EstArrondissementDe(code, commune.m_CodeInsee) ||
            EstArrondissementDe(commune.m_CodeInsee, code) || m_Gazetteer.m_codesPostaux.Dessert(code, commune.m_CodeInsee))
            continue;
        // Un code que le répertoire ne connaît pas (faute de frappe) ne dit
        // rien ; un autre code du même département (code voisin, commune
        // déléguée) ne contredit pas.
        if (m_Gazetteer.CommuneDuCode(code) == nullptr && m_Gazetteer.m_codesPostaux.Communes(code).empty())
            continue;
        if (DepartementDuCodeLu(code) != departement) return true;
    }
    // La place habituelle du nom ne compte pas comme département (« Vienne, Isère »).
    const int sauf = partieDuNom >= 0 ? partieDuNom : (indices.nbParties > 1 ? indices.partieDuNom : -1);
    const std::vector<int> departements = indices.Departements(sauf, nullptr);
    if (!departements.empty() && !Contient(departements, departement)) return true;
    // Une région ou une province, aux limites moins sûres, ne contredit la
    // commune que si un homonyme s'y trouve (« Saint-Denis, Languedoc »).
    const std::vector<int> regions = indices.Regions(sauf);
    if (regions.empty() || partieDuNom < 0 || partieDuNom >= NB_CHAMPS_LIEU) return false;
    const std::string& texte = lieu.m_Champs[partieDuNom];
    if (!Contient(regions, departement)) {
        for (const CCommune* c : Homonymes(texte))
            if (Contient(regions, DepartementDe(*c))) return true;
        return false;
    }
    // La commune est dans la région, mais la région ne la désigne que si elle
    // y est seule de ce nom (sans département qui départage).
    if (!departements.empty()) return false;
    int actuelles = 0;
    int toutes = 0;
    for (CCommune* c : Homonymes(texte)) {
        if (!Contient(regions, DepartementDe(*c))) continue;
        ++toutes;
        if (ParNom(texte, c, LIEU_PAR_NOM).methode != LIEU_PAR_ANCIEN_NOM) ++actuelles;
    }
    return actuelles > 1 || (actuelles == 0 && toutes > 1);
}

CCommune* CResolveurTolerant::NomJoint(const CLieu& lieu, const CIndicesLieu& indices, int partie) const
{
    if (partie < 0 || partie + 1 >= NB_CHAMPS_LIEU || indices.parties[partie + 1].vide || indices.classee[partie + 1])
        return nullptr;
    const std::vector<CCommune*> communes = Homonymes(lieu.m_Champs[partie] + "-" + lieu.m_Champs[partie + 1]);
    return communes.empty() ? nullptr : communes.front();
}

CCommune* CResolveurTolerant::VilleDuCodePostal(int code) const
{
    const auto couples = m_Gazetteer.m_codesPostaux.Communes(code);
    if (couples.size() < 2) return nullptr;
    for (const CCodesPostaux::CCouple& ville : couples) {
        int arrondissement = 0;
        int nbArrondissements = 0;
        for (const CCodesPostaux::CCouple& autre : couples) {
            if (autre.codeInsee == ville.codeInsee) continue;
            if (!EstArrondissementDe(autre.codeInsee, ville.codeInsee)) {
                nbArrondissements = -1;
                break;
            }
            arrondissement = autre.codeInsee;
            ++nbArrondissements;
        }
        if (nbArrondissements < 1) continue;
        const CFichierVilles& villes = m_Gazetteer.m_villes;
        if (nbArrondissements == 1)
            if (CCommune* commune = villes.Chercher(arrondissement)) return commune;
        return villes.Chercher(ville.codeInsee);
    }
    return nullptr;
}

CCommune* CResolveurTolerant::Approchant(const CNomCandidat& nom, const std::vector<int>& departements) const
{
    const std::string& cle = nom.cle;
    if (cle.size() < LONGUEUR_DEBUT_MIN) return nullptr;
    const CFichierVilles& villes = m_Gazetteer.m_villes;
    const CTableCommunes& table = villes.m_Communes;
    const int nbCommunes = villes.m_NbCommunes;
    for (const bool parLeDebut : {false, true}) {
        if (!parLeDebut && cle.size() < LONGUEUR_APPROCHEE_MIN) continue;
        CCommune* unique = nullptr;
        int nombre = 0;
        for (int d : departements) {
            // Les communes du département : codes d × 1000 à d × 1000 + 999 (20xxx pour les deux Corses).
            const int premier = (d == NUMERO_HAUTE_CORSE ? NUMERO_CORSE_DU_SUD : d) * 1000;
            // Première ligne de code au moins égal, par dichotomie sur les codes seuls.
            int bas = 0;
            int haut = nbCommunes;
            while (bas < haut) {
                const int milieu = bas + (haut - bas) / 2;
                if (table.CodeInsee(milieu) < premier)
                    bas = milieu + 1;
                else
                    haut = milieu;
            }
            for (int i = bas; i < nbCommunes && table.CodeInsee(i) < premier + 1000; ++i) {
                const CCommune* c = &table[i];
                if (c->m_CodeInsee == COMMUNE_INCONNUE || DepartementDe(*c) != d) continue;
                // Tri rapide par la première lettre : celle du nom, ou celle d'un
                // article (L) ôté ou ajouté ; une faute sur la première lettre
                // n'est pas rattrapée.
                const char premiere = PremiereLettreCle(c->m_Nom);
                if (premiere != cle[0] && premiere != 'L' && premiere != cle[1] && premiere != cle[2] &&
                    premiere != cle[3])
                    continue;
                const std::string& cleCommune = CleDe(*c);
                const bool proche = parLeDebut ? NomRaccourci(cle, c->m_Nom)
                                               : UneLettrePres(cle, cleCommune) || ArticlePres(cle, cleCommune);
                if (!proche || c == unique) continue;
                unique = const_cast<CCommune*>(c);
                ++nombre;
            }
        }
        if (nombre == 1) return unique;
        if (nombre > 1) return nullptr;
    }
    return nullptr;
}

CDecisionLieu CResolveurTolerant::Decider(const CIndicesLieu& indices, bool nomSeulPermis) const
{
    if (indices.SansNom()) return {nullptr, indices.Etranger() ? LIEU_ETRANGER : LIEU_INCONNU};
    const CFichierVilles& villes = m_Gazetteer.m_villes;
    const std::vector<int> codes = indices.Codes();

    // Un code qui désigne une commune dont le lieu donne aussi le nom.
    for (int code : codes) {
        CCommune* commune = m_Gazetteer.CommuneDuCode(code);
        if (commune == nullptr || commune->m_CodeInsee == COMMUNE_INCONNUE) continue;
        for (const CNomCandidat& nom : indices.noms)
            if (NomDe(nom, *commune)) return ParCode(code, commune);
        // Le nom de la commune suivi d'autres mots (« Tarascon Sainte-Marthe (13108) »).
        for (const CNomCandidat& nom : indices.noms)
            if (!nom.finDeNom && NomRaccourci(CleDe(*commune), nom.texte)) return ParCode(code, commune);
    }
    if (indices.Etranger()) return {nullptr, LIEU_ETRANGER};

    // Un code postal : sa commune qui porte le nom, ou la seule qu'il dessert
    // quand ce code n'est pas aussi le code INSEE d'une commune.
    for (int code : codes) {
        for (const CNomCandidat& nom : indices.noms)
            for (const CCodesPostaux::CCouple& couple : m_Gazetteer.m_codesPostaux.Communes(code))
                if (CCommune* commune = villes.Chercher(couple.codeInsee); commune != nullptr && NomDe(nom, *commune))
                    return {commune, LIEU_PAR_CODE_POSTAL};
    }
    for (int code : codes) {
        const auto couples = m_Gazetteer.m_codesPostaux.Communes(code);
        if (couples.size() == 1 && villes.Chercher(code) == nullptr)
            if (CCommune* commune = villes.Chercher(couples.front().codeInsee)) return {commune, LIEU_PAR_CODE_POSTAL};
    }
    // Le code postal d'une ville à arrondissements (75001, 13001, 69001) dessert
    // la ville et un ou plusieurs de ses arrondissements : l'arrondissement
    // quand il est seul, sinon la ville.
    for (int code : codes)
        if (CCommune* commune = VilleDuCodePostal(code)) return {commune, LIEU_PAR_CODE_POSTAL};

    // Un nom dans un département.
    const std::vector<int> departementsDesCodes = DepartementsDesCodes(codes);
    auto departementsDe = [&](const CNomCandidat& nom) {
        std::vector<int> departements = indices.Departements(nom.partie, &nom);
        for (int d : departementsDesCodes)
            if (!Contient(departements, d)) departements.push_back(d);
        return departements;
    };
    for (const CNomCandidat& nom : indices.noms) {
        std::vector<int> cible = departementsDe(nom);
        const std::vector<int> regions = indices.Regions(nom.partie);
        if (cible.empty() && !regions.empty()) {
            // Une région seule, plus vaste qu'un département, ne choisit pas
            // entre deux communes de ce nom qui s'y trouvent : le lieu reste
            // indéterminé (« Longueville, Normandie »). Un nom que la commune
            // porte encore passe avant un ancien nom.
            if (const CDecisionLieu d = SeuleDesRegions(nom, regions); d.commune != nullptr || d.methode == LIEU_INCONNU)
                return d;
            continue;
        }
        if (!regions.empty()) {
            std::vector<int> communs;
            for (int d : cible)
                if (Contient(regions, d)) communs.push_back(d);
            if (!communs.empty()) cible = communs;
        }
        if (cible.empty()) continue;
        for (CCommune* commune : HomonymesDe(nom))
            if (Contient(cible, DepartementDe(*commune))) return ParNom(nom.texte, commune, LIEU_PAR_NOM_DEPARTEMENT);
    }
    // Le département de Paris n'a qu'une commune.
    for (const CNomCandidat& nom : indices.noms) {
        const std::vector<int> departements = departementsDe(nom);
        if (departements.size() != 1 || departements.front() != NUMERO_PARIS) continue;
        for (int code : codes)
            if (EstArrondissementDe(code, CODE_PARIS))
                if (CCommune* arrondissement = villes.Chercher(code)) return {arrondissement, LIEU_PAR_NOM_DEPARTEMENT};
        if (CCommune* paris = villes.Chercher(CODE_PARIS)) return {paris, LIEU_PAR_NOM_DEPARTEMENT};
    }
    // Un nom voisin, seul de son département à l'être.
    for (const CNomCandidat& nom : indices.noms) {
        if (nom.finDeNom || nom.partieClassee) continue;
        const std::vector<int> departements = departementsDe(nom);
        if (departements.empty()) continue;
        if (CCommune* commune = Approchant(nom, departements)) return {commune, LIEU_PAR_NOM_DEPARTEMENT};
    }

    // Un nom seul.
    if (!nomSeulPermis) return {nullptr, LIEU_INCONNU};
    for (const CNomCandidat& nom : indices.noms) {
        // Un département, une région ou un pays n'est pris pour une commune
        // que s'il est tout le lieu (« Paris », « Vienne »).
        if (nom.finDeNom || (nom.partieClassee && indices.nbParties > 1)) continue;
        // Sans disposition reconnue, seul le nom à sa place habituelle, en tête
        // du lieu, est lu seul : un mot d'une autre partie n'est pas une commune.
        if (!m_DispositionConnue && nom.partie != indices.partieDuNom) continue;
        const std::vector<CCommune*>& communes = HomonymesDe(nom);
        if (communes.empty()) {
            // Un nom sans ses derniers mots, seul en France à commencer ainsi.
            if (CCommune* commune = SeuleCommuneRaccourcie(m_Gazetteer, SansPoints(nom.texte)))
                return {commune, LIEU_PAR_NOM};
            continue;
        }
        if (m_DispositionConnue) return ParNom(nom.texte, communes.front(), LIEU_PAR_NOM);
        // Disposition inconnue : rien ne départage des communes actuelles homonymes.
        const auto actuelles = std::count_if(communes.begin(), communes.end(),
                                             [](const CCommune* c) { return c->m_Champ5 > 0; });
        if (actuelles > 1 || (actuelles == 0 && communes.size() > 1)) return {nullptr, LIEU_INCONNU};
        if (actuelles == 1)
            return ParNom(nom.texte,
                          *std::find_if(communes.begin(), communes.end(), [](const CCommune* c) { return c->m_Champ5 > 0; }),
                          LIEU_PAR_NOM);
        return ParNom(nom.texte, communes.front(), LIEU_PAR_NOM);
    }
    return {nullptr, LIEU_INCONNU};
}

CDecisionLieu CResolveurTolerant::Reprendre(const CLieu& lieu, CCommune* trouvee, int methodeTrouvee,
                                            int partieDuNom) const
{
    CIndicesLieu indices = ExtraireIndices(lieu, m_Departements);
    // Un nom coupé sur deux parties (« Saint-Germain, en-Laye ») : le nom entier.
    if (methodeTrouvee == LIEU_PAR_NOM)
        if (CCommune* jointe = NomJoint(lieu, indices, partieDuNom))
            return ParNom(lieu.m_Champs[partieDuNom] + "-" + lieu.m_Champs[partieDuNom + 1], jointe, LIEU_PAR_NOM);
    if (trouvee != nullptr && !Contredit(indices, lieu, *trouvee, methodeTrouvee, partieDuNom))
        return {trouvee, methodeTrouvee};
    ExtraireNoms(lieu, m_Departements, indices);
    for (CNomCandidat& nom : indices.noms) nom.cle = Cle(SansPoints(nom.texte));
    // « Gonesse, Nr: Paris » : la commune nommée après « près de » n'est pas
    // le lieu quand une autre partie nomme une commune ; sinon elle reste la
    // meilleure approximation (« Near Quimper »).
    // Lu une fois par partie : 0 pas encore lu, 1 oui, −1 non.
    signed char voisinages[NB_CHAMPS_LIEU] = {};
    auto voisine = [&lieu, &voisinages](const CNomCandidat& nom) {
        if (nom.partie < 0 || nom.partie >= NB_CHAMPS_LIEU) return false;
        signed char& v = voisinages[nom.partie];
        if (v == 0) v = CommenceParVoisinage(lieu.m_Champs[nom.partie]) ? 1 : -1;
        return v > 0;
    };
    if (std::any_of(indices.noms.begin(), indices.noms.end(), voisine) &&
        std::any_of(indices.noms.begin(), indices.noms.end(), [&](const CNomCandidat& nom) {
            return !voisine(nom) && !nom.finDeNom && !HomonymesDe(nom).empty();
        }))
        std::erase_if(indices.noms, voisine);
    // Ce que la résolution habituelle a trouvé et que le lieu contredit n'est
    // pas repris par le nom seul : le lieu reste alors indéterminé.
    return Decider(indices, trouvee == nullptr);
}

int PremierLieuSitue(const CLieu* lieux, int nbLieux, const CGazetteer& gazetteer)
{
    const CResolveurTolerant resolveur(gazetteer, false);
    for (int i = 0; lieux != nullptr && i < nbLieux; ++i)
        if (resolveur.Resoudre(lieux[i]).commune != nullptr) return i;
    return -1;
}
