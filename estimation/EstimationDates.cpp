// La passe d'estimation des dates : balayages d'encadrement et d'estimation
// jusqu'à stabilité, fixation des dates, rapport des dates incohérentes et
// résumé.
#include "estimation/EstimationDates.h"

#include <cstdio>
#include <vector>

#include "estimation/BalayagesDates.h"
#include "estimation/BouclesParente.h"
#include "estimation/DecesAVenir.h"
#include "estimation/PlacementDates.h"
#include "geo/CCommune.h"
#include "records/CGenealogie.h"
#include "records/Elision.h"
#include "records/FichierTexte.h"
#include "records/LiensInverses.h"
#include "records/NomComplet.h"
#include "records/Pluriel.h"

namespace {

// Textes du rapport et du résumé, en Windows-1252.
constexpr const char* TEXTE_ET = " et ";
constexpr const char* TEXTE_MARI_INCONNU = "Inconnu";
constexpr const char* TEXTE_FEMME_INCONNUE = " et Inconnue";
constexpr const char* TEXTE_A = " \xE0 ";
constexpr const char* TEXTE_LE = " le ";
constexpr const char* TEXTE_BOUCLE = "BOUCLE DE PARENTE ";
constexpr const char* TEXTE_BOUCLE_NAISSANCE = ", naissance le ";
constexpr const char* TEXTE_BOUCLE_RAISON =
    " : son propre anc\xEAtre, dates laiss\xE9" "es apr\xE8s un balayage";

void AjouterNom(std::string& ligne, const CIndividu& individu)
{
    AjouterPrenomsNom(ligne, individu);
}

// Une ligne du rapport : « NAISSANCE de Prénoms Nom à Commune le jj/mm/aaaa(EST) »
// (« d'Anne », « d'Inconnu » quand elision est vrai).
void AjouterLigneRapport(std::string& rapport, const CEvenement& e, bool elision)
{
    const int type = (e.m_Type >= EVT_INCONNU && e.m_Type <= EVT_SEPULTURE) ? e.m_Type : EVT_INCONNU;
    std::string sujets;
    if (e.m_Type == EVT_NAISSANCE || e.m_Type == EVT_DECES) {
        if (const CIndividu* sujet = e.Individu()) AjouterNom(sujets, *sujet);
    } else if (e.m_Type == EVT_UNION) {
        if (const CUnion* u = e.Union()) {
            if (u->m_Mari != nullptr)
                AjouterNom(sujets, *u->m_Mari);
            else
                sujets += TEXTE_MARI_INCONNU;
            if (u->m_Femme != nullptr) {
                sujets += TEXTE_ET;
                AjouterNom(sujets, *u->m_Femme);
            } else {
                sujets += TEXTE_FEMME_INCONNUE;
            }
        }
    }
    rapport += LibellesEvenement[type];
    rapport += ' ';
    AjouterDe(rapport, sujets, elision);
    // Un lieu que la résolution n'a pas rattaché à une commune n'a pas de nom à donner.
    if (e.m_Lieu != nullptr && e.m_Lieu->m_Commune != nullptr) {
        rapport += TEXTE_A;
        rapport += e.m_Lieu->m_Commune->m_Nom;
    }
    rapport += TEXTE_LE;
    rapport += e.m_Date.Texte();
    rapport += '\n';
}

// Une ligne du rapport pour un individu d'une boucle de parenté :
// « BOUCLE DE PARENTE de Prénoms Nom, naissance le jj/mm/aaaa : son propre ancêtre, … ».
void AjouterLigneBoucle(std::string& rapport, const CIndividu& individu, bool elision)
{
    rapport += TEXTE_BOUCLE;
    std::string nom;
    AjouterNom(nom, individu);
    AjouterDe(rapport, nom, elision);
    if (individu.m_Naissance != nullptr) {
        rapport += TEXTE_BOUCLE_NAISSANCE;
        rapport += individu.m_Naissance->m_Date.Texte();
    }
    rapport += TEXTE_BOUCLE_RAISON;
    rapport += '\n';
}

}  // namespace

