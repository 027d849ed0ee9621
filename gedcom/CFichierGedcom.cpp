// Lecture d'un fichier GEDCOM dans les tables : individus, familles, leurs
// événements et leurs lieux, puis liens entre enregistrements.
#include "gedcom/CFichierGedcom.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "gedcom/ConversionTextes.h"
#include "gedcom/LigneGedcom.h"
#include "gedcom/NumerosRenvois.h"
#include "gedcom/PreparationLignes.h"
#include "gedcom/TextesGedcom.h"
#include "ports/Retour.h"
#include "records/CEvenement.h"
#include "records/CGenealogie.h"
#include "records/CIndividu.h"
#include "records/CLieu.h"
#include "records/CUnion.h"
#include "records/ModeFils.h"

namespace {

constexpr int SANS_LIMITE = INT_MAX;

enum class SorteEnregistrement { Aucune, Individu, Famille, Autre };

// Ce qui n'a pu être rangé faute de place dans les tables.
struct CLaissesDeCote {
    int individus = 0;
    int familles = 0;
    int evenements = 0;
    int lieux = 0;
    int famillesPropres = 0;
    int enfants = 0;
};

// Clé d'un lieu : ses dix parties jointes par des virgules. Aucune partie ne
// contenant de virgule, deux lieux ont la même clé exactement quand leurs dix
// parties sont égales octet pour octet.
std::string CouperLieu(std::string_view valeur, std::string_view (&parties)[NB_CHAMPS_LIEU])
{
    std::string cle;
    cle.reserve(valeur.size() + NB_CHAMPS_LIEU);
    for (int k = 0; k < NB_CHAMPS_LIEU; ++k) {
        const std::size_t virgule = valeur.find(',');
        parties[k] = Rogner(valeur.substr(0, virgule));
        valeur = virgule == std::string_view::npos ? std::string_view() : valeur.substr(virgule + 1);
        if (k > 0) cle += ',';
        cle.append(parties[k]);
    }
    return cle;
}

// Un nom venu du fichier, montré dans un message : ASCII imprimable seulement.
std::string NomAffichable(std::string_view nom)
{
    std::string texte(nom);
    for (char& c : texte)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E) c = '?';
    return texte;
}

// L'état d'une lecture, d'une ligne à l'autre.
class CLecture {
public:
    CLecture(CFichierGedcom& gedcom, CIndividu* individus, CUnion* unions, CEvenement* evenements, CLieu* lieux,
             CGenealogie* tables)
        : m_gedcom(gedcom), m_individus(individus), m_unions(unions), m_evenements(evenements), m_lieux(lieux),
          m_tables(tables)
    {
    }

    void LireLignes(std::string_view contenu);
    // La même lecture, les lignes découpées et les dates lues d'avance sur un second fil.
    void LireLignesPreparees(std::string_view contenu, bool lecturePeutPrendre);
    std::string TexteResume() const;
    void Relier();
    void Completer();

private:
    void TraiterLigne(std::string_view brute);
    // Une ligne découpée ; datePrete : sa phrase de date déjà lue (ligne DATE
    // de niveau 2), ou nul.
    void Appliquer(const LigneGedcom& l, const CDatePreparee* datePrete);
    void Niveau0(const LigneGedcom& l);
    void Niveau1Individu(const LigneGedcom& l);
    void Niveau1Famille(const LigneGedcom& l);
    void Niveau2(const LigneGedcom& l, const CDatePreparee* datePrete);
    bool PlacePourEvenements(int nombre) const;
    void OuvrirEvenement(int type, CEvenement** reference);
    void LireLieu(std::string_view valeur);
    // L'emplacement suivant de chaque table, construit s'il ne l'est pas encore.
    CIndividu* NouvelIndividu();
    CUnion* NouvelleUnion();
    CEvenement* NouvelEvenement();
    CLieu* NouveauLieu();

    CFichierGedcom& m_gedcom;
    CIndividu* m_individus;
    CUnion* m_unions;
    CEvenement* m_evenements;
    CLieu* m_lieux;
    // Tables dont les emplacements se construisent à la demande ; nul quand
    // les tables reçues sont déjà construites en entier.
    CGenealogie* m_tables;

