#pragma once
// La carte : les familles, enfants et individus isolés vivants à la date de
// lecture, dessinés à leurs communes sur les contours des départements ; et
// l'arithmétique de la vue (zoom, déplacement, survol, repli des communes).
//
// Le dessin est écrit une fois ici, contre une SurfaceDessin : le panneau de la
// fenêtre, un fichier SVG ou un enregistreur de tests.
#include <string>
#include <vector>

class CCommune;
class CSessionKavrel;
class SurfaceDessin;
struct CLigneLisible;

struct COptionsCarte {
    bool familles = false;      // case « Familles »
    bool enfants = false;       // case « Enfants »
    bool isoles = false;        // case « Individus isoles »
    bool departements = false;  // case « Nom des departements »
    // Pendant un chargement, seuls les contours (et les noms) sont dessinés.
    bool contoursSeulement = false;
    // Carte lisible : étiquettes des communes placées sans chevauchement
    // (« +N » pour celles qui ne tiennent pas), contours d'un pixel lissé à
    // tout zoom, noms des départements à la taille de leur contour. Sans elle,
    // la carte est dessinée comme toujours.
    bool lisible = false;
    // La boîte de légende dans le coin haut droit.
    bool legende = false;
    // Carte lisible : reçoit toutes les étiquettes gardées, avant le budget
    // de lignes (la liste d'une commune cliquée).
    std::vector<CLigneLisible>* lignesRecueillies = nullptr;
    // Contours d'un pixel quel que soit le zoom, même sur la carte ordinaire
    // (le film qui suit l'action s'approche bien plus que la fenêtre).
    bool contoursFins = false;
    // Carte ordinaire : les noms des communes placés sans se chevaucher,
    // comme ceux de la carte lisible (le film, qui s'approche assez pour que
    // des bourgs voisins s'y côtoient). Sans elle, chaque nom est écrit à sa
    // place fixe, au-dessus à droite de sa croix.
    bool nomsPlaces = false;
    // La barre d'échelle en km, dans un coin libre.
    bool echelle = false;
    // Pixels du bas de la surface que la carte ne montre pas (le bandeau du
    // film) : la barre d'échelle se pose au-dessus.
    int margeBas = 0;
};

// Dessine toute la carte à la date session.m_dateCourante avec la vue de la
// session ; rend la population comptée.
int DessinerCarte(CSessionKavrel& session, SurfaceDessin& surface, const COptionsCarte& options);

// Texte écrit à côté d'une commune de la carte : son nom suivi de
// « [département](unions-enfants-isolés) », en Windows-1252.
std::string TexteCommune(const CCommune& commune);

// Taille en points du nom d'une commune de poids w = 2 × unions + enfants +
// isolés : 8 × √(w / 10) en simple précision, tronqué, au moins 8.
int TailleNomCommune(int poids);

// Gestes de la souris et du clavier sur la carte. Ceux qui rendent un booléen
// disent si la carte doit être redessinée.
bool SurvolerCarte(CSessionKavrel& session, int x, int y);
void CommencerGlisser(CSessionKavrel& session, int x, int y);
bool TerminerGlisser(CSessionKavrel& session, int x, int y);
bool GlisserCarte(CSessionKavrel& session, int x, int y, bool boutonGaucheEnfonce);
void ZoomerCarte(CSessionKavrel& session, int x, int y, int rotation);
bool ReplierCommuneSurvolee(CSessionKavrel& session);
// Vrai quand le pointeur survole une commune de la carte.
bool CommuneSurvolee(const CSessionKavrel& session);
// Touche relâchée sur la carte : espace (32) replie la commune survolée, i ou I
// (105, 73) replie ou déplie toutes les communes.
bool ToucheCarte(CSessionKavrel& session, int codeTouche);

// Les familles, enfants et personnes seules d'une commune (indice dans le
// répertoire) vivants à la date de lecture, tels que la carte les écrit,
// toutes cases cochées et commune dépliée ; chaque ligne porte sa personne.
// L'état d'affichage des communes est refait au dessin suivant.
std::vector<CLigneLisible> ListeDeLaCommune(CSessionKavrel& session, int commune);

// La commune survolée (indice dans le répertoire), ou −1.
int IndiceCommuneSurvolee(const CSessionKavrel& session);
