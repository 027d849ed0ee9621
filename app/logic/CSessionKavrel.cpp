#include "app/logic/CSessionKavrel.h"

#include <chrono>
#include <exception>
#include <filesystem>
#include <new>
#include <system_error>
#include <thread>

#include "app/logic/TextesLogique.h"
#include "estimation/EstimationDates.h"
#include "estimation/OrdreEvenements.h"
#include "gedcom/ConversionTextes.h"
#include "geo/AnalyseSyntaxeLieux.h"
#include "geo/EstimationLieux.h"
#include "geo/ResolutionLieux.h"
#include "geo/ResolutionTolerante.h"
#include "records/FichierTexte.h"

namespace {

// Mesure la durée des étapes successives du chargement.
class CChronometre {
public:
    explicit CChronometre(std::vector<CDureeEtape>& durees) : m_durees(durees) {}
    void Etape(const char* nom)
    {
        const auto maintenant = std::chrono::steady_clock::now();
        m_durees.push_back({nom, std::chrono::duration<double, std::milli>(maintenant - m_debut).count()});
        m_debut = maintenant;
    }

private:
    std::vector<CDureeEtape>& m_durees;
    std::chrono::steady_clock::time_point m_debut = std::chrono::steady_clock::now();
};

}  // namespace

CResultatChargement CSessionKavrel::ChargerFichier(const std::string& chemin)
{
    bool tablesRemplacees = false;
    const bool genealogieAvant = EstAllouee() && m_NbIndividus > 0;
    try {
        return ChargerSansGarde(chemin, tablesRemplacees);
    } catch (const std::bad_alloc&) {
        // Des tables à moitié remplies ne se jouent pas : elles sont vidées.
        if (tablesRemplacees) m_NbIndividus = m_NbUnions = m_NbEvenements = m_NbLieux = 0;
        CResultatChargement resultat;
        resultat.issue = IssueChargement::MemoireInsuffisante;
        resultat.tablesRemplacees = tablesRemplacees;
        resultat.message = TEXTE_MEMOIRE_CHARGEMENT_DEBUT + CheminAffiche(chemin) +
                           (tablesRemplacees  ? TEXTE_MEMOIRE_CHARGEMENT_VIDE
                            : genealogieAvant ? TEXTE_MEMOIRE_CHARGEMENT_GARDE
                                              : ".");
        m_retour->Message(TITRE_MESSAGE, resultat.message, IconeMessage::Aucune);
        return resultat;
    }
}

