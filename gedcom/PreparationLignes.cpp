#include "gedcom/PreparationLignes.h"

#include <climits>
#include <string>

#include "gedcom/CFichierGedcom.h"
#include "records/LectureTexte.h"

CPreparationLignes::CPreparationLignes(std::string_view texte, bool lecturePeutPrendre)
    : m_lecturePeutPrendre(lecturePeutPrendre)
{
    // Chaque morceau finit juste après un LF : un CR LF n'est jamais coupé, et
    // les lignes de chaque morceau sont celles du texte entier.
    while (!texte.empty()) {
        std::size_t fin = texte.size();
        if (fin > TAILLE_MORCEAU) {
            const std::size_t saut = texte.find('\n', TAILLE_MORCEAU);
            if (saut != std::string_view::npos) fin = saut + 1;
        }
        m_morceaux.push_back(texte.substr(0, fin));
        texte.remove_prefix(fin);
    }
    m_etats = std::make_unique<std::atomic<int>[]>(m_morceaux.size());
    for (std::size_t m = 0; m < m_morceaux.size(); ++m) m_etats[m].store(LIBRE, std::memory_order_relaxed);
    m_fil = std::thread([this] { Preparer(); });
}

CPreparationLignes::~CPreparationLignes()
{
    // La lecture s'arrête, finie ou sur une erreur : la préparation ne doit
    // pas attendre un bloc que personne ne rendra.
    m_arret.store(true, std::memory_order_relaxed);
    m_finis.store(INT_MAX / 2, std::memory_order_release);
    m_finis.notify_one();
    if (m_fil.joinable()) m_fil.join();
}

void CPreparationLignes::PreparerMorceau(int m, CBloc& bloc) const
{
    bloc.lignes.clear();
    bloc.dates.clear();
    bloc.erreur = nullptr;
    try {
        CDecoupeurLignes decoupeur(m_morceaux[static_cast<std::size_t>(m)], m == 0);
        std::string_view brute;
        while (decoupeur.Suivante(brute)) {
            if (EstLigneVide(brute)) continue;
            CLignePreparee preparee{CouperLigne(brute)};
            if (EstLigneJeuCaracteres(preparee.ligne)) continue;
            if (preparee.ligne.niveau == 2 && preparee.ligne.etiquette == "DATE") {
                CDatePreparee& date = bloc.dates.emplace_back();
                date.date = CFichierGedcom::LireDate(std::string(preparee.ligne.valeur), &date.ecrite);
                preparee.date = static_cast<int>(bloc.dates.size()) - 1;
            }
            bloc.lignes.push_back(preparee);
        }
    } catch (...) {
        bloc.erreur = std::current_exception();
    }
}

void CPreparationLignes::Preparer()
{
    const int nombre = static_cast<int>(m_morceaux.size());
    for (int m = 0; m < nombre; ++m) {
        // Le bloc de ce morceau sert encore au morceau NB_BLOCS plus tôt tant
        // que la lecture ne l'a pas fini.
        for (int finis = m_finis.load(std::memory_order_acquire); m - finis >= NB_BLOCS;
             finis = m_finis.load(std::memory_order_acquire))
            m_finis.wait(finis, std::memory_order_acquire);
        if (m_arret.load(std::memory_order_relaxed)) return;
        // La lecture a déjà pris ce morceau : elle le découpe elle-même.
        int attendu = LIBRE;
        if (!m_etats[m].compare_exchange_strong(attendu, EN_PREPARATION, std::memory_order_acq_rel)) continue;
        PreparerMorceau(m, m_blocs[m % NB_BLOCS]);
        m_etats[m].store(PREPARE, std::memory_order_release);
        m_etats[m].notify_one();
    }
}

bool CPreparationLignes::Suivant(CMorceau& morceau)
{
    // Le morceau donné au dernier appel est fini : son bloc peut resservir.
    m_finis.store(m_prochain, std::memory_order_release);
    m_finis.notify_one();
    if (m_prochain >= static_cast<int>(m_morceaux.size())) return false;
    const int m = m_prochain++;
    morceau = CMorceau();
    int etat = m_lecturePeutPrendre ? LIBRE : m_etats[m].load(std::memory_order_acquire);
    // Un morceau que la préparation n'a pas commencé, ou qu'elle n'a pas fini
    // (son fil peut attendre un cœur, la machine étant partagée), est
    // découpé ici plutôt qu'attendu ; ce que la préparation en fera sera perdu.
    if (m_lecturePeutPrendre &&
        (m_etats[m].compare_exchange_strong(etat, PRIS_PAR_LA_LECTURE, std::memory_order_acq_rel) ||
         etat == EN_PREPARATION)) {
        morceau.texte = m_morceaux[static_cast<std::size_t>(m)];
        morceau.premier = m == 0;
        return true;
    }
    // Pas encore commencé, quand la lecture attend tout : il sera prêt sous peu.
    while (etat != PREPARE) {
        m_etats[m].wait(etat, std::memory_order_acquire);
        etat = m_etats[m].load(std::memory_order_acquire);
    }
    const CBloc& bloc = m_blocs[m % NB_BLOCS];
    if (bloc.erreur) std::rethrow_exception(bloc.erreur);
    morceau.bloc = &bloc;
    return true;
}
