#pragma once
// Les fichiers du répertoire géographique : communes par code INSEE, communes
// par nom normalisé, départements et contours des départements.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "geo/AnciensCodes.h"
#include "geo/CCommune.h"
#include "geo/ControleLignes.h"
#include "geo/CodesPostaux.h"
#include "geo/ContoursPrecis.h"
#include "geo/IndexCles.h"
#include "geo/TableCommunes.h"
#include "geo/TableContours.h"
#include "geo/TerresVoisines.h"
#include "ports/SurfaceDessin.h"

class CLieu;

// Lignes de chacune des deux tables de communes : les communes (d'aujourd'hui,
// déléguées, associées, anciennes à leur propre point) et tous leurs noms
// depuis 1943 et dans d'autres langues, avec de la marge. Le générateur des
// données (tools/gazetteer/generer.py) lit cette constante et s'arrête si les
// données la dépassent.
constexpr int NB_COMMUNES_MAX = 44000;
constexpr int NB_POINTS_CONTOUR_MAX = 1000;
constexpr int NB_CONTOURS = 100;
constexpr int COMMUNE_INCONNUE = 1020;        // code INSEE de la commune par défaut
constexpr int LIGNE_COMMUNE_INCONNUE = 18;    // sa ligne dans CommunesParInsee.csv
// Tout numéro de département tiré d'un code INSEE (code / 1000) est compris
// entre 0 et 99 : la table des départements a toujours au moins ces entrées.
constexpr int NB_ENTREES_DEPARTEMENTS_MIN = 100;
// Étendue des positions admises dans le répertoire, en km de Lambert II étendu
// (la France métropolitaine tient entre 0 et 1 300 km, l'outre-mer reste bien
// en deçà) : au-delà, un point mal écrit ou proche du pôle Sud ne se dessine
// pas ; au zoom maximal ses pixels restent loin des bornes d'un int.
constexpr double POSITION_CARTE_MAX = 100000;  // km

// Communes rangées par code INSEE, avec leurs coordonnées.
class CFichierVilles {
public:
    int m_NbCommunes = 0;
    CTableCommunes m_Communes{NB_COMMUNES_MAX};
    CLignesRejetees m_Rejets;  // lignes écartées par la dernière lecture

    virtual ~CFichierVilles() = default;
    // Lit les communes ; une ligne mal formée (colonnes, codes, coordonnées,
    // dernière ligne sans fin) ou hors de l'ordre des codes est écartée et
    // comptée, une ligne vide sautée. Faux si le fichier n'a pu être ouvert ou
    // lu, ou si aucune de ses lignes n'était bonne ; la table garde ce qui a été lu.
    bool Lire(const std::string& chemin);
    CCommune* Chercher(int code) const;
    CCommune* CommuneParCode(const CLieu& lieu) const;

private:
    CIndexCles<int> m_IndexCodes;  // les codes INSEE des lignes, serrés
};

// Communes rangées par nom normalisé (seuls m_Nom, m_CodeInsee et m_Rang servent).
class CVillesAlpha {
public:
    int m_NbCommunes = 0;
    CTableCommunes m_Communes{NB_COMMUNES_MAX};
    CLignesRejetees m_Rejets;  // lignes écartées par la dernière lecture

    // Mêmes règles que CFichierVilles::Lire, l'ordre étant celui des noms.
    bool Lire(const std::string& chemin);
    CCommune* Chercher(const std::string& nom) const;
    // Recherche du texte brut d'une partie, avec les replis « ST » → « SAINT »
    // et ville à arrondissements ; nom reçoit la forme normale cherchée en dernier.
    CCommune* ChercherAvecReplis(const std::string& brut, std::string& nom) const;
    CCommune* CommuneParNom(const CLieu& lieu) const;

private:
    // Les seize premiers octets de chaque nom, en deux entiers rangés comme les noms.
    using CDebutNom = std::pair<std::uint64_t, std::uint64_t>;
    static CDebutNom DebutNom(std::string_view nom);
    CIndexCles<CDebutNom> m_IndexNoms;
};

