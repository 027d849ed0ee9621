// Lecture de CommunesParInsee.csv : les communes rangées par code INSEE, avec
// leur position convertie en Lambert II étendu.
//
// Une ligne : nom;(ignoré);code postal;code INSEE;population;latitude;longitude
// — sept colonnes, la dernière court jusqu'à la fin de la ligne. La première
// ligne est l'en-tête.
#include <cstring>
#include <string_view>

#include "geo/Gazetteer.h"
#include "records/LectureTexte.h"

namespace {

constexpr std::size_t LONGUEUR_NOM_MAX = 255;     // octets d'un nom de commune
constexpr std::size_t LONGUEUR_NOMBRE_MAX = 19;   // octets d'un champ numérique
constexpr int NB_COLONNES = 7;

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

}  // namespace

bool CFichierVilles::Lire(const std::string& chemin)
{
    m_NbCommunes = 0;
    std::string contenu;
    if (!LireFichierEntier(chemin, contenu)) return false;

    CDecoupeurLignes lignes(contenu);
    std::string_view ligne;
    lignes.Suivante(ligne);  // en-tête
    std::string_view colonnes[NB_COLONNES];
    while (m_NbCommunes < NB_COMMUNES_MAX && lignes.Suivante(ligne)) {
        // Une ligne vide ou incomplète n'est pas une commune : elle est sautée
        // plutôt que de placer une commune de code 0 au milieu de la table.
        if (!DecouperColonnes(ligne, colonnes)) continue;
        CCommune& commune = m_Communes[m_NbCommunes];
        commune.m_Nom.assign(colonnes[0].substr(0, LONGUEUR_NOM_MAX));
        commune.m_CodePostal = EntierEnTete(ChampNumerique(colonnes[2]));
        commune.m_CodeInsee = EntierEnTete(ChampNumerique(colonnes[3]));
        commune.m_Champ5 = EntierEnTete(ChampNumerique(colonnes[4]));
        commune.m_Latitude = ReelEnTete(ChampNumerique(colonnes[5]));
        commune.m_Longitude = ReelEnTete(ChampNumerique(colonnes[6]));
        commune.m_Rang = m_NbCommunes;
        commune.ConvertirCoordonnees();
        ++m_NbCommunes;
    }
    return true;
}

CCommune* CFichierVilles::Chercher(int code) const
{
    int bas = 0;
    int haut = m_NbCommunes - 1;
    while (bas <= haut) {
        const int milieu = bas + (haut - bas) / 2;
        const int codeMilieu = m_Communes[milieu].m_CodeInsee;
        if (codeMilieu == code) return &m_Communes[milieu];
        if (codeMilieu < code)
            bas = milieu + 1;
        else
            haut = milieu - 1;
    }
    return nullptr;
}