    SorteEnregistrement m_sorte = SorteEnregistrement::Aucune;
    CIndividu* m_individu = nullptr;
    CUnion* m_union = nullptr;
    CEvenement* m_evenement = nullptr;
    bool m_dernierNiveau1EstNom = false;
    // Avant le premier enregistrement, seule une ligne de niveau 0 est traitée.
    int m_niveauSaut = 0;
    bool m_contexteEvenement = false;
    // Naissances et décès encore à créer à la fin : la table des événements
    // leur garde toujours leur place.
    int m_evenementsDus = 0;
    // Numéros des renvois d'individus (INDI, HUSB, WIFE, CHIL) et de familles
    // (FAM, FAMS, FAMC), d'après leur texte entier.
    CNumerosRenvois m_renvoisIndividus;
    CNumerosRenvois m_renvoisFamilles;
    std::unordered_map<std::string, CLieu*> m_lieuxParCle;
    // Le même lieu d'après sa valeur PLAC telle que le fichier l'écrit : une
    // valeur déjà vue donne son lieu sans être recoupée (la plupart des lieux
    // reviennent écrits à l'identique). Les vues désignent le contenu du fichier.
    std::unordered_map<std::string_view, CLieu*> m_lieuxParValeur;
    std::unordered_set<std::string> m_lieuxIgnores;
    CLaissesDeCote m_laisses;
};

CIndividu* CLecture::NouvelIndividu()
{
    if (m_tables != nullptr) m_tables->PreparerIndividus(m_gedcom.m_NbIndividus + 1);
    return &m_individus[m_gedcom.m_NbIndividus++];
}

CUnion* CLecture::NouvelleUnion()
{
    if (m_tables != nullptr) m_tables->PreparerUnions(m_gedcom.m_NbUnions + 1);
    return &m_unions[m_gedcom.m_NbUnions++];
}

CEvenement* CLecture::NouvelEvenement()
{
    if (m_tables != nullptr) m_tables->PreparerEvenements(m_gedcom.m_NbEvenements + 1);
    return &m_evenements[m_gedcom.m_NbEvenements++];
}

CLieu* CLecture::NouveauLieu()
{
    if (m_tables != nullptr) m_tables->PreparerLieux(m_gedcom.m_NbLieux + 1);
    return &m_lieux[m_gedcom.m_NbLieux++];
}

void CLecture::LireLignes(std::string_view contenu)
{
    CDecoupeurLignes decoupeur(contenu);
    std::string_view ligne;
    while (decoupeur.Suivante(ligne)) TraiterLigne(ligne);
}

void CLecture::LireLignesPreparees(std::string_view contenu, bool lecturePeutPrendre)
{
    std::optional<CPreparationLignes> preparation;
    try {
        preparation.emplace(contenu, lecturePeutPrendre);
    } catch (const std::system_error&) {
        // Pas de second fil : la lecture se fait toute sur celui-ci.
        LireLignes(contenu);
        return;
    }
    CPreparationLignes::CMorceau morceau;
    while (preparation->Suivant(morceau)) {
        if (morceau.bloc != nullptr) {
            const CPreparationLignes::CBloc& bloc = *morceau.bloc;
            for (const CLignePreparee& p : bloc.lignes)
                Appliquer(p.ligne, p.date >= 0 ? &bloc.dates[static_cast<std::size_t>(p.date)] : nullptr);
            continue;
        }
        // Un morceau que la préparation n'a pas encore atteint : découpé ici.
        CDecoupeurLignes decoupeur(morceau.texte, morceau.premier);
        std::string_view ligne;
        while (decoupeur.Suivante(ligne)) TraiterLigne(ligne);
    }
}

void CLecture::TraiterLigne(std::string_view brute)
{
    // Une ligne vide ou blanche ne termine pas l'enregistrement en cours.
    if (EstLigneVide(brute)) return;
    const LigneGedcom l = CouperLigne(brute);
    // Le jeu de caractères a été décidé avant le découpage : sa ligne est passée.
    if (EstLigneJeuCaracteres(l)) return;
    Appliquer(l, nullptr);
}