class CDepartement {
public:
    std::string m_Nom;
    int m_Champ3 = 0;
    int m_ChefLieu = 0;  // code INSEE du chef-lieu
};

// Départements indexés par leur numéro (l'entrée 0 reste vide).
class CDepartements {
public:
    int m_NbEntrees = 0;
    std::unique_ptr<CDepartement[]> m_Departements;
    CLignesRejetees m_Rejets;  // lignes écartées par la dernière lecture

    // La ligne k donne l'entrée k ; une ligne vide ou mal formée laisse son
    // entrée vide, et la ligne mal formée est comptée. Faux si le fichier n'a pu être lu, ou si
    // aucune de ses lignes n'était bonne.
    bool Lire(const std::string& chemin);
};

// Contour d'un département, en unités de carte (x = X − 60, y = 2700 − Y, km).
class CContour {
public:
    int m_Numero = 0;
    std::string m_Nom;
    int m_NbPoints = 0;
    PointCarte m_Points[NB_POINTS_CONTOUR_MAX];
    // Points écartés par la dernière lecture (m_PremiereLigne : le rang du
    // premier dans la liste, à partir de 1).
    CLignesRejetees m_Rejets;
    double m_Longitude = 0, m_Latitude = 0, m_X = 0, m_Y = 0, m_Z = 0;

    // Lit kml/NN.kml sous le dossier des données. precis, s'il est donné,
    // reçoit les mêmes points avant leur troncature au km (vidé d'abord).
    bool Lire(int numero, const std::string& dossierDonnees, std::vector<PointPrecis>* precis = nullptr);
    // Même conversion que CCommune, sur le point en cours de lecture.
    void ConvertirCoordonnees();
    void GeographiqueVersCartesien();
    void DecalerWgs84VersNtf();
    void CartesienVersGeographique();
    void ProjeterLambert();
};

// Le répertoire complet, tel que le programme le charge au démarrage.
struct CGazetteer {
    CFichierVilles m_villes;
    CVillesAlpha m_villesAlpha;
    CDepartements m_departements;
    CCodesPostaux m_codesPostaux;
    CAnciensCodes m_anciensCodes;
    CTableContours m_contours{NB_CONTOURS};
    // Les terres autour de la France, pour le fond de la carte (lues au
    // premier dessin, hors de l'image du répertoire).
    CTerresVoisines m_terres;
    // Les mêmes contours sans l'arrondi au km, pour la carte vue de près (lus
    // au premier dessin qui en a besoin, hors de l'image du répertoire).
    CContoursPrecis m_contoursPrecis;

    // Charge les fichiers du dossier dans l'ordre du démarrage ; rend les noms
    // des fichiers absents ou illisibles (vide si tout a été lu).
    std::vector<std::string> Charger(const std::string& dossier);
    // Un texte français (Windows-1252) par fichier dont la lecture a écarté
    // des lignes : le fichier, le nombre de lignes et la première.
    std::vector<std::string> Avertissements() const;

    // Le même chargement, repris de l'image gardée dans dossierImages quand
    // elle a été faite depuis ces fichiers texte exactement (même taille, même
    // date) ; sinon les fichiers texte sont lus comme par Charger et, s'ils
    // sont tous là et qu'aucune ligne n'a été écartée, l'image est refaite.
    // dossierImages vide : pas d'image.
    std::vector<std::string> ChargerAvecImage(const std::string& dossier, const std::string& dossierImages);
    // Vrai quand le dernier ChargerAvecImage a pris les tables dans l'image.
    bool m_depuisImage = false;

    // La commune de ce code INSEE, ou celle qui a repris ce code disparu quand
    // il n'est pas aussi un code postal ; nulle sinon.
    CCommune* CommuneDuCode(int code) const;
};

// Les fichiers texte du répertoire, relatifs à son dossier, dans l'ordre du chargement.
std::vector<std::string> FichiersRepertoire();

// Dossier des images du répertoire de l'utilisateur : $XDG_CACHE_HOME/kavrel,
// sinon $HOME/.cache/kavrel ; vide si aucun des deux n'est connu.
std::string DossierImagesUtilisateur();

