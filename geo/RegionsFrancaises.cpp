// Tables des régions, provinces et anciens départements, par clé, en
// français et dans les langues des exports généalogiques.
#include "geo/RegionsFrancaises.h"

#include <initializer_list>
#include <unordered_map>
#include <vector>

namespace {

// One table entry: a key, and the department numbers it designates. The numbers come from a braced
// list written in the static arrays below, and Construire copies them into a vector.
struct CEntree {
    const char* cle;
    std::initializer_list<int> departements;
};

// Une province qui est aussi le nom courant d'une commune (Foix, Brie) n'y est
// pas : seul ce qu'on ne prend pas pour une commune sert d'indice.
const CEntree REGIONS[] = {
    // Régions depuis 2016
    {"ILEDEFRANCE", {75, 77, 78, 91, 92, 93, 94, 95}},
    {"CENTREVALDELOIRE", {18, 28, 36, 37, 41, 45}},
    {"BOURGOGNEFRANCHECOMTE", {21, 25, 39, 58, 70, 71, 89, 90}},
    {"NORMANDIE", {14, 27, 50, 61, 76}},
    {"NORMANDY", {14, 27, 50, 61, 76}},
    {"HAUTSDEFRANCE", {2, 59, 60, 62, 80}},
    {"GRANDEST", {8, 10, 51, 52, 54, 55, 57, 67, 68, 88}},
    {"PAYSDELALOIRE", {44, 49, 53, 72, 85}},
    {"BRETAGNE", {22, 29, 35, 44, 56}},
    {"BRITTANY", {22, 29, 35, 44, 56}},
    {"NOUVELLEAQUITAINE", {16, 17, 19, 23, 24, 33, 40, 47, 64, 79, 86, 87}},
    {"OCCITANIE", {9, 11, 12, 30, 31, 32, 34, 46, 48, 65, 66, 81, 82}},
    {"AUVERGNERHONEALPES", {1, 3, 7, 15, 26, 38, 42, 43, 63, 69, 73, 74}},
    {"PROVENCEALPESCOTEDAZUR", {4, 5, 6, 13, 83, 84}},
    {"PACA", {4, 5, 6, 13, 83, 84}},
    {"CORSICA", {20, 96}},
    // Régions de 1982 à 2015
    {"ALSACE", {67, 68}},
    {"AQUITAINE", {24, 33, 40, 47, 64}},
    {"AUVERGNE", {3, 15, 43, 63}},
    {"BASSENORMANDIE", {14, 50, 61}},
    {"HAUTENORMANDIE", {27, 76}},
    {"BOURGOGNE", {21, 58, 71, 89}},
    {"BURGUNDY", {21, 58, 71, 89}},
    {"CENTRE", {18, 28, 36, 37, 41, 45}},
    {"CHAMPAGNEARDENNE", {8, 10, 51, 52}},
    {"FRANCHECOMTE", {25, 39, 70, 90}},
    {"LANGUEDOCROUSSILLON", {11, 30, 34, 48, 66}},
    {"LIMOUSIN", {19, 23, 87}},
    {"LORRAINE", {54, 55, 57, 88}},
    {"MIDIPYRENEES", {9, 12, 31, 32, 46, 65, 81, 82}},
    {"NORDPASDECALAIS", {59, 62}},
    {"PICARDIE", {2, 60, 80}},
    {"PICARDY", {2, 60, 80}},
    {"POITOUCHARENTES", {16, 17, 79, 86}},
    {"RHONEALPES", {1, 7, 26, 38, 42, 69, 73, 74}},
    // Anciennes provinces
    {"ANJOU", {49}},
    {"ARTOIS", {62}},
    {"AUNIS", {17}},
    {"ANGOUMOIS", {16}},
    {"BEARN", {64}},
    {"BERRY", {18, 36}},
    {"BOURBONNAIS", {3}},
    {"CHAMPAGNE", {8, 10, 51, 52}},
    {"DAUPHINE", {5, 26, 38}},
    {"GASCOGNE", {32, 40, 64, 65}},
    {"GASCONY", {32, 40, 64, 65}},
    {"GUYENNE", {12, 24, 33, 46, 47, 82}},
    {"LANGUEDOC", {7, 11, 30, 31, 34, 43, 48, 81}},
    {"LYONNAIS", {42, 69}},
    {"MAINE", {53, 72}},
    {"NIVERNAIS", {58}},
    {"ORLEANAIS", {28, 41, 45}},
    {"PERIGORD", {24}},
    {"POITOU", {79, 85, 86}},
    {"PROVENCE", {4, 6, 13, 83, 84}},
    {"QUERCY", {46, 82}},
    {"ROUERGUE", {12}},
    {"ROUSSILLON", {66}},
    {"SAINTONGE", {17}},
    {"TOURAINE", {37}},
    {"VIVARAIS", {7}},
    {"VELAY", {43}},
    {"GEVAUDAN", {48}},
    {"FOREZ", {42}},
    {"BEAUJOLAIS", {69}},
    {"BIGORRE", {65}},
    {"COMTEDEFOIX", {9}},
    {"COMTATVENAISSIN", {84}},
    {"COMTEDENICE", {6}},
    {"PAYSBASQUE", {64}},
    {"BASSENAVARRE", {64}},
    {"BRESSE", {1, 71}},
    {"BUGEY", {1}},
    {"DOMBES", {1}},
    {"FLANDREFRANCAISE", {59}},
    {"FRENCHFLANDERS", {59}},
    {"FLANDREMARITIME", {59}},
    {"SAVOY", {73, 74}},
    {"ALSACELORRAINE", {57, 67, 68}},
    // Noms anglais et anciennes graphies
    {"GUIENNE", {12, 24, 33, 46, 47, 82}},
    {"DAUPHINY", {5, 26, 38}},
    {"BRITANY", {22, 29, 35, 44, 56}},
    // Allemand
    {"ELSASS", {67, 68}},
    {"LOTHRINGEN", {54, 55, 57, 88}},
    {"ELSASSLOTHRINGEN", {57, 67, 68}},
    {"DEUTSCHLOTHRINGEN", {57}},
    {"BURGUND", {21, 58, 71, 89}},
    {"SAVOYEN", {73, 74}},
    {"KORSIKA", {20, 96}},
    // Italien, espagnol, catalan
    {"NORMANDIA", {14, 27, 50, 61, 76}},
    {"BRETAGNA", {22, 29, 35, 44, 56}},
    {"BRETANA", {22, 29, 35, 44, 56}},
    {"PICARDIA", {2, 60, 80}},
    {"BORGOGNA", {21, 58, 71, 89}},
    {"BORGONA", {21, 58, 71, 89}},
    {"ALSAZIA", {67, 68}},
    {"ALSACIA", {67, 68}},
    {"LORENA", {54, 55, 57, 88}},
    {"PROVENZA", {4, 6, 13, 83, 84}},
    {"SAVOIA", {73, 74}},
    {"GUASCOGNA", {32, 40, 64, 65}},
    {"GASCUNA", {32, 40, 64, 65}},
    {"ALVERNIA", {3, 15, 43, 63}},
    {"AUVERNIA", {3, 15, 43, 63}},
    {"LINGUADOCA", {7, 11, 30, 31, 34, 43, 48, 81}},
    {"DELFINATO", {5, 26, 38}},
    {"DELFINADO", {5, 26, 38}},
    {"CORSEGA", {20, 96}},
    {"ROSSELLO", {66}},
    {"CATALUNYANORD", {66}},
    // Néerlandais
    {"BOURGONDIE", {21, 58, 71, 89}},
    {"FRANSVLAANDEREN", {59}},
    // Breton, basque, occitan
    {"BREIZH", {22, 29, 35, 44, 56}},
    {"BREIZHIZEL", {22, 29, 56}},
    {"IPARRALDE", {64}},
    {"EUSKALHERRIA", {64}},
    {"PROVENCA", {4, 6, 13, 83, 84}},
    {"LENGADOC", {7, 11, 30, 31, 34, 43, 48, 81}},
    {"GASCONHA", {32, 40, 64, 65}},
    {"AUVERNHA", {3, 15, 43, 63}},
    {"LEMOSIN", {19, 23, 87}},
    {"PEITAU", {79, 85, 86}},
    {"BIARN", {64}},
};

// Former department names and names in other languages. Each key leads to the current departments
// that took its place. One key can lead to several, as with SEINE → 75, 92, 93 and 94. This table
// is separate from REGIONS and is searched only through DepartementsDAncienNom.
const CEntree ANCIENS_NOMS[] = {
    {"SEINEINFERIEURE", {76}},
    {"BASSESALPES", {4}},
    {"CHARENTEINFERIEURE", {17}},
    {"LOIREINFERIEURE", {44}},
    {"BASSESPYRENEES", {64}},
    {"COTESDUNORD", {22}},
    {"SEINEETOISE", {78, 91, 95}},
    {"SEINE", {75, 92, 93, 94}},
    {"MEURTHE", {54}},
    {"CORSE", {20, 96}},
    // Départements dans d'autres langues
    {"PENNARBED", {29}},
    {"AODOUANARVOR", {22}},
    {"ILHAGWILEN", {35}},
    {"LIGERATLANTEL", {44}},
    {"PIRINIOATLANTIKOAK", {64}},
    {"PIRENEUSATLANTICS", {64}},
    {"PIRINEUSORIENTALS", {66}},
    {"PIRENEUSORIENTALS", {66}},
    {"UNTERELSASS", {67}},
    {"OBERELSASS", {68}},
    {"NIEDERELSASS", {67}},
};

using Table = std::unordered_map<std::string, std::vector<int>>;

// Turns a static array of entries into a map from key to a vector of departments. It is called
// once for each table, from the function-local statics below.
Table Construire(std::span<const CEntree> entrees)
{
    Table t;
    // emplace keeps the first entry when a key is repeated, so a later duplicate in the array is
    // ignored. The vector is built from the initializer list and owns its own copy of the numbers.
    for (const CEntree& e : entrees) t.emplace(e.cle, std::vector<int>(e.departements));
    return t;
}

// Returns a view on the vector stored in the map, not a copy. Each table is a function-local
// static that is never modified after construction. The view therefore stays valid for the rest of
// the program. An unknown key gives an empty span.
std::span<const int> Chercher(const Table& table, const std::string& cle)
{
    const auto trouve = table.find(cle);
    if (trouve == table.end()) return {};
    return trouve->second;
}

}  // namespace

// Exact key lookup, for example BRETAGNE → 22, 29, 35, 44, 56. A department can belong to several
// keys: 44 is returned for BRETAGNE and also for PAYSDELALOIRE. A caller therefore cannot deduce
// one key from a department.
std::span<const int> DepartementsDeRegion(const std::string& cle)
{
    // Built on the first call only; later calls reuse the same map.
    static const Table table = Construire(REGIONS);
    return Chercher(table, cle);
}

// Same lookup as DepartementsDeRegion, on its own table. SEINEETOISE gives 78, 91 and 95, and an
// unknown key gives an empty span.
std::span<const int> DepartementsDAncienNom(const std::string& cle)
{
    static const Table table = Construire(ANCIENS_NOMS);
    return Chercher(table, cle);
}