CResultatChargement CSessionKavrel::ChargerSansGarde(const std::string& chemin, bool& tablesRemplacees)
{
    CResultatChargement resultat;
    CChronometre chrono(resultat.durees);
    // Le fichier est lu en entier avant que les tables ne soient remplacées :
    // un fichier illisible, ou sans aucun individu, laisse la généalogie chargée.
    {
        COccupation occupation(*m_retour, TEXTE_LECTURE_GEDCOM);
        if (!m_gedcom.Ouvrir(chemin, *m_retour)) {
            resultat.issue = IssueChargement::FichierIllisible;
            resultat.message = m_gedcom.m_Refus;
            return resultat;
        }
    }
    if (!m_gedcom.ContientIndividu()) return RefuserSansIndividu(chemin, resultat);
    chrono.Etape("lecture du fichier");

    // Des tables de la pleine capacité, dont le lecteur ne construit que les
    // emplacements qu'il remplit.
    Reserver();
    tablesRemplacees = true;
    m_evenementCourant = 0;
    m_repertoire = std::filesystem::path(chemin).parent_path().string();
    chrono.Etape("allocation des tables");

    // Un gros fichier prend un second fil à la lecture puis pendant les dates.
    const bool deuxFils = DeuxFils(m_modeFils, m_gedcom.TailleTexte());
    m_gedcom.m_ModeFils = !deuxFils ? ModeFils::UnSeul : m_modeFils == ModeFils::DeuxToutPrepare ? m_modeFils : ModeFils::Deux;
    {
        COccupation occupation(*m_retour, TEXTE_LECTURE_GEDCOM);
        m_gedcom.LireOuvert(*this, *m_retour);
    }
    m_NbIndividus = m_gedcom.m_NbIndividus;
    m_NbUnions = m_gedcom.m_NbUnions;
    m_NbEvenements = m_gedcom.m_NbEvenements;
    m_NbLieux = m_gedcom.m_NbLieux;
    chrono.Etape("lecture");
    // Des lignes INDI qu'aucune lecture n'a gardées : les tables sont neuves et vides.
    if (m_NbIndividus == 0) return RefuserSansIndividu(chemin, resultat);

    ConvertirTextes(m_individus.get(), m_NbIndividus, m_lieux.get(), m_NbLieux, m_gedcom.m_Utf8);
    chrono.Etape("conversions");

    {
        COccupation occupation(*m_retour, TEXTE_ANALYSE_LIEUX);
        // Disposition non reconnue : le fichier est chargé quand même si le
        // résolveur tolérant y reconnaît au moins une commune ; chaque lieu
        // passe alors par lui. Un fichier sans aucun lieu français est refusé.
        if (!AnalyserSyntaxeLieux() && PremierLieuSitue(m_lieux.get(), m_NbLieux, *this) < 0) {
            occupation.Terminer();
            chrono.Etape("analyse des lieux");
            m_retour->Message(TITRE_MESSAGE,
                              m_NbLieux > 0 ? TexteAucunLieuFrancais(m_lieux.get(), m_NbLieux)
                                            : std::string(TEXTE_SYNTAXE_LIEUX_INCONNUE),
                              IconeMessage::Aucune);
            resultat.issue = IssueChargement::SyntaxeLieuxInconnue;
            return resultat;
        }
        chrono.Etape("analyse des lieux");
        if (!deuxFils) ResoudreLieux();
    }
    if (deuxFils) {
        ResoudreLieuxPendantLesDates();
        chrono.Etape("r\xE9solution des lieux et estimation des dates (deux fils)");
    } else {
        chrono.Etape("r\xE9solution des lieux");
        EstimerDates();
        chrono.Etape("estimation des dates");
    }
    if (deuxFils) {
        EstimerLieuxPendantLeTri();
        chrono.Etape("estimation des lieux et tri (deux fils)");
    } else {
        EstimerLieux();
        chrono.Etape("estimation des lieux");
        TrierEvenements();
        chrono.Etape("tri");
    }

    // Réglette des années : de la première date de l'index à la dernière date
    // exacte passée ; sans date exacte passée, le maximum est le minimum.
    // Sans événement, la date de l'entrée 0 est celle d'un emplacement neuf : inconnue.
    const Instant premiere = m_NbEvenements > 0 ? m_ordreEvenements[0]->m_Date.m_Date : CDate().m_Date;
    resultat.anneeMin = static_cast<int>(JourDe(premiere).annee);
    resultat.anneeMax = resultat.anneeMin;
    const Instant maintenant = m_horloge->Maintenant();
    for (int i = m_NbEvenements - 1; i >= 0; --i) {
        const CDate& d = m_ordreEvenements[i]->m_Date;
        if (d.m_Qualite == DATE_LE && d.m_Date < maintenant) {
            resultat.anneeMax = static_cast<int>(JourDe(d.m_Date).annee);
            break;
        }
    }
    if (resultat.anneeMax < resultat.anneeMin) resultat.anneeMax = resultat.anneeMin;
    return resultat;
}

CResultatChargement& CSessionKavrel::RefuserSansIndividu(const std::string& chemin, CResultatChargement& resultat)
{
    resultat.issue = IssueChargement::AucunIndividu;
    resultat.message = TEXTE_AUCUN_INDIVIDU_DEBUT + CheminAffiche(chemin) + TEXTE_AUCUN_INDIVIDU_FIN;
    m_retour->Message(TITRE_MESSAGE, resultat.message, IconeMessage::Aucune);
    return resultat;
}

bool CSessionKavrel::AnalyserSyntaxeLieux()
{
    return ::AnalyserSyntaxeLieux(m_lieux.get(), m_NbLieux, *this);
}

void CSessionKavrel::ResoudreLieux()
{
    MontrerResolution(::ResoudreLieux(m_lieux.get(), m_NbLieux, *this, CheminDans(m_repertoire, "LieuxIndetermines.txt"),
                                      CheminDans(m_repertoire, "LieuxEtrangers.txt")));
}

