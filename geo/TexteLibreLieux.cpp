// Mots libres autour d'un nom de lieu : retirés avant de lire le nom.
#include "geo/TexteLibreLieux.h"

#include <cstddef>
#include <iterator>
#include <string_view>

#include "geo/CleLieu.h"

namespace {

// Débuts libres, par clé de mots successifs (« killed at » : KILLED AT). Les
// plus longs d'abord, pour que « Abbaye des » passe avant « Abbaye ».
using Tete = std::string_view[3];

// Débuts qui disent que le lieu est près de la commune qui suit, non en elle.
constexpr Tete VOISINAGES[] = {
    {"NEAR", "", ""},   {"NR", "", ""},      {"PRES", "DE", ""}, {"PRES", "DES", ""},
    {"PRES", "D", ""},  {"PRES", "DU", ""},  {"AUPRES", "DE", ""}, {"AUPRES", "D", ""},
};

constexpr Tete TETES[] = {
    {"KILLED", "AT", ""}, {"DIED", "AT", ""},    {"BORN", "AT", ""},       {"K", "AT", ""},
    {"OF", "", ""},       {"AT", "", ""},
    {"ABBAYE", "DE", ""}, {"ABBAYE", "DES", ""}, {"ABBAYE", "DU", ""},     {"ABBAYE", "D", ""},
    {"EGLISE", "DE", ""}, {"EGLISE", "DES", ""}, {"EGLISE", "DU", ""},     {"EGLISE", "D", ""},
    {"CHATEAU", "DE", ""}, {"CHATEAU", "DES", ""}, {"CHATEAU", "DU", ""}, {"CHATEAU", "D", ""},
    {"PAROISSE", "DE", ""}, {"PAROISSE", "D", ""}, {"COMMUNE", "DE", ""},  {"COMMUNE", "D", ""},
    {"VILLE", "DE", ""},   {"VILLE", "D", ""},
};

// Fins libres.
constexpr std::string_view QUEUES[] = {"ABBEY", "CHURCH", "MONASTERY", "CATHEDRAL", "PARISH", "CHAPEL"};

bool EstSeparateur(char c)
{
    return c == ' ' || c == '\t' || c == '\'' || c == '.';
}

struct CMot {
    std::size_t debut = 0;
    std::size_t fin = 0;
};

// Le mot qui commence à « i » (après les séparateurs) ; faux s'il n'y en a plus.
bool MotSuivant(const std::string& texte, std::size_t& i, CMot& mot)
{
    while (i < texte.size() && EstSeparateur(texte[i])) ++i;
    if (i >= texte.size()) return false;
    mot.debut = i;
    // Une apostrophe coupe « d'Auray » en « d » et « Auray ».
    while (i < texte.size() && !EstSeparateur(texte[i])) ++i;
    mot.fin = i;
    return true;
}

constexpr int TOURS_TEXTE_LIBRE_MAX = 16;
constexpr std::size_t MOTS_TETE_MAX = std::size(Tete{});

// Les premiers mots d'un texte, lus une fois pour toutes les entrées des tables :
// la clé de chacun des mots qu'une entrée peut compter, et le début du mot qui suit.
class CDebutDuTexte {
public:
    explicit CDebutDuTexte(const std::string& texte)
    {
        std::size_t i = 0;
        CMot mot;
        while (m_NbMots <= MOTS_TETE_MAX && MotSuivant(texte, i, mot)) {
            if (m_NbMots < MOTS_TETE_MAX) m_Cles[m_NbMots] = Cle(std::string_view(texte).substr(mot.debut, mot.fin - mot.debut));
            m_Debuts[m_NbMots++] = mot.debut;
        }
    }

    // Début du nom qui suit le début de la table reconnu en tête du texte, 0 si aucun.
    template <std::size_t N>
    std::size_t Apres(const Tete (&table)[N]) const
    {
        for (const auto& tete : table) {
            std::size_t n = 0;
            while (n < MOTS_TETE_MAX && !tete[n].empty() && n < m_NbMots && m_Cles[n] == tete[n]) ++n;
            const bool egal = n == MOTS_TETE_MAX || tete[n].empty();
            // Il doit rester un nom après le début libre.
            if (egal && n < m_NbMots) return m_Debuts[n];
        }
        return 0;
    }

private:
    std::string m_Cles[MOTS_TETE_MAX];
    std::size_t m_Debuts[MOTS_TETE_MAX + 1] = {};
    std::size_t m_NbMots = 0;
};

// Longueur du début libre reconnu en tête du texte, 0 si aucun.
std::size_t TeteLibre(const std::string& texte)
{
    const CDebutDuTexte debut(texte);
    if (const std::size_t voisinage = debut.Apres(VOISINAGES)) return voisinage;
    return debut.Apres(TETES);
}

// Début de la fin libre reconnue en queue du texte, ou sa taille si aucune.
std::size_t QueueLibre(const std::string& texte)
{
    std::size_t fin = texte.size();
    while (fin > 0 && EstSeparateur(texte[fin - 1])) --fin;
    std::size_t debut = fin;
    while (debut > 0 && !EstSeparateur(texte[debut - 1])) --debut;
    if (debut == 0) return texte.size();  // un seul mot : c'est le nom
    const std::string cle = Cle(std::string_view(texte).substr(debut, fin - debut));
    for (std::string_view queue : QUEUES) {
        if (cle == queue) {
            while (debut > 0 && EstSeparateur(texte[debut - 1])) --debut;
            return debut;
        }
    }
    return texte.size();
}

}  // namespace

std::string SansTexteLibre(const std::string& texte)
{
    std::string reste = texte;
    // Quelques débuts et fins libres au plus : un texte fait de milliers de
    // mots libres n'est pas relu mot après mot (chaque tour recopie le reste).
    for (int tour = 0; tour < TOURS_TEXTE_LIBRE_MAX; ++tour) {
        const std::size_t tete = TeteLibre(reste);
        const std::size_t queue = QueueLibre(reste);
        if (tete == 0 && queue == reste.size()) break;
        reste = reste.substr(tete, queue >= tete ? queue - tete : 0);
    }
    // Blancs restés aux deux bouts.
    std::size_t debut = 0;
    std::size_t fin = reste.size();
    while (debut < fin && (reste[debut] == ' ' || reste[debut] == '\t')) ++debut;
    while (fin > debut && (reste[fin - 1] == ' ' || reste[fin - 1] == '\t')) --fin;
    return reste.substr(debut, fin - debut);
}

bool CommenceParVoisinage(const std::string& texte)
{
    return CDebutDuTexte(texte).Apres(VOISINAGES) != 0;
}