CEstimationCalculee CalculerEstimationDates(CGenealogie& genealogie, Instant maintenant)
{
    CEstimationCalculee calcul;
    CResultatEstimationDates& resultat = calcul.resultat;
    const bool allouee = genealogie.EstAllouee();
    const int nbIndividus = allouee ? genealogie.m_NbIndividus : 0;
    const int nbEvenements = allouee ? genealogie.m_NbEvenements : 0;
    CIndividu* individus = genealogie.m_individus.get();

    // Les individus ancêtres d'eux-mêmes verraient leurs bornes basses monter à
    // chaque balayage : leurs dates restent comme le premier balayage les laisse.
    const CLiensInverses liens(genealogie);
    std::vector<char>& enBoucle = calcul.enBoucle;
    resultat.nbEnBoucle = ChercherBouclesParente(genealogie, liens, enBoucle);

    // Balayages : chacun resserre les bornes puis pose les estimations ponctuelles ;
    // on s'arrête après un balayage où aucune règle d'encadrement n'a rien changé.
    const CBilanBalayages bilan = BalayerDates(genealogie, liens, maintenant, enBoucle);
    resultat.nbNaissances = bilan.totaux.nbNaissancesModifiees;
    resultat.nbDeces = bilan.totaux.nbDecesModifies;
    resultat.nbUnions = bilan.totaux.nbUnionsModifiees;
    resultat.nbBalayages = bilan.nbBalayages;
    resultat.gardeAtteinte = bilan.gardeAtteinte;

    // Fixation : chaque naissance, union atteinte et décès devient exact ou reste inconnu.
    for (int i = 0; i < nbIndividus; ++i) {
        individus[i].FixerNaissance();
        individus[i].FixerUnions();
        individus[i].FixerDeces();
    }

    // Aucun décès estimé dans l'avenir ; puis chaque date que le fichier
    // donnait vague prend sa place sur la ligne de temps. Seuls les
    // événements sans date lisible restent hors du film.
    resultat.nbDecesAVenir = LaisserDecesAVenirSansDate(genealogie, maintenant);
    resultat.nbPlacees = PlacerDatesVagues(genealogie);
    for (int e = 0; e < nbEvenements; ++e) {
        const CEvenement& evenement = genealogie.m_evenements[e];
        if (evenement.m_Date.m_Qualite != DATE_INCONNUE) continue;
        if (evenement.m_DateEcrite.illisible)
            ++resultat.nbIllisibles;
        else
            ++resultat.nbSansDate;
    }

    resultat.nbIndividus = nbIndividus;
    for (int i = 0; i < nbIndividus; ++i)
        if (individus[i].m_Naissance == nullptr || individus[i].m_Naissance->m_Date.m_Qualite == DATE_INCONNUE)
            ++resultat.nbIndetermines;
    return calcul;
}

void EcrireRapportDates(const CGenealogie& genealogie, CEstimationCalculee& calcul, const std::string& cheminRapport,
                        bool elision)
{
    CResultatEstimationDates& resultat = calcul.resultat;
    const std::vector<char>& enBoucle = calcul.enBoucle;
    const bool allouee = genealogie.EstAllouee();
    const int nbIndividus = allouee ? genealogie.m_NbIndividus : 0;
    const int nbEvenements = allouee ? genealogie.m_NbEvenements : 0;
    const CIndividu* individus = genealogie.m_individus.get();

    // Rapport des dates incohérentes, dans l'ordre de la table des événements ;
    // vidé ou créé à chaque chargement.
    resultat.nbIncoherentes = 0;
    std::string rapport;
    for (int e = 0; e < nbEvenements; ++e) {
        const CEvenement& evenement = genealogie.m_evenements[e];
        if (evenement.m_Date.m_Coherente) continue;
        AjouterLigneRapport(rapport, evenement, elision);
        ++resultat.nbIncoherentes;
    }
    for (int i = 0; i < nbIndividus; ++i)
        if (enBoucle[static_cast<std::size_t>(i)]) AjouterLigneBoucle(rapport, individus[i], elision);
    resultat.erreurRapport = EcrireRapport(cheminRapport, rapport);
}

CResultatEstimationDates EstimerDates(CGenealogie& genealogie, Instant maintenant, const std::string& cheminRapport,
                                      bool elision)
{
    CEstimationCalculee calcul = CalculerEstimationDates(genealogie, maintenant);
    EcrireRapportDates(genealogie, calcul, cheminRapport, elision);
    return calcul.resultat;
}

std::string TexteEstimationDates(const CResultatEstimationDates& r)
{
    char tampon[256];
    std::snprintf(tampon, sizeof tampon,
                  "%i unions\n%i naissances\n%i d\xE9" "c\xE8s\n%i dates incoh\xE9rentes\n"
                  "%i individus sur %i indetermin\xE9s",
                  r.nbUnions, r.nbNaissances, r.nbDeces, r.nbIncoherentes, r.nbIndetermines, r.nbIndividus);
    std::string texte = tampon;
    if (r.nbEnBoucle > 0) {
        std::snprintf(tampon, sizeof tampon, "\n%i individus dans une boucle de parent\xE9", r.nbEnBoucle);
        texte += tampon;
    }
    // Ce que le film laisse de côté, et pourquoi.
    auto ajouterLigne = [&texte](const std::string& ligne) {
        texte += '\n';
        texte += ligne;
    };
    if (r.nbSansDate > 0)
        ajouterLigne(Accorder(r.nbSansDate, "\xE9v\xE9nement sans date n'est pas dans le film",
                              "\xE9v\xE9nements sans date ne sont pas dans le film"));
    if (r.nbIllisibles > 0)
        ajouterLigne(Accorder(r.nbIllisibles, "\xE9v\xE9nement \xE0 la date illisible n'est pas dans le film",
                              "\xE9v\xE9nements aux dates illisibles ne sont pas dans le film"));
    if (r.nbDecesAVenir > 0)
        ajouterLigne(Accorder(r.nbDecesAVenir,
                              "d\xE9" "c\xE8s estim\xE9 apr\xE8s aujourd'hui est laiss\xE9 sans date "
                              "(personne peut-\xEAtre en vie)",
                              "d\xE9" "c\xE8s estim\xE9s apr\xE8s aujourd'hui sont laiss\xE9s sans date "
                              "(personnes peut-\xEAtre en vie)"));
    if (r.gardeAtteinte) {
        std::snprintf(tampon, sizeof tampon,
                      "\nEstimation arr\xEAt\xE9" "e apr\xE8s %i balayages : des dates se resserraient encore",
                      r.nbBalayages);
        texte += tampon;
    }
    return texte;
}