void CLecture::Appliquer(const LigneGedcom& l, const CDatePreparee* datePrete)
{
    if (l.niveau > m_niveauSaut) return;
    m_niveauSaut = SANS_LIMITE;
    if (l.niveau == 0) {
        Niveau0(l);
    } else if (l.niveau == 1) {
        if (m_sorte == SorteEnregistrement::Individu) {
            Niveau1Individu(l);
        } else if (m_sorte == SorteEnregistrement::Famille) {
            Niveau1Famille(l);
        } else {
            // Hors d'un individu ou d'une famille : la ligne et ses sous-lignes sont sautées.
            m_contexteEvenement = false;
            m_niveauSaut = 1;
        }
    } else if (l.niveau == 2) {
        Niveau2(l, datePrete);
    } else {
        m_niveauSaut = 2;
    }
}

bool CLecture::PlacePourEvenements(int nombre) const
{
    return m_gedcom.m_NbEvenements + m_evenementsDus + nombre <= NB_EVENEMENTS_MAX;
}

void CLecture::Niveau0(const LigneGedcom& l)
{
    m_contexteEvenement = false;
    m_sorte = SorteEnregistrement::Autre;
    if (l.valeur == "INDI") {
        if (m_gedcom.m_NbIndividus >= NB_INDIVIDUS_MAX || !PlacePourEvenements(2)) {
            ++m_laisses.individus;
            m_niveauSaut = 0;
            return;
        }
        m_individu = NouvelIndividu();
        m_individu->m_Numero = m_renvoisIndividus.Numero(l.etiquette);
        m_evenementsDus += 2;
        m_sorte = SorteEnregistrement::Individu;
    } else if (l.valeur == "FAM") {
        // Chaque famille a son événement d'union, avec ou sans ligne MARR.
        if (m_gedcom.m_NbUnions >= NB_UNIONS_MAX || !PlacePourEvenements(1)) {
            ++m_laisses.familles;
            m_niveauSaut = 0;
            return;
        }
        m_union = NouvelleUnion();
        m_union->m_Numero = m_renvoisFamilles.Numero(l.etiquette);
        m_evenement = NouvelEvenement();
        m_evenement->m_Type = EVT_UNION;
        m_evenement->m_Sujet = m_union;
        m_union->m_Evenement = m_evenement;
        m_sorte = SorteEnregistrement::Famille;
    } else {
        m_niveauSaut = 0;
    }
}

void CLecture::OuvrirEvenement(int type, CEvenement** reference)
{
    // Une naissance ou un décès encore absents prennent la place qui leur était gardée.
    const bool dejaCompte = (type == EVT_NAISSANCE || type == EVT_DECES) && *reference == nullptr;
    if (!dejaCompte && !PlacePourEvenements(1)) {
        ++m_laisses.evenements;
        m_contexteEvenement = false;
        m_niveauSaut = 1;
        return;
    }
    if (dejaCompte) --m_evenementsDus;
    m_evenement = NouvelEvenement();
    m_evenement->m_Type = type;
    m_evenement->m_Sujet = m_individu;
    *reference = m_evenement;
    m_contexteEvenement = true;
}

void CLecture::Niveau1Individu(const LigneGedcom& l)
{
    const std::string_view e = l.etiquette;
    const std::string_view v = l.valeur;
    m_dernierNiveau1EstNom = e == "NAME";
    m_contexteEvenement = false;
    if (e == "NAME") {
        // « Prénoms /NOM/ » : l'espace avant la barre reste dans les prénoms.
        const std::size_t barre = v.find('/');
        if (barre == std::string_view::npos) {
            m_individu->m_Prenoms.assign(v);
        } else {
            m_individu->m_Prenoms.assign(v.substr(0, barre));
            const std::string_view apres = v.substr(barre + 1);
            m_individu->m_Nom.assign(apres.substr(0, apres.find('/')));
        }
    } else if (e == "SEX") {
        m_individu->m_Sexe = v == "M" ? 0 : 1;
    } else if (e == "OCCU") {
        m_individu->m_Profession.assign(v);
    } else if (e == "BIRT") {
        // Seule la première naissance compte ; les suivantes sont ignorées avec leurs lignes.
        if (m_individu->m_Naissance == nullptr) OuvrirEvenement(EVT_NAISSANCE, &m_individu->m_Naissance);
    } else if (e == "CHR" || e == "BAPT" || e == "BAPM") {
        OuvrirEvenement(EVT_BAPTEME, &m_individu->m_Bapteme);
    } else if (e == "DEAT") {
        if (m_individu->m_Deces == nullptr) OuvrirEvenement(EVT_DECES, &m_individu->m_Deces);
    } else if (e == "BURI") {
        OuvrirEvenement(EVT_SEPULTURE, &m_individu->m_Sepulture);
    } else if (e == "FAMS") {
        if (m_individu->m_NbFamilles < NB_FAMILLES_MAX)
            m_individu->m_NumerosFamilles[m_individu->m_NbFamilles++] = m_renvoisFamilles.Numero(v);
        else
            ++m_laisses.famillesPropres;
    } else if (e == "FAMC") {
        m_individu->m_NumeroFamilleParents = m_renvoisFamilles.Numero(v);
    } else {
        m_niveauSaut = 1;
    }
}

