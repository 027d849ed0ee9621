// Lecture d'un contour de département, kml/NN.kml sous le dossier des données.
//
// Le fichier est parcouru ligne à ligne, sans analyse XML : la ligne 0 est
// sautée ; la première ligne suivante qui commence par « <name><![CDATA[ »
// donne le nom et le numéro (« Ain (01)]]></name> ») ; après elle, la première
// ligne qui vaut exactement « <coordinates> » annonce la ligne des points :
// des triplets « longitude,latitude,altitude » en degrés WGS84, séparés par
// une espace. Seule la première liste compte.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "geo/Gazetteer.h"
#include "records/LectureTexte.h"
#include "records/FichierTexte.h"
#include "records/Tronquer.h"

namespace {

constexpr std::string_view DEBUT_NOM = "<name><![CDATA[";
constexpr std::string_view DEBUT_COORDONNEES = "<coordinates>";

// Repère de la carte : x = X − 60, y = 2700 − Y (km, y vers le sud).
constexpr double ORIGINE_X = 60.0;
constexpr double ORIGINE_Y = 2700.0;
constexpr double LATITUDE_MAX = 90;    // degrés
constexpr double LONGITUDE_MAX = 180;  // degrés

// Les deux départements corses portent des lettres dans leur code : leur
// numéro est celui de leur fichier.
bool EstFichierCorse(int numero) { return numero == 20 || numero == 96; }

}  // namespace

bool CContour::Lire(int numero, const std::string& dossierDonnees, std::vector<PointPrecis>* precis)
{
    m_Numero = numero;
    m_Nom.clear();
    m_NbPoints = 0;
    if (precis != nullptr) precis->clear();

    char nomFichier[32];
    std::snprintf(nomFichier, sizeof nomFichier, "%02i.kml", numero);
    const std::string chemin = CheminDans(CheminDans(dossierDonnees, "kml"), nomFichier);
    m_Rejets.Commencer(chemin);
    std::string contenu;
    if (!LireFichierEntier(chemin, contenu)) return false;

    CDecoupeurLignes lignes(contenu);
    std::string_view ligne;
    lignes.Suivante(ligne);  // ligne 0 : la déclaration XML

    // Le nom. Sans ligne de nom, le contour garde le numéro de son fichier et
    // un nom vide, et ses points sont cherchés dans tout le fichier.
    CDecoupeurLignes apresNom = lignes;
    while (lignes.Suivante(ligne)) {
        if (!ligne.starts_with(DEBUT_NOM)) continue;
        const std::string_view texte = ligne.substr(DEBUT_NOM.size());
        const std::size_t parenthese = texte.find('(');
        m_Nom.assign(texte.substr(0, parenthese));
        if (!EstFichierCorse(numero) && parenthese != std::string_view::npos) {
            // Entier en tête des deux caractères qui suivent la parenthèse ; un
            // numéro illisible ou hors de 1..99 laisse celui du fichier.
            const int lu = EntierEnTete(texte.substr(parenthese + 1, 2));
            if (lu >= 1) m_Numero = lu;
        }
        apresNom = lignes;
        break;
    }
    lignes = apresNom;

    bool trouve = false;
    while (lignes.Suivante(ligne)) {
        if (ligne == DEBUT_COORDONNEES) {
            trouve = true;
            break;
        }
    }
    if (!trouve) return false;
    std::string_view points;
    if (!lignes.Suivante(points)) return true;  // liste vide : aucun point

    // Triplets séparés par une espace ; une espace finale est permise. Un
    // triplet vide ou sans virgule n'est pas un point. Un point dont la
    // longitude ou la latitude est mal écrite, hors de la sphère ou hors de
    // l'étendue de la carte est écarté et compté (jamais pris pour 0°, 0°).
    // Au-delà de NB_POINTS_CONTOUR_MAX points, le contour garde les premiers.
    int rang = 0;
    while (!points.empty() && m_NbPoints < NB_POINTS_CONTOUR_MAX) {
        const std::size_t espace = points.find(' ');
        const std::string_view triplet = points.substr(0, espace);
        points = espace == std::string_view::npos ? std::string_view() : points.substr(espace + 1);
        const std::size_t virgule1 = triplet.find(',');
        if (virgule1 == std::string_view::npos) continue;
        ++rang;
        const std::size_t virgule2 = triplet.find(',', virgule1 + 1);
        const std::string_view longitude = triplet.substr(0, virgule1);
        const std::string_view latitude = triplet.substr(
            virgule1 + 1, virgule2 == std::string_view::npos ? std::string_view::npos : virgule2 - virgule1 - 1);
        double lon = 0, lat = 0;
        if (!CoordonneeBienEcrite(longitude, LONGITUDE_MAX, lon) || !CoordonneeBienEcrite(latitude, LATITUDE_MAX, lat)) {
            m_Rejets.Rejeter(rang);
            continue;
        }
        m_Longitude = lon;
        m_Latitude = lat;
        ConvertirCoordonnees();
        const double x = m_X - ORIGINE_X;
        const double y = ORIGINE_Y - m_Y;
        if (!(std::fabs(x) <= POSITION_CARTE_MAX && std::fabs(y) <= POSITION_CARTE_MAX)) {
            m_Rejets.Rejeter(rang);
            continue;
        }
        // Tronqué vers zéro, comme la conversion en int.
        m_Points[m_NbPoints].x = Tronquer(x);
        m_Points[m_NbPoints].y = Tronquer(y);
        if (precis != nullptr) precis->push_back({x, y});
        ++m_NbPoints;
    }
    return true;
}
