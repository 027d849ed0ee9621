#pragma once
// Lecteur de fichiers GEDCOM : remplit les quatre tables de la généalogie.
#include <string>

#include "gedcom/JeuCaracteres.h"
#include "records/CDate.h"
#include "records/DateEcrite.h"
#include "records/ModeFils.h"

class CIndividu;
class CUnion;
class CEvenement;
class CLieu;
class Retour;
struct CGenealogie;

class CFichierGedcom {
public:
    int m_NbIndividus = 0;
    int m_NbEvenements = 0;
    int m_NbLieux = 0;
    int m_NbUnions = 0;
    // Le fichier déclare ANSEL (son texte est réécrit en UTF-8 à la lecture).
    bool m_Ansel = false;
    // Les chaînes lues sont en UTF-8 et passent par ConvertirTextes avec utf8 vrai :
    // fichiers UTF-8 déclarés ou reconnus, UTF-16, ANSEL, IBMPC et MACINTOSH.
    bool m_Utf8 = false;
    // Le jeu de caractères décidé pour le dernier fichier ouvert.
    CJeuFichier m_Jeu;
    // Le message montré quand le dernier fichier n'a pu être ouvert ou lu, vide sinon.
    std::string m_Refus;
    // Un gros fichier est découpé en lignes sur un second fil, en avance sur
    // la lecture des enregistrements ; les tables sont les mêmes.
    ModeFils m_ModeFils = ModeFils::SelonTaille;

    virtual ~CFichierGedcom() = default;

    // Lit le fichier dans les tables, montre le résumé « Données lues » par le
    // retour, puis relie les enregistrements et complète les naissances et décès.
    // Les tables sont à pleine capacité et dans leur état par défaut ; rien
    // n'est écrit au-delà des capacités : ce qui n'a pu être rangé est compté et
    // signalé à la fin du résumé.
    void Lire(const std::string& chemin, CIndividu* individus, CUnion* unions, CEvenement* evenements,
              CLieu* lieux, Retour& retour);
    // La même lecture dans des tables réservées (CGenealogie::Reserver) dont
    // les emplacements sont construits à mesure qu'ils sont remplis.
    void Lire(const std::string& chemin, CGenealogie& tables, Retour& retour);
    // Quand le fichier ne peut être lu (voir Ouvrir), les deux lectures ci-dessus
    // montrent « Impossible de lire le fichier … : <raison> », remettent les
    // comptes à zéro et ne touchent pas aux tables.

    // La lecture en deux temps du chargement, pour ne remplacer les tables qu'une
    // fois le fichier lu : Ouvrir lit tout le fichier et décide son jeu de
    // caractères ; faux, avec le message « Impossible de lire le fichier … :
    // <raison> » montré et gardé dans m_Refus, pour un dossier, un tube, un
    // périphérique, un fichier de plus de 512 Mo ou une lecture qui échoue.
    bool Ouvrir(const std::string& chemin, Retour& retour);
    // Vrai si le fichier ouvert a au moins une ligne « 0 @…@ INDI ».
    bool ContientIndividu() const;
    // La taille en octets du texte du fichier ouvert, avant sa lecture.
    std::size_t TailleTexte() const { return m_contenu.size(); }
    // Lit le fichier ouvert dans les tables (comme Lire) puis l'oublie.
    void LireOuvert(CGenealogie& tables, Retour& retour);

    // Phrases de date acceptées (mots-clés en capitales seulement) :
    //   phrase     := date | ABT date | BEF date | AFT date | EST date
    //               | BET date … AND date
    //   date       := ' '* ( gregorienne | @#DGREGORIAN@ ' ' gregorienne
    //               | @#DJULIAN@ ' ' gregorienne | @#DFRENCH R@ ' ' republicaine | @#D…@ … | '(' … )
    //   gregorienne:= (jour | MOIS)* annee …   jetons séparés par une espace ;
    //                 jour : 1 ou 2 caractères ; MOIS : JAN … DEC ; annee : chiffres de tête
    //   republicaine := jour MOIS annee | MOIS annee | annee
    //                 MOIS : VEND … FRUC, COMP (jours complémentaires) ;
    //                 annee : chiffres ou chiffres romains I à XIV ; le sixième
    //                 jour complémentaire (6 COMP) seulement dans les années
    //                 sextiles III, VII, XI, XV…
    // Dans BET … AND …, chaque borne est lue dans son propre texte.
    // Une année ou un mois seuls donnent le premier jour de l'année ou du mois ;
    // une année suivie de BC ou B.C. (avant Jésus-Christ) donne une date inconnue.
    // Tout le reste, un autre calendrier, un jour que le mois n'a pas, une
    // année nulle ou un jour au-delà de l'an 9999 donne une date inconnue.
    // Quand « ecrite » est donnée, elle reçoit la date telle que le fichier
    // l'écrit, avec la précision (jour, mois, année) de chaque instant.
    static CDate LireDate(const std::string& texte, CDateEcrite* ecrite = nullptr);
    // Une date seule ; INSTANT_INCONNU si elle ne peut être lue.
    static Instant LireInstant(const std::string& texte);
    // La même, avec ce qu'elle nomme : un jour, un mois ou une année.
    static Instant LireInstant(const std::string& texte, Precision& precision);
    static Instant LireDateGregorienne(const std::string& texte);
    // Une date du calendrier julien (même écriture que la grégorienne), rendue
    // au même jour du calendrier grégorien ; une année seule donne le 1er janvier.
    static Instant LireDateJulienne(const std::string& texte);
    static Instant LireDateRepublicaine(const std::string& texte);
    // Numéro du mois républicain (1 à 12, 13 pour les jours complémentaires), 0 sinon.
    static int MoisRepublicain(const std::string& code);

private:
    void LireDans(const std::string& chemin, CIndividu* individus, CUnion* unions, CEvenement* evenements,
                  CLieu* lieux, CGenealogie* tables, Retour& retour);
    void LireContenu(CIndividu* individus, CUnion* unions, CEvenement* evenements, CLieu* lieux,
                     CGenealogie* tables, Retour& retour);

    // Le texte du fichier ouvert, en UTF-8 ou en Windows-1252 selon m_Jeu.
    std::string m_contenu;
};