void CLecture::Niveau1Famille(const LigneGedcom& l)
{
    const std::string_view e = l.etiquette;
    const std::string_view v = l.valeur;
    m_dernierNiveau1EstNom = e == "NAME";
    m_contexteEvenement = false;
    if (e == "HUSB") {
        m_union->m_NumeroMari = m_renvoisIndividus.Numero(v);
    } else if (e == "WIFE") {
        m_union->m_NumeroFemme = m_renvoisIndividus.Numero(v);
    } else if (e == "CHIL") {
        if (m_union->m_NbEnfants < NB_ENFANTS_MAX)
            m_union->m_NumerosEnfants[m_union->m_NbEnfants++] = m_renvoisIndividus.Numero(v);
        else
            ++m_laisses.enfants;
    } else if (e == "NCHI") {
        m_union->m_NbEnfantsDeclares = LireEntierSigne(v);
    } else if (e == "MARR") {
        m_union->m_Mariage = 1;
        m_evenement = m_union->m_Evenement;
        m_contexteEvenement = true;
    } else {
        m_niveauSaut = 1;
    }
}

void CLecture::Niveau2(const LigneGedcom& l, const CDatePreparee* datePrete)
{
    const std::string_view e = l.etiquette;
    if (m_contexteEvenement) {
        if (e == "DATE" && datePrete != nullptr) {
            m_evenement->m_Date = datePrete->date;
            m_evenement->m_DateEcrite = datePrete->ecrite;
        } else if (e == "DATE") {
            m_evenement->m_Date = CFichierGedcom::LireDate(std::string(l.valeur), &m_evenement->m_DateEcrite);
        } else if (e == "PLAC")
            LireLieu(l.valeur);
        else
            m_niveauSaut = 2;
    } else if (m_sorte == SorteEnregistrement::Individu && m_dernierNiveau1EstNom) {
        if (e == "GIVN")
            m_individu->m_Prenoms.assign(l.valeur);
        else if (e == "SURN")
            m_individu->m_Nom.assign(l.valeur);
        else
            m_niveauSaut = 2;
    }
}

void CLecture::LireLieu(std::string_view valeur)
{
    const auto dejaVue = m_lieuxParValeur.find(valeur);
    if (dejaVue != m_lieuxParValeur.end()) {
        m_evenement->m_Lieu = dejaVue->second;
        return;
    }
    std::string_view parties[NB_CHAMPS_LIEU];
    std::string cle = CouperLieu(valeur, parties);
    const auto trouve = m_lieuxParCle.find(cle);
    if (trouve != m_lieuxParCle.end()) {
        m_evenement->m_Lieu = trouve->second;
        m_lieuxParValeur.emplace(valeur, trouve->second);
        return;
    }
    if (m_gedcom.m_NbLieux >= NB_LIEUX_MAX) {
        // Chaque lieu distinct qui n'a pu être rangé compte une fois.
        if (m_lieuxIgnores.insert(std::move(cle)).second) ++m_laisses.lieux;
        return;
    }
    CLieu* lieu = NouveauLieu();
    for (int k = 0; k < NB_CHAMPS_LIEU; ++k) lieu->m_Champs[k].assign(parties[k]);
    m_lieuxParCle.emplace(std::move(cle), lieu);
    m_lieuxParValeur.emplace(valeur, lieu);
    m_evenement->m_Lieu = lieu;
}

