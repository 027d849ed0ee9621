// kavrel-analyse : le chargement de Kavrel sans fenêtre.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <new>

#include "app/logic/CSessionKavrel.h"
#include "app/logic/DescriptionEvenement.h"
#include "app/logic/LangueDemandee.h"
#include "app/logic/Version.h"
#include "cli/OptionsAnalyse.h"
#include "cli/RetourConsole.h"
#include "cli/SortieCarte.h"
#include "cli/SortieFilm.h"
#include "cli/SortieLieux.h"
#include "geo/CCommune.h"
#include "geo/DepartementCommune.h"
#include "geo/DossierDonnees.h"
#include "records/Encodage.h"
#include "records/SignauxProvisoires.h"

namespace {

// Prints the message with the program prefix and returns 2, the failure status, so callers can
// write return Erreur(...).
int Erreur(const std::string& message)
{
    std::fprintf(stderr, "kavrel-analyse : %s\n", message.c_str());
    return 2;
}

// Writes one row per event, in m_ordreEvenements order: index, date, event label, description,
// place text, INSEE code and commune name. Each row is built in Windows-1252 and converted to
// UTF-8 before it is written.
void ImprimerChronologie(const CSessionKavrel& session, std::FILE* sortie)
{
    std::string ligne;
    for (int i = 0; i < session.m_NbEvenements; ++i) {
        const CEvenement& e = *session.m_ordreEvenements[i];
        // A type outside the known range is read as EVT_INCONNU, so the LibellesEvenement lookup
        // stays in bounds.
        const int type = (e.m_Type >= EVT_INCONNU && e.m_Type <= EVT_SEPULTURE) ? e.m_Type : EVT_INCONNU;
        ligne = std::to_string(i) + '\t' + e.m_Date.Texte() + '\t' + LibellesEvenement[type] + '\t' +
                DescriptionEvenement(e) + '\t';
        if (e.m_Lieu != nullptr) {
            ligne += e.m_Lieu->Texte();
            ligne += '\t';
            if (const CCommune* c = e.m_Lieu->m_Commune) {
                ligne += TexteCodeInsee(*c);
                ligne += '\t';
                ligne += c->m_Nom;
            } else {
                // A place without a commune leaves the code and name columns empty.
                ligne += '\t';
            }
        } else {
            // With no place, the two tabs keep the row at the same column count as a row with a
            // place.
            ligne += "\t\t";
        }
        ligne += '\n';
        const std::string utf8 = Cp1252VersUtf8(ligne);
        std::fwrite(utf8.data(), 1, utf8.size(), sortie);
    }
}

// Le programme entier ; etape dit à tout moment ce qu'il fait, pour le
// message d'une mémoire épuisée.
int Analyser(int argc, char** argv, const char*& etape)
{
    COptionsAnalyse options;
    std::string erreur;
    // Bad options give exit status 2 and a hint to run --help.
    if (!LireOptions(argc, argv, options, erreur)) {
        std::fprintf(stderr, "kavrel-analyse : %s\nEssayez « kavrel-analyse --help ».\n", erreur.c_str());
        return 2;
    }
    if (options.aide) {
        std::fputs(TEXTE_AIDE, stdout);
        // Only the data-search text goes through Cp1252VersUtf8; the help text is written as it
        // is.
        std::fputs(Cp1252VersUtf8(TEXTE_RECHERCHE_DONNEES).c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::fputs(Cp1252VersUtf8(TexteVersion("kavrel-analyse")).c_str(), stdout);
        return 0;
    }

    // --donnees replaces the search; an empty result means no data folder was found.
    const std::string dossier =
        options.donnees.empty() ? TrouverDossierDonnees() : options.donnees;
    if (dossier.empty())
        return Erreur("fichiers du répertoire géographique introuvables (CommunesParInsee.csv) ; "
                      "indiquez leur dossier avec --donnees");

    RetourConsole retour(stdout);
    const HorlogeSysteme horlogeSysteme;
    const HorlogeFixe horlogeFixe(options.maintenant.value_or(0));
    // Both clocks exist so the reference can point at either. The fixed clock is used only with
    // --maintenant, so value_or(0) matters only when that clock is ignored.
    const Horloge& horloge = options.maintenant ? static_cast<const Horloge&>(horlogeFixe) : horlogeSysteme;

    // etape is updated before each stage so that a std::bad_alloc caught in main names the stage
    // that ran out of memory.
    etape = "lire le r\xC3\xA9pertoire g\xC3\xA9ographique";
    auto session = std::make_unique<CSessionKavrel>(retour, horloge);
    const auto debutDonnees = std::chrono::steady_clock::now();
    const std::vector<std::string> manquants = session->ChargerAvecImage(dossier, DossierImagesUtilisateur());
    // Les lignes écartées n'arrêtent rien ; un fichier sans aucune bonne ligne
    // compte parmi les illisibles.
    for (const std::string& avertissement : session->Avertissements())
        std::fprintf(stderr, "kavrel-analyse : %s\n", Cp1252VersUtf8(avertissement).c_str());
    if (!manquants.empty()) {
        std::string liste;
        for (const std::string& f : manquants) liste += "\n  " + f;
        return Erreur("fichiers du répertoire géographique absents ou illisibles dans « " + dossier + " » :" + liste);
    }
    const double dureeDonnees =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debutDonnees).count();

    etape = "charger le fichier";
    const CResultatChargement resultat = session->ChargerFichier(options.fichier);
    // Timings are printed before the outcome is checked, so they also show for a failed load.
    if (options.temps) {
        std::fprintf(stderr, "r\xC3\xA9pertoire g\xC3\xA9ographique\t%.1f ms\n", dureeDonnees);
        for (const CDureeEtape& d : resultat.durees)
            std::fprintf(stderr, "%s\t%.1f ms\n", Cp1252VersUtf8(d.etape).c_str(), d.millisecondes);
        if (resultat.issue == IssueChargement::Termine)
            std::fprintf(stderr, "balayages de l'estimation des dates\t%d\n", session->m_estimationDates.nbBalayages);
    }
    // This outcome gives status 1 and prints nothing here, unlike the failures below, which give 2
    // with their message.
    if (resultat.issue == IssueChargement::SyntaxeLieuxInconnue) return 1;
    // Fichier illisible ou sans individu : son message est aussi dit sur la sortie d'erreur.
    if (resultat.issue == IssueChargement::FichierIllisible || resultat.issue == IssueChargement::AucunIndividu ||
        resultat.issue == IssueChargement::MemoireInsuffisante)
        return Erreur(Cp1252VersUtf8(resultat.message));

    etape = "imprimer la chronologie";
    // The outputs run in a fixed order: chronology, places, map, film. A non-zero map status stops
    // before the film.
    if (options.chronologie) ImprimerChronologie(*session, stdout);
    etape = "imprimer les lieux";
    if (options.lieux) {
        const std::string lieux = Cp1252VersUtf8(TexteLieux(session->m_lieux.get(), session->m_NbLieux));
        std::fwrite(lieux.data(), 1, lieux.size(), stdout);
    }
    etape = "dessiner la carte";
    if (options.carte) {
        const int statut = ImprimerCarte(*session, options, stdout);
        if (statut != 0) return statut;
    }
    // Le bandeau du film écrit les dates en français quand l'utilisateur l'est ;
    // la chronologie et les rapports gardent leur forme d'origine.
    etape = "\xC3\xA9" "crire le film";
    if (!options.film.empty()) {
        // French dates are switched on only here, after the chronology, places and map have been
        // printed.
        session->m_datesEnFrancais = LangueFrancaise();
        // The film's status becomes the program's exit status.
        return EcrireFilm(*session, options);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // Interrompu (Ctrl+C, fin de session), le programme ne laisse aucun
    // fichier provisoire derrière lui.
    RetirerProvisoiresSurSignal();
    const char* etape = "lire les options";
    try {
        // Only memory exhaustion is caught; it is reported with the stage held in etape at that
        // moment.
        return Analyser(argc, argv, etape);
    } catch (const std::bad_alloc&) {
        // Les fichiers provisoires sont déjà retirés par leurs destructeurs.
        return Erreur(std::string("M\xC3\xA9moire insuffisante pour ") + etape);
    }
}
