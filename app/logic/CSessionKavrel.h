#pragma once
// L'état du lecteur sans fenêtre : le répertoire géographique, les tables de la
// généalogie, le lecteur GEDCOM, la position de lecture et la vue de la carte.
//
// La fenêtre (OrvanelMainFrame) et la commande kavrel-analyse en dérivent ou
// en possèdent une : le chargement, ses étapes et ses messages sont écrits une
// seule fois ici.
#include <string>
#include <vector>

#include "app/logic/PoleContour.h"
#include "estimation/EstimationDates.h"
#include "gedcom/CFichierGedcom.h"
#include "geo/Gazetteer.h"
#include "geo/ResolutionLieux.h"
#include "ports/Horloge.h"
#include "ports/Retour.h"
#include "records/CGenealogie.h"
#include "records/ModeFils.h"

enum class IssueChargement {
    Termine,               // le fichier est chargé, trié, prêt à être joué
    SyntaxeLieuxInconnue,  // la disposition des lieux n'a pas été reconnue
    FichierIllisible,      // dossier, tube, périphérique, trop gros, erreur de lecture : rien n'est remplacé
    AucunIndividu,         // aucun individu lu : pas un fichier GEDCOM, ou un jeu de caractères non reconnu
    MemoireInsuffisante,   // la mémoire a manqué : voir tablesRemplacees
};

struct CDureeEtape {
    std::string etape;
    double millisecondes = 0;
};

struct CResultatChargement {
    IssueChargement issue = IssueChargement::Termine;
    std::string message;  // pour FichierIllisible, AucunIndividu, MemoireInsuffisante : le message montré (Windows-1252)
    // MemoireInsuffisante : vrai quand la généalogie d'avant était déjà
    // remplacée (les tables sont alors vidées), faux quand elle est gardée.
    bool tablesRemplacees = false;
    int anneeMin = 0;  // bornes de la réglette des années
    int anneeMax = 0;
    std::vector<CDureeEtape> durees;  // durée de chaque étape, dans l'ordre
};

class CSessionKavrel : public CGazetteer, public CGenealogie {
public:
    CFichierGedcom m_gedcom;
    int m_evenementCourant = -1;
    double m_zoom = 0.5;
    double m_decalageX = 0;
    double m_decalageY = 0;
    double m_decalageDebutX = 0;
    double m_decalageDebutY = 0;
    Instant m_dateCourante = InstantDe(1700, 1, 1);
    int m_sourisDebutX = 0;
    int m_sourisDebutY = 0;
    int m_sourisX = 0;
    int m_sourisY = 0;
    bool m_glisser = false;
    std::string m_repertoire;
    // Résultat de la dernière estimation des dates (nombre de balayages, résumé).
    CResultatEstimationDates m_estimationDates;
    // Indices dans m_villes des communes dessinées par le dernier dessin de la
    // carte (m_NbLignes > 0), dans l'ordre du répertoire : le survol ne parcourt qu'elles.
    std::vector<int> m_communesSurCarte;
    // Le point intérieur de chaque contour où la carte lisible écrit le nom
    // du département, calculé au premier dessin.
    CPolesContours m_polesContours;
    // La commune repliée sous le pointeur (indice dans m_villes, ou −1) : elle
    // se montre repliée tout de suite et ne reprend le survol qu'une fois que
    // le pointeur l'a quittée.
    int m_communeRepliee = -1;
    // Dates écrites en français avec la précision du fichier (fenêtre, carte,
    // recherche, film) ; faux : leur forme d'origine, jj/mm/aaaa.
    bool m_datesEnFrancais = false;
    // « de » élidé dans le rapport des dates incohérentes (« UNION d'Inconnu »)
    // pour le lecteur français de la fenêtre ; faux : le texte d'origine.
    bool m_elisionRapports = false;
    // Un gros fichier se charge sur deux fils : ses lignes sont découpées en
    // avance sur la lecture, et les lieux sont résolus pendant le calcul des
    // dates. Les tables, les rapports et les messages sont les mêmes.
    ModeFils m_modeFils = ModeFils::SelonTaille;

    CSessionKavrel(Retour& retour, const Horloge& horloge) : m_retour(&retour), m_horloge(&horloge) {}
    virtual ~CSessionKavrel() = default;

    // Lit le fichier dans des tables neuves et le prépare pour la lecture :
    // conversions, analyse et résolution des lieux, estimation des dates et des
    // lieux, tri, bornes de la réglette des années. La position devient 0.
    // Un fichier illisible, ou sans ligne INDI, est refusé avant que les tables
    // ne soient remplacées. Quand la mémoire manque, le chargement s'arrête sur
    // « Mémoire insuffisante pour charger … » : la généalogie d'avant reste si
    // ses tables n'étaient pas encore remplacées, sinon les tables sont vidées.
    CResultatChargement ChargerFichier(const std::string& chemin);

    // Étapes du chargement, dans cet ordre.
    bool AnalyserSyntaxeLieux();
    void ResoudreLieux();
    void EstimerDates();
    void EstimerLieux();
    void TrierEvenements();

    Retour& retour() const { return *m_retour; }
    const Horloge& horloge() const { return *m_horloge; }

protected:
    Retour* m_retour;
    const Horloge* m_horloge;

private:
    CResultatChargement ChargerSansGarde(const std::string& chemin, bool& tablesRemplacees);
    // Montre « Aucun individu n'a été lu dans … » et le note dans le résultat.
    CResultatChargement& RefuserSansIndividu(const std::string& chemin, CResultatChargement& resultat);
    // Les messages de la résolution des lieux.
    void MontrerResolution(const CResultatResolution& r);
    // Le rapport des dates incohérentes et les messages de l'estimation des dates.
    void TerminerEstimationDates(CEstimationCalculee& calcul);
    // Résolution des lieux sur un second fil pendant le calcul des dates, puis
    // ses messages, le rapport et les messages des dates : le même ordre et
    // les mêmes résultats que ResoudreLieux suivi de EstimerDates.
    void ResoudreLieuxPendantLesDates();
    // L'estimation des lieux sur un second fil pendant le tri des événements.
    void EstimerLieuxPendantLeTri();
};
