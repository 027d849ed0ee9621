// Lecture des indices d'un lieu dans toutes ses parties.
#include "geo/IndicesLieu.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "geo/Arrondissements.h"
#include "geo/CleLieu.h"
#include "geo/DepartementCommune.h"
#include "geo/Gazetteer.h"
#include "geo/RegionsFrancaises.h"
#include "geo/TexteLibreLieux.h"
#include "records/CLieu.h"

namespace {

constexpr int NB_DEPARTEMENTS_METROPOLE = 95;  // numéros 1 à 95, Corse écrite 20, 2A ou 2B
constexpr int MOTS_DEPARTEMENT_MAX = 4;        // « Territoire de Belfort »
// Le travail fait sur un lieu reste proportionnel à sa longueur, quelle qu'elle
// soit (un PLAC de cent mille caractères) :
// - un nom candidat fait des derniers mots d'un texte n'est essayé que s'il
//   peut être un nom de commune (les plus longs ont une cinquantaine de
//   lettres ; une lettre ou un article de plus ou de moins est toléré) ;
constexpr std::size_t LONGUEUR_CANDIDAT_MAX = 160;
// - un lieu offre au plus tant de noms candidats, et chacun au plus tant de
//   codes entre parenthèses ;
constexpr std::size_t NB_CANDIDATS_MAX = 64;
constexpr std::size_t NB_CODES_CANDIDAT_MAX = 16;
// - au plus tant de numéros, codes ou noms de département sont ôtés après le nom.
constexpr int INDICES_APRES_NOM_MAX = 16;

bool EstBlanc(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view Rogner(std::string_view t)
{
    while (!t.empty() && EstBlanc(t.front())) t.remove_prefix(1);
    while (!t.empty() && EstBlanc(t.back())) t.remove_suffix(1);
    return t;
}

bool Chiffres(std::string_view t)
{
    return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int Valeur(std::string_view t)
{
    int v = 0;
    for (char c : t) v = v * 10 + (c - '0');
    return v;
}

// « 29232 », « 01053 », « 2A004 » (la Corse s'écrit 20 dans les codes).
bool LireCode(std::string_view t, int& code)
{
    if (t.size() != 5) return false;
    if (Chiffres(t)) {
        code = Valeur(t);
        return code > 0;
    }
    if (t[0] == '2' && (t[1] == 'A' || t[1] == 'B' || t[1] == 'a' || t[1] == 'b') && Chiffres(t.substr(2))) {
        code = 20000 + Valeur(t.substr(2));
        return true;
    }
    return false;
}

// « 29 », « 2A », « 2B » ; « 20 » désigne les deux Corses.
std::vector<int> NumerosDepartement(std::string_view t)
{
    if (t == "2A" || t == "2a") return {NUMERO_CORSE_DU_SUD};
    if (t == "2B" || t == "2b") return {NUMERO_HAUTE_CORSE};
    if (t.size() > 2 || !Chiffres(t)) return {};
    const int n = Valeur(t);
    if (n == NUMERO_CORSE_DU_SUD) return {NUMERO_CORSE_DU_SUD, NUMERO_HAUTE_CORSE};
    if (n < 1 || n > NB_DEPARTEMENTS_METROPOLE) return {};
    return {n};
}

// Départements d'une clé qui n'est qu'un nom de département, actuel ou ancien.
std::vector<int> DepartementsDeLaCle(const std::string& cle, const CNomsDepartements& departements)
{
    if (cle.empty()) return {};
    if (const int n = departements.Numero(cle)) return {n};
    const std::span<const int> anciens = DepartementsDAncienNom(cle);
    return {anciens.begin(), anciens.end()};
}

std::vector<int> DepartementsDuNom(std::string_view t, const CNomsDepartements& departements)
{
    return DepartementsDeLaCle(Cle(t), departements);
}

void Ajouter(std::vector<int>& a, const std::vector<int>& b)
{
    for (int v : b)
        if (std::find(a.begin(), a.end(), v) == a.end()) a.push_back(v);
}

// Les indices lus entre parenthèses ou crochets : codes, numéros et noms de départements.
void LireEntreParentheses(std::string_view dedans, CNomCandidat& candidat, const CNomsDepartements& departements)
{
    dedans = Rogner(dedans);
    int code = 0;
    if (LireCode(dedans, code)) {
        if (candidat.codes.size() < NB_CODES_CANDIDAT_MAX) candidat.codes.push_back(code);
        return;
    }
    const std::vector<int> numeros = NumerosDepartement(dedans);
    if (!numeros.empty()) {
        Ajouter(candidat.departements, numeros);
        return;
    }
    Ajouter(candidat.departements, DepartementsDuNom(dedans, departements));
}

// Retire du texte les passages entre parenthèses ou crochets, en gardant leurs indices.
std::string SansParentheses(std::string_view texte, CNomCandidat& candidat, const CNomsDepartements& departements)
{
    std::string reste;
    std::size_t i = 0;
    while (i < texte.size()) {
        const char c = texte[i];
        if (c == '(' || c == '[') {
            const char fermante = c == '(' ? ')' : ']';
            const std::size_t fin = texte.find(fermante, i + 1);
            const std::size_t bout = fin == std::string_view::npos ? texte.size() : fin;
            LireEntreParentheses(texte.substr(i + 1, bout - i - 1), candidat, departements);
            reste += ' ';
            i = fin == std::string_view::npos ? texte.size() : fin + 1;
        } else {
            reste += c;
            ++i;
        }
    }
    return std::string(Rogner(reste));
}

// Début des mots du texte (séparés par des blancs ou des virgules).
std::vector<std::size_t> DebutsDeMots(std::string_view t)
{
    std::vector<std::size_t> debuts;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const bool separateur = EstBlanc(t[i]) || t[i] == ',';
        const bool avant = i == 0 || EstBlanc(t[i - 1]) || t[i - 1] == ',';
        if (!separateur && avant) debuts.push_back(i);
    }
    return debuts;
}

// Retire les nombres et noms de département écrits après le nom (« Boulbon 13 »,
// « Barbentane 13570 », « Moûtiers Savoie », « Crolles 38140 Isère ») et un
// code écrit avant lui, en gardant leurs indices. Paris, Lyon ou Marseille
// suivis d'un numéro d'arrondissement gardent leur numéro.
std::string SansNombresAutour(std::string texte, CNomCandidat& candidat, const CNomsDepartements& departements)
{
    for (int tour = 0; tour < INDICES_APRES_NOM_MAX; ++tour) {
        const std::vector<std::size_t> debuts = DebutsDeMots(texte);
        if (debuts.size() < 2) break;
        int ville = 0;
        int arrondissement = 0;
        std::string nomVille;
        if (LireVilleArrondissement(texte, ville, arrondissement, nomVille)) break;
        const std::string_view dernier = Rogner(std::string_view(texte).substr(debuts.back()));
        int code = 0;
        std::size_t coupe = std::string::npos;
        if (LireCode(dernier, code)) {
            if (candidat.codes.size() < NB_CODES_CANDIDAT_MAX) candidat.codes.push_back(code);
            coupe = debuts.back();
        } else if (const std::vector<int> numeros = NumerosDepartement(dernier); !numeros.empty()) {
            Ajouter(candidat.departements, numeros);
            coupe = debuts.back();
        } else {
            // Un nom de département de un à quatre mots, en laissant au moins un mot au nom.
            for (int k = 1; k <= MOTS_DEPARTEMENT_MAX && k < static_cast<int>(debuts.size()); ++k) {
                const std::size_t debut = debuts[debuts.size() - k];
                const std::vector<int> noms = DepartementsDuNom(std::string_view(texte).substr(debut), departements);
                if (!noms.empty()) {
                    Ajouter(candidat.departements, noms);
                    coupe = debut;
                    break;
                }
                // La France ou une région écrites après le nom (« Amiens Picardy
                // France ») : retirées, sans resserrer les départements.
                const std::string cle = Cle(std::string_view(texte).substr(debut));
                if (GenreDuPays(cle) == GenrePays::France || !DepartementsDeRegion(cle).empty()) {
                    coupe = debut;
                    break;
                }
            }
        }
        if (coupe == std::string::npos) break;
        texte = std::string(Rogner(std::string_view(texte).substr(0, coupe)));
        while (!texte.empty() && (texte.back() == ',' || texte.back() == '-')) texte.pop_back();
        texte = std::string(Rogner(texte));
    }
    // Un code écrit avant le nom : « 13017 Boulbon ».
    const std::vector<std::size_t> debuts = DebutsDeMots(texte);
    int code = 0;
    if (debuts.size() >= 2 && LireCode(Rogner(std::string_view(texte).substr(0, debuts[1])), code)) {
        candidat.codes.push_back(code);
        texte = std::string(Rogner(std::string_view(texte).substr(debuts[1])));
    }
    return texte;
}

void AjouterCandidat(std::vector<CNomCandidat>& noms, const CNomCandidat& modele, const std::string& texte,
                     bool finDeNom)
{
    if (noms.size() >= NB_CANDIDATS_MAX || Cle(texte).empty()) return;
    for (const CNomCandidat& n : noms)
        if (n.texte == texte && n.partie == modele.partie) return;
    CNomCandidat c = modele;
    c.texte = texte;
    c.finDeNom = finDeNom;
    noms.push_back(std::move(c));
}

// Les noms qu'une partie peut porter, du plus probable au moins probable.
void CandidatsDeLaPartie(const std::string& partie, int indice, bool classee,
                         const CNomsDepartements& departements, std::vector<CNomCandidat>& noms)
{
    // Un lieu coupé par « / » offre chacun de ses côtés.
    std::vector<std::string_view> cotes;
    std::string_view reste = partie;
    for (std::size_t barre = reste.find('/'); barre != std::string_view::npos; barre = reste.find('/')) {
        cotes.push_back(reste.substr(0, barre));
        reste.remove_prefix(barre + 1);
    }
    cotes.push_back(reste);

    for (std::string_view cote : cotes) {
        CNomCandidat modele;
        modele.partie = indice;
        modele.partieClassee = classee;
        std::string texte = SansParentheses(Rogner(cote), modele, departements);
        texte = SansNombresAutour(texte, modele, departements);
        AjouterCandidat(noms, modele, texte, false);

        // Un lieu-dit, une église ou un château avant la commune, joints par « - ».
        const std::size_t tiret = texte.rfind(" - ");
        const std::size_t tiretColle = texte.rfind("- ");
        if (tiret != std::string::npos) {
            AjouterCandidat(noms, modele, std::string(Rogner(std::string_view(texte).substr(tiret + 3))), false);
            AjouterCandidat(noms, modele, std::string(Rogner(std::string_view(texte).substr(0, tiret))), false);
        } else if (tiretColle != std::string::npos && tiretColle > 0) {
            AjouterCandidat(noms, modele, std::string(Rogner(std::string_view(texte).substr(tiretColle + 2))), false);
        }

        // Sans son texte libre de tête et de queue.
        const std::string libre = SansTexteLibre(texte);
        AjouterCandidat(noms, modele, libre, false);

        // Les derniers mots d'un texte plus long (« Abbaye des Ayes Crolles ») :
        // seulement avec un département pour les confirmer.
        // Seuls ceux qui peuvent être un nom de commune : les plus courts, sans
        // recopier chacune des fins d'un long texte.
        const std::vector<std::size_t> debuts = DebutsDeMots(libre);
        for (std::size_t k = 1; k < debuts.size(); ++k)
            if (libre.size() - debuts[k] <= LONGUEUR_CANDIDAT_MAX)
                AjouterCandidat(noms, modele, std::string(std::string_view(libre).substr(debuts[k])), true);
    }
}

}  // namespace

CNomsDepartements::CNomsDepartements(const CDepartements& departements)
{
    if (departements.m_Departements == nullptr) return;
    for (int k = 1; k < departements.m_NbEntrees; ++k) {
        const std::string cle = Cle(departements.m_Departements[k].m_Nom);
        if (!cle.empty()) m_Numeros.emplace(cle, k);
    }
}

int CNomsDepartements::Numero(const std::string& cle) const
{
    const auto trouve = m_Numeros.find(cle);
    return trouve == m_Numeros.end() ? 0 : trouve->second;
}

CIndicesLieu ExtraireIndices(const CLieu& lieu, const CNomsDepartements& departements)
{
    CIndicesLieu indices;
    bool* classee = indices.classee;
    for (int c = 0; c < NB_CHAMPS_LIEU; ++c) {
        const std::string_view t = Rogner(lieu.m_Champs[c]);
        CIndicesPartie& p = indices.parties[c];
        if (t.empty()) continue;
        p.vide = false;
        ++indices.nbParties;
        if (indices.partieDuNom < 0) indices.partieDuNom = c;

        int code = 0;
        const std::size_t espace = t.find(' ');
        if (LireCode(t.substr(0, espace), code)) {
            // « 75056 » ou « 75056 Paris » : le code, et le nom qui le suit.
            p.code = code;
            p.porteNom = espace != std::string_view::npos;
            classee[c] = true;
            continue;
        }
        p.porteNom = true;
        if (std::vector<int> numeros = NumerosDepartement(t); !numeros.empty()) {
            p.departements = std::move(numeros);
            p.porteNom = false;
        } else if (t.size() == 3 && Chiffres(t) && Valeur(t) >= 971 && Valeur(t) <= 989) {
            p.pays = GenrePays::OutreMer;  // 971 à 976, 984 à 989 : numéros d'outre-mer
            p.porteNom = false;
        } else if (Chiffres(t)) {
            p.porteNom = false;
        } else if (const std::string cle = Cle(t); !(p.departements = DepartementsDeLaCle(cle, departements)).empty()) {
            // Un nom de département, qui peut aussi être celui d'une commune.
        } else {
            const std::span<const int> region = DepartementsDeRegion(cle);
            p.region.assign(region.begin(), region.end());
            p.pays = GenreDuPays(cle);
            if (p.pays == GenrePays::Aucun && c != indices.partieDuNom && EstAbreviationEtat(t))
                p.pays = GenrePays::Etranger;
            if (p.pays == GenrePays::Aucun && p.region.empty()) p.paysDansLeTexte = PaysDansLeTexte(t);
        }
        classee[c] = !p.departements.empty() || !p.region.empty() || p.pays != GenrePays::Aucun || !p.porteNom;
    }
    return indices;
}

void ExtraireNoms(const CLieu& lieu, const CNomsDepartements& departements, CIndicesLieu& indices)
{
    const bool* classee = indices.classee;

    // Un nom de commune coupé sur deux parties (« Saint-Germain, en-Laye »).
    for (int c = 0; c + 1 < NB_CHAMPS_LIEU; ++c) {
        if (indices.parties[c].vide || indices.parties[c + 1].vide || classee[c] || classee[c + 1]) continue;
        CNomCandidat joint;
        joint.partie = c;
        AjouterCandidat(indices.noms, joint,
                        std::string(Rogner(lieu.m_Champs[c])) + "-" + std::string(Rogner(lieu.m_Champs[c + 1])), false);
    }
    // Les parties libres d'abord, puis celles qui nomment aussi un département,
    // une région ou un pays (« Vienne », « Champagne » sont aussi des communes).
    for (const bool secondes : {false, true}) {
        for (int c = 0; c < NB_CHAMPS_LIEU; ++c) {
            const CIndicesPartie& p = indices.parties[c];
            if (p.vide || !p.porteNom || classee[c] != secondes) continue;
            std::string_view texte = Rogner(lieu.m_Champs[c]);
            if (p.code != 0) texte = Rogner(texte.substr(texte.find(' ')));
            CandidatsDeLaPartie(std::string(texte), c, secondes, departements, indices.noms);
        }
    }
}

std::vector<int> CIndicesLieu::Departements(int sauf, const CNomCandidat* candidat) const
{
    std::vector<int> resultat;
    for (int c = 0; c < NB_CHAMPS_LIEU; ++c)
        if (c != sauf) Ajouter(resultat, parties[c].departements);
    if (candidat != nullptr) Ajouter(resultat, candidat->departements);
    return resultat;
}

std::vector<int> CIndicesLieu::Regions(int sauf) const
{
    std::vector<int> resultat;
    for (int c = 0; c < NB_CHAMPS_LIEU; ++c)
        if (c != sauf) Ajouter(resultat, parties[c].region);
    return resultat;
}

std::vector<int> CIndicesLieu::Codes() const
{
    std::vector<int> codes;
    for (const CIndicesPartie& p : parties)
        if (p.code != 0) Ajouter(codes, {p.code});
    for (const CNomCandidat& n : noms) Ajouter(codes, n.codes);
    return codes;
}

bool CIndicesLieu::Etranger() const
{
    // Un département français ou la France écrits ailleurs que la place du nom
    // l'emportent sur une région ou un pays étranger (« Bailleul, Flandre,
    // Nord », « Hazebrouck, Flanders, France »).
    bool departementFrancais = France();
    for (int c = 0; c < NB_CHAMPS_LIEU; ++c)
        if (!(c == partieDuNom && nbParties > 1) && !parties[c].departements.empty()) departementFrancais = true;
    // L'outre-mer, français lui aussi, n'est pas concerné.
    for (int c = 0; c < NB_CHAMPS_LIEU; ++c) {
        if (parties[c].paysDansLeTexte == GenrePays::Etranger && !departementFrancais) return true;
        if (c == partieDuNom && nbParties > 1) continue;
        const GenrePays g = parties[c].pays;
        if (g == GenrePays::OutreMer || (g == GenrePays::Etranger && !departementFrancais)) return true;
    }
    // Codes d'outre-mer : 971xx à 976xx, 984xx à 989xx.
    for (int code : Codes()) {
        const int prefixe = code / 100;
        if ((prefixe >= 971 && prefixe <= 976) || (prefixe >= 984 && prefixe <= 989)) return true;
    }
    return false;
}

bool CIndicesLieu::France() const
{
    for (const CIndicesPartie& p : parties)
        if (p.pays == GenrePays::France) return true;
    return false;
}

bool CIndicesLieu::SansNom() const
{
    if (nbParties == 0) return false;
    for (const CIndicesPartie& p : parties) {
        if (p.vide) continue;
        if (p.code != 0 || !p.departements.empty()) return false;
        if (p.pays == GenrePays::Aucun && p.region.empty()) return false;
    }
    return true;
}