std::string CLecture::TexteResume() const
{
    char tampon[256];
    std::snprintf(tampon, sizeof tampon, FORMAT_DONNEES_LUES, m_gedcom.m_NbIndividus, m_gedcom.m_NbUnions,
                  m_gedcom.m_NbEvenements, m_gedcom.m_NbLieux);
    std::string texte = tampon;
    const std::pair<int, const char*> laisses[] = {
        {m_laisses.individus, FORMAT_INDIVIDUS_IGNORES},   {m_laisses.familles, FORMAT_FAMILLES_IGNOREES},
        {m_laisses.evenements, FORMAT_EVENEMENTS_IGNORES}, {m_laisses.lieux, FORMAT_LIEUX_IGNORES},
        {m_laisses.famillesPropres, FORMAT_FAMS_IGNOREES}, {m_laisses.enfants, FORMAT_CHIL_IGNORES},
    };
    const CJeuFichier& jeu = m_gedcom.m_Jeu;
    if (jeu.jeuDeclare == JeuCaracteres::Inconnu) {
        texte += '\n';
        texte += FORMAT_JEU_INCONNU;
        texte += NomAffichable(jeu.nomDeclare);
        texte += jeu.utf8 ? LU_COMME_UTF8 : LU_COMME_WINDOWS_1252;
    }
    for (const auto& [nombre, format] : laisses) {
        if (nombre == 0) continue;
        std::snprintf(tampon, sizeof tampon, format, nombre);
        texte += '\n';
        texte += tampon;
    }
    return texte;
}

// Le premier enregistrement (le plus petit indice) portant chaque numéro :
// les petits numéros positifs, les plus courants, dans un tableau direct, les
// autres (négatifs ou très grands) dans une table de hachage.
template <class T>
class CPremierParNumero {
public:
    CPremierParNumero(T* table, int nombre, int T::*numero)
    {
        for (int i = 0; i < nombre; ++i) {
            const int n = table[i].*numero;
            if (n > 0 && n < PETIT_NUMERO_MAX) {
                if (static_cast<std::size_t>(n) >= m_directs.size())
                    m_directs.resize(std::max<std::size_t>(static_cast<std::size_t>(n) + 1, m_directs.size() * 2), nullptr);
                T*& place = m_directs[static_cast<std::size_t>(n)];
                if (place == nullptr) place = &table[i];
            } else {
                m_autres.try_emplace(n, &table[i]);
            }
        }
    }

    T* operator()(int n) const
    {
        if (n > 0 && n < PETIT_NUMERO_MAX) return static_cast<std::size_t>(n) < m_directs.size() ? m_directs[static_cast<std::size_t>(n)] : nullptr;
        const auto it = m_autres.find(n);
        return it == m_autres.end() ? nullptr : it->second;
    }

private:
    static constexpr int PETIT_NUMERO_MAX = 4 * NB_INDIVIDUS_MAX;
    std::vector<T*> m_directs;
    std::unordered_map<int, T*> m_autres;
};

void CLecture::Relier()
{
    const CPremierParNumero<CUnion> unionDe(m_unions, m_gedcom.m_NbUnions, &CUnion::m_Numero);
    const CPremierParNumero<CIndividu> individuDe(m_individus, m_gedcom.m_NbIndividus, &CIndividu::m_Numero);

    for (int i = 0; i < m_gedcom.m_NbIndividus; ++i) {
        CIndividu& ind = m_individus[i];
        if (ind.m_NumeroFamilleParents != 0) ind.m_FamilleParents = unionDe(ind.m_NumeroFamilleParents);
        for (int f = 0; f < ind.m_NbFamilles; ++f) ind.m_Familles[f] = unionDe(ind.m_NumerosFamilles[f]);
    }
    for (int i = 0; i < m_gedcom.m_NbUnions; ++i) {
        CUnion& u = m_unions[i];
        if (u.m_NumeroMari != 0) u.m_Mari = individuDe(u.m_NumeroMari);
        if (u.m_NumeroFemme != 0) u.m_Femme = individuDe(u.m_NumeroFemme);
        for (int e = 0; e < u.m_NbEnfants; ++e) u.m_Enfants[e] = individuDe(u.m_NumerosEnfants[e]);
    }
}