void CSessionKavrel::MontrerResolution(const CResultatResolution& r)
{
    if (!r.erreurRapport.empty()) m_retour->Message(TITRE_MESSAGE, r.erreurRapport, IconeMessage::Aucune);
    m_retour->Message(TITRE_ESTIMATION_LIEUX, TexteResolution(r), IconeMessage::Information);
}

void CSessionKavrel::EstimerDates()
{
    COccupation occupation(*m_retour, TEXTE_ESTIMATION_DATES);
    CEstimationCalculee calcul = CalculerEstimationDates(*this, m_horloge->Maintenant());
    TerminerEstimationDates(calcul);
}

void CSessionKavrel::TerminerEstimationDates(CEstimationCalculee& calcul)
{
    EcrireRapportDates(*this, calcul, CheminDans(m_repertoire, "DatesIncoherentes.txt"), m_elisionRapports);
    m_estimationDates = calcul.resultat;
    if (!m_estimationDates.erreurRapport.empty())
        m_retour->Message(TITRE_MESSAGE, m_estimationDates.erreurRapport, IconeMessage::Aucune);
    m_retour->Message(TITRE_ESTIMATION_DATES, TexteEstimationDates(m_estimationDates), IconeMessage::Aucune);
}

void CSessionKavrel::ResoudreLieuxPendantLesDates()
{
    // La résolution lit et écrit les lieux (leur commune) et le répertoire ;
    // le calcul des dates lit et écrit les individus, les unions et les dates
    // des événements, sans lire aucun lieu : ils ne se croisent pas. Le
    // rapport des dates, qui nomme les communes, attend la résolution.
    const std::string cheminIndetermines = CheminDans(m_repertoire, "LieuxIndetermines.txt");
    const std::string cheminEtrangers = CheminDans(m_repertoire, "LieuxEtrangers.txt");
    CResultatResolution resolution;
    std::exception_ptr erreurResolution;
    CEstimationCalculee calcul;
    {
        COccupation occupation(*m_retour, TEXTE_ESTIMATION_DATES);
        std::jthread fil;
        try {
            fil = std::jthread([&] {
                try {
                    resolution = ::ResoudreLieux(m_lieux.get(), m_NbLieux, *this, cheminIndetermines, cheminEtrangers);
                } catch (...) {
                    erreurResolution = std::current_exception();
                }
            });
        } catch (const std::system_error&) {
            // Pas de second fil : la résolution se fait ici, avant les dates.
            resolution = ::ResoudreLieux(m_lieux.get(), m_NbLieux, *this, cheminIndetermines, cheminEtrangers);
        }
        // Une erreur du calcul des dates attend, elle aussi, la fin de la
        // résolution (le fil est rejoint en quittant ce bloc).
        calcul = CalculerEstimationDates(*this, m_horloge->Maintenant());
    }
    if (erreurResolution) std::rethrow_exception(erreurResolution);
    MontrerResolution(resolution);
    TerminerEstimationDates(calcul);
}

void CSessionKavrel::EstimerLieux()
{
    COccupation occupation(*m_retour, TEXTE_ESTIMATION_LIEUX);
    ::EstimerLieux(*this);
}

void CSessionKavrel::EstimerLieuxPendantLeTri()
{
    // L'estimation des lieux n'écrit que le lieu des événements et ne lit ni
    // leur date ni l'index ; le tri ne lit que leur date et leur nature, et
    // n'écrit que l'index : ils ne se croisent pas.
    COccupation occupation(*m_retour, TEXTE_ESTIMATION_LIEUX);
    std::exception_ptr erreurLieux;
    {
        std::jthread fil;
        try {
            fil = std::jthread([&] {
                try {
                    ::EstimerLieux(*this);
                } catch (...) {
                    erreurLieux = std::current_exception();
                }
            });
        } catch (const std::system_error&) {
            ::EstimerLieux(*this);
        }
        TrierEvenements();
    }
    if (erreurLieux) std::rethrow_exception(erreurLieux);
}

void CSessionKavrel::TrierEvenements()
{
    ::TrierEvenements(m_ordreEvenements.get(), m_NbEvenements);
}
