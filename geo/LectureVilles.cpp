// Lecture de CommunesParInsee.csv : les communes rangées par code INSEE, avec
// leur position convertie en Lambert II étendu.
//
// Une ligne : nom;(ignoré);code postal;code INSEE;population;latitude;longitude
// — sept colonnes, la dernière court jusqu'à la fin de la ligne. La première
// ligne est l'en-tête. Les codes sont écrits en chiffres (01053), les
// coordonnées en degrés décimaux avec le point ; les lignes vont par codes
// INSEE croissants.
#include <cmath>
#include <cstring>
#include <string_view>

#include "geo/Gazetteer.h"
#include "records/LectureTexte.h"

namespace {

constexpr std::size_t LONGUEUR_NOM_MAX = 255;     // octets d'un nom de commune
constexpr std::size_t LONGUEUR_NOMBRE_MAX = 19;   // octets d'un champ numérique
constexpr int NB_COLONNES = 7;
constexpr double LATITUDE_MAX = 90;    // degrés
constexpr double LONGITUDE_MAX = 180;  // degrés

std::string_view ChampNumerique(std::string_view champ)
{
    return champ.substr(0, LONGUEUR_NOMBRE_MAX);
}

// Découpe la ligne en ses sept colonnes ; faux s'il en manque.
bool DecouperColonnes(std::string_view ligne, std::string_view (&colonnes)[NB_COLONNES])
{
    std::size_t debut = 0;
    for (int i = 0; i < NB_COLONNES - 1; ++i) {
        const void* trouve = std::memchr(ligne.data() + debut, ';', ligne.size() - debut);
        if (trouve == nullptr) return false;
        const std::size_t fin = static_cast<const char*>(trouve) - ligne.data();
        colonnes[i] = ligne.substr(debut, fin - debut);
        debut = fin + 1;
    }
    colonnes[NB_COLONNES - 1] = ligne.substr(debut);
    return true;
}

// Remplit la commune d'après une ligne non vide ; faux si la ligne est mal
// formée : pas exactement sept colonnes, nom vide, code postal ou INSEE qui
// n'est pas écrit en chiffres, latitude ou longitude illisible ou hors de la
// sphère, position hors de l'étendue de la carte, dernière ligne du fichier
// sans fin de ligne (fichier coupé).
bool LireCommune(std::string_view ligne, std::string_view contenu, CCommune& commune)
{
    std::string_view colonnes[NB_COLONNES];
    if (LigneSansFin(ligne, contenu) || !DecouperColonnes(ligne, colonnes)) return false;
    if (colonnes[NB_COLONNES - 1].find(';') != std::string_view::npos) return false;
    if (colonnes[0].empty() || !CodeBienEcrit(colonnes[2]) || !CodeBienEcrit(colonnes[3])) return false;
    double latitude = 0, longitude = 0;
    if (!CoordonneeBienEcrite(colonnes[5], LATITUDE_MAX, latitude) ||
        !CoordonneeBienEcrite(colonnes[6], LONGITUDE_MAX, longitude))
        return false;
    commune.m_Nom.assign(colonnes[0].substr(0, LONGUEUR_NOM_MAX));
    commune.m_CodePostal = EntierEnTete(colonnes[2]);
    commune.m_CodeInsee = EntierEnTete(colonnes[3]);
    commune.m_Champ5 = EntierEnTete(ChampNumerique(colonnes[4]));  // lu par aucune fonction : toléré
    commune.m_Latitude = latitude;
    commune.m_Longitude = longitude;
    commune.ConvertirCoordonnees();
    // Près du pôle Sud la projection part à l'infini : la position doit rester
    // dans l'étendue de la carte.
    return std::fabs(commune.m_X) <= POSITION_CARTE_MAX && std::fabs(commune.m_Y) <= POSITION_CARTE_MAX;
}

}  // namespace

bool CFichierVilles::Lire(const std::string& chemin)
{
    m_NbCommunes = 0;
    m_Communes.Vider();
    m_IndexCodes.Oublier();
    m_Rejets.Commencer(chemin);
    std::string contenu;
    if (!LireFichierEntier(chemin, contenu)) return false;

    // La recherche par dichotomie demande des codes croissants : une ligne hors
    // de l'ordre est écartée, en gardant le plus grand nombre de communes.
    m_NbCommunes = LireCommunesEnOrdre(
        contenu, m_Communes, NB_COMMUNES_MAX, m_Rejets,
        [&contenu](std::string_view ligne, CCommune& commune) { return LireCommune(ligne, contenu, commune); },
        [this](int a, int b) { return m_Communes[a].m_CodeInsee < m_Communes[b].m_CodeInsee; });
    return m_NbCommunes > 0 || m_Rejets.m_Nombre == 0;
}

CCommune* CFichierVilles::Chercher(int code) const
{
    const auto trouve = m_IndexCodes.Chercher(
        m_NbCommunes, code, [this](int i) { return m_Communes.CodeInsee(i); },
        [this, code](int i) {
            const int codeLigne = m_Communes.CodeInsee(i);
            return codeLigne < code ? -1 : (codeLigne > code ? 1 : 0);
        });
    return trouve.sondee < 0 ? nullptr : &m_Communes[trouve.sondee];
}