void CLecture::Completer()
{
    // La place de ces événements a été gardée à la lecture de chaque individu.
    for (int i = 0; i < m_gedcom.m_NbIndividus; ++i) {
        CIndividu& ind = m_individus[i];
        for (auto [reference, type] : {std::pair{&ind.m_Naissance, EVT_NAISSANCE}, std::pair{&ind.m_Deces, EVT_DECES}}) {
            if (*reference != nullptr) continue;
            CEvenement& evt = *NouvelEvenement();
            evt.m_Type = type;
            evt.m_Sujet = &ind;
            *reference = &evt;
        }
    }
    m_evenementsDus = 0;
}

}  // namespace

void CFichierGedcom::Lire(const std::string& chemin, CIndividu* individus, CUnion* unions, CEvenement* evenements,
                          CLieu* lieux, Retour& retour)
{
    LireDans(chemin, individus, unions, evenements, lieux, nullptr, retour);
}

void CFichierGedcom::Lire(const std::string& chemin, CGenealogie& tables, Retour& retour)
{
    LireDans(chemin, tables.m_individus.get(), tables.m_unions.get(), tables.m_evenements.get(), tables.m_lieux.get(),
             &tables, retour);
}

bool CFichierGedcom::Ouvrir(const std::string& chemin, Retour& retour)
{
    m_contenu.clear();
    m_contenu.shrink_to_fit();
    m_Refus.clear();
    std::string raison;
    if (!LireFichierEntier(chemin, m_contenu, &raison)) {
        m_Refus = TEXTE_LECTURE_IMPOSSIBLE + CheminAffiche(chemin) + " : " + raison;
        retour.Message(TITRE_LECTURE_IMPOSSIBLE, m_Refus, IconeMessage::Aucune);
        return false;
    }
    m_Jeu = DecoderFichier(m_contenu);
    m_Ansel = m_Jeu.jeuDeclare == JeuCaracteres::Ansel;
    m_Utf8 = m_Jeu.utf8;
    return true;
}

bool CFichierGedcom::ContientIndividu() const
{
    LigneGedcom ligne;
    return ChercherLigne(m_contenu, "INDI", [](const LigneGedcom& l) { return l.niveau == 0 && l.valeur == "INDI"; },
                         ligne);
}

void CFichierGedcom::LireOuvert(CGenealogie& tables, Retour& retour)
{
    LireContenu(tables.m_individus.get(), tables.m_unions.get(), tables.m_evenements.get(), tables.m_lieux.get(),
                &tables, retour);
}

void CFichierGedcom::LireDans(const std::string& chemin, CIndividu* individus, CUnion* unions,
                              CEvenement* evenements, CLieu* lieux, CGenealogie* tables, Retour& retour)
{
    m_Ansel = false;
    m_Utf8 = false;
    m_Jeu = CJeuFichier();
    if (!Ouvrir(chemin, retour)) {
        m_NbIndividus = 0;
        m_NbEvenements = 0;
        m_NbLieux = 0;
        m_NbUnions = 0;
        return;
    }
    LireContenu(individus, unions, evenements, lieux, tables, retour);
}

void CFichierGedcom::LireContenu(CIndividu* individus, CUnion* unions, CEvenement* evenements, CLieu* lieux,
                                 CGenealogie* tables, Retour& retour)
{
    m_NbIndividus = 0;
    m_NbEvenements = 0;
    m_NbLieux = 0;
    m_NbUnions = 0;
    {
        CLecture lecture(*this, individus, unions, evenements, lieux, tables);
        if (DeuxFils(m_ModeFils, m_contenu.size()))
            lecture.LireLignesPreparees(m_contenu, m_ModeFils != ModeFils::DeuxToutPrepare);
        else
            lecture.LireLignes(m_contenu);
        // Le résumé vient avant les liens : les tables sont remplies mais pas encore reliées.
        retour.Message(TITRE_DONNEES_LUES, lecture.TexteResume(), IconeMessage::Aucune);
        lecture.Relier();
        lecture.Completer();
    }
    m_contenu.clear();
    m_contenu.shrink_to_fit();
}
