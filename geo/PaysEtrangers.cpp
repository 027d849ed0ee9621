// Tables des pays et des subdivisions étrangères, par clé (A–Z sans accent ni
// ponctuation). Une entrée ne doit pas être le nom d'un département français :
// le département est reconnu avant le pays (« Jura », « Savoie »).
#include "geo/PaysEtrangers.h"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "geo/CleLieu.h"

namespace {

// Pays, noms français puis anglais (et quelques formes d'époque).
constexpr const char* PAYS[] = {
    "ALLEMAGNE", "GERMANY", "DEUTSCHLAND", "PRUSSE", "PRUSSIA", "AUTRICHE", "AUSTRIA", "AUTRICHEHONGRIE",
    "ESPAGNE", "SPAIN", "ESPANA", "ITALIE", "ITALY", "ITALIA", "PORTUGAL", "BELGIQUE", "BELGIUM", "SUISSE",
    "SWITZERLAND", "LUXEMBOURG", "PAYSBAS", "NETHERLANDS", "HOLLANDE", "HOLLAND", "ANGLETERRE", "ENGLAND",
    "ROYAUMEUNI", "UNITEDKINGDOM", "UK", "GRANDEBRETAGNE", "GREATBRITAIN", "ECOSSE", "SCOTLAND", "IRLANDE",
    "IRELAND", "EIRE", "PAYSDEGALLES", "WALES", "IRLANDEDUNORD", "NORTHERNIRELAND", "ETATSUNIS",
    "ETATSUNISDAMERIQUE", "USA", "US", "UNITEDSTATES", "UNITEDSTATESOFAMERICA", "AMERIQUE", "AMERICA",
    "CANADA", "MEXIQUE", "MEXICO", "BRESIL", "BRAZIL", "ARGENTINE", "ARGENTINA", "CHILI", "CHILE", "PEROU",
    "PERU", "COLOMBIE", "COLOMBIA", "VENEZUELA", "URUGUAY", "PARAGUAY", "BOLIVIE", "BOLIVIA", "EQUATEUR",
    "ECUADOR", "CUBA", "HAITI", "RUSSIE", "RUSSIA", "URSS", "USSR", "POLOGNE", "POLAND", "TCHECOSLOVAQUIE",
    "CZECHOSLOVAKIA", "TCHEQUIE", "CZECHIA", "REPUBLIQUETCHEQUE", "CZECHREPUBLIC", "BOHEME", "BOHEMIA",
    "SLOVAQUIE", "SLOVAKIA", "HONGRIE", "HUNGARY", "ROUMANIE", "ROMANIA", "BULGARIE", "BULGARIA", "GRECE",
    "GREECE", "TURQUIE", "TURKEY", "YOUGOSLAVIE", "YUGOSLAVIA", "SERBIE", "SERBIA", "CROATIE", "CROATIA",
    "SLOVENIE", "SLOVENIA", "BOSNIE", "BOSNIA", "ALBANIE", "ALBANIA", "DANEMARK", "DENMARK", "SUEDE",
    "SWEDEN", "NORVEGE", "NORWAY", "FINLANDE", "FINLAND", "ISLANDE", "ICELAND", "UKRAINE", "BIELORUSSIE",
    "BELARUS", "LITUANIE", "LITHUANIA", "LETTONIE", "LATVIA", "ESTONIE", "ESTONIA", "MONACO", "ANDORRE",
    "ANDORRA", "MALTE", "MALTA", "CHYPRE", "CYPRUS", "ALGERIE", "ALGERIA", "MAROC", "MOROCCO", "TUNISIE",
    "TUNISIA", "EGYPTE", "EGYPT", "LIBYE", "LIBYA", "SENEGAL", "MALI", "COTEDIVOIRE", "IVORYCOAST",
    "MADAGASCAR", "CAMEROUN", "CAMEROON", "CONGO", "GABON", "NIGER", "TCHAD", "CHAD", "BENIN", "TOGO",
    "GUINEE", "GUINEA", "MAURITANIE", "MAURITANIA", "DJIBOUTI", "AFRIQUEDUSUD", "SOUTHAFRICA", "ISRAEL",
    "LIBAN", "LEBANON", "SYRIE", "SYRIA", "IRAN", "PERSE", "PERSIA", "IRAK", "IRAQ", "INDE", "INDIA",
    "CHINE", "CHINA", "JAPON", "JAPAN", "VIETNAM", "INDOCHINE", "INDOCHINA", "CAMBODGE", "CAMBODIA", "LAOS",
    "AUSTRALIE", "AUSTRALIA", "NOUVELLEZELANDE", "NEWZEALAND", "PHILIPPINES", "INDONESIE", "INDONESIA",
    "COREE", "KOREA", "THAILANDE", "THAILAND", "LIECHTENSTEIN", "SAINTMARIN", "SANMARINO", "VATICAN",
    "MAURICE", "MAURITIUS", "SEYCHELLES",
    // Pays et empires d'autrefois, Terre sainte
    "PALESTINE", "PALESTINA", "TERRESAINTE", "HOLYLAND", "JUDEE", "JUDEA", "SAINTEMPIRE",
    "SAINTEMPIREROMAIN", "SAINTEMPIREROMAINGERMANIQUE", "HOLYROMANEMPIRE", "HEILIGESROMISCHESREICH",
    "EMPIREROMAIN", "ROMANEMPIRE", "REPUBLIQUEROMAINE", "ROMANREPUBLIC", "EMPIREOTTOMAN", "OTTOMANEMPIRE",
    "PREUSSEN", "KONIGREICHPREUSSEN", "ROYAUMEDEPRUSSE", "KINGDOMOFPRUSSIA", "PAYSBASAUTRICHIENS",
    "PAYSBASESPAGNOLS", "AUSTRIANNETHERLANDS", "SPANISHNETHERLANDS", "ROYAUMEDESARDAIGNE",
    "KINGDOMOFSARDINIA", "DEUTSCHESREICH", "EMPIREALLEMAND", "GERMANEMPIRE", "BELGIE", "NEDERLAND",
    "OSTERREICH", "ESPANYA", "SCHWEIZ", "SVIZZERA",
};

// Pays qui finissent aussi des noms de lieux français écrits avec des espaces.
constexpr const char* PAYS_AMBIGUS_EN_FIN[] = {"MAURICE"};

// Prépositions qui introduisent un pays (« en Palestine », « in Prussia »).
constexpr const char* PREPOSITIONS[] = {"EN", "IN", "AU", "AUX", "A"};

// Longest country name, counted in words, that PaysDansLeTexte tries. The words' keys are joined
// into one key, so « Saint Empire Romain Germanique » (four words) is looked up as
// SAINTEMPIREROMAINGERMANIQUE. A country spread over five words is never found there.
constexpr int MOTS_PAYS_MAX = 4;  // « Saint Empire Romain Germanique »

// Départements et territoires d'outre-mer.
constexpr const char* OUTRE_MER[] = {
    "GUADELOUPE", "MARTINIQUE", "GUYANE", "GUYANEFRANCAISE", "FRENCHGUIANA", "REUNION", "LAREUNION",
    "ILEDELAREUNION", "ILEBOURBON", "MAYOTTE", "SAINTPIERREETMIQUELON", "STPIERREETMIQUELON",
    "SAINTBARTHELEMY", "SAINTMARTIN", "WALLISETFUTUNA", "POLYNESIEFRANCAISE", "FRENCHPOLYNESIA", "TAHITI",
    "NOUVELLECALEDONIE", "NEWCALEDONIA", "TERRESAUSTRALESETANTARCTIQUESFRANCAISES", "CLIPPERTON",
    "OUTREMER", "DOMTOM",
};

// Subdivisions d'autres pays : États des États-Unis (le Maine, aussi province
// française, est laissé à la France), provinces et territoires du Canada,
// Länder allemands, régions et provinces belges, cantons suisses, régions
// italiennes. Le Hainaut, partagé avec la France, n'y est pas ; la Flandre y
// est, la Flandre française étant une province française (RegionsFrancaises) :
// un département français écrit dans le lieu l'emporte sur elle.
constexpr const char* SUBDIVISIONS[] = {
    // États-Unis
    "ALABAMA", "ALASKA", "ARIZONA", "ARKANSAS", "CALIFORNIA", "CALIFORNIE", "COLORADO", "CONNECTICUT",
    "DELAWARE", "FLORIDA", "FLORIDE", "GEORGIA", "GEORGIE", "HAWAII", "IDAHO", "ILLINOIS", "INDIANA", "IOWA",
    "KANSAS", "KENTUCKY", "LOUISIANA", "LOUISIANE", "MARYLAND", "MASSACHUSETTS", "MICHIGAN", "MINNESOTA",
    "MISSISSIPPI", "MISSOURI", "MONTANA", "NEBRASKA", "NEVADA", "NEWHAMPSHIRE", "NEWJERSEY", "NEWMEXICO",
    "NEWYORK", "NORTHCAROLINA", "CAROLINEDUNORD", "NORTHDAKOTA", "OHIO", "OKLAHOMA", "OREGON",
    "PENNSYLVANIA", "PENNSYLVANIE", "RHODEISLAND", "SOUTHCAROLINA", "CAROLINEDUSUD", "SOUTHDAKOTA",
    "TENNESSEE", "TEXAS", "UTAH", "VERMONT", "VIRGINIA", "VIRGINIE", "WASHINGTON", "WESTVIRGINIA",
    "WISCONSIN", "WYOMING", "DISTRICTOFCOLUMBIA",
    // Canada
    "QUEBEC", "ONTARIO", "MANITOBA", "SASKATCHEWAN", "ALBERTA", "COLOMBIEBRITANNIQUE", "BRITISHCOLUMBIA",
    "NOUVELLEECOSSE", "NOVASCOTIA", "NOUVEAUBRUNSWICK", "NEWBRUNSWICK", "ILEDUPRINCEEDOUARD",
    "PRINCEEDWARDISLAND", "TERRENEUVE", "NEWFOUNDLAND", "TERRENEUVEETLABRADOR", "NEWFOUNDLANDANDLABRADOR",
    "YUKON", "NUNAVUT", "TERRITOIRESDUNORDOUEST", "NORTHWESTTERRITORIES", "NOUVELLEFRANCE",
    // Allemagne
    "BADENWURTTEMBERG", "BADENWUERTTEMBERG", "BADEWURTEMBERG", "BADE", "BADEN", "WURTEMBERG", "WURTTEMBERG",
    "BAYERN", "BAVIERE", "BAVARIA", "BERLIN", "BRANDENBURG", "BRANDEBOURG", "BREMEN", "BREME", "HAMBURG",
    "HAMBOURG", "HESSEN", "HESSE", "MECKLENBURGVORPOMMERN", "MECKLEMBOURG", "NIEDERSACHSEN", "BASSESAXE",
    "LOWERSAXONY", "NORDRHEINWESTFALEN", "RHENANIEDUNORDWESTPHALIE", "NORTHRHINEWESTPHALIA",
    "RHEINLANDPFALZ", "RHENANIEPALATINAT", "RHINELANDPALATINATE", "SAARLAND", "SARRE", "SACHSEN", "SAXE",
    "SAXONY", "SACHSENANHALT", "SAXEANHALT", "SCHLESWIGHOLSTEIN", "THURINGEN", "THURINGE", "THURINGIA",
    "WESTPHALIE", "WESTPHALIA", "WESTFALIA", "WESTFALEN", "PALATINAT", "PALATINATE", "RHENANIE",
    "RHINELAND", "RHEINLAND", "RHEINPROVINZ",
    // Royaume-Uni (ses pays sont aussi dans la table des pays)
    "CORNWALL", "CORNOUAILLESANGLAISES", "MIDDLESEX", "YORKSHIRE", "KENT", "SUSSEX", "LANCASHIRE",
    // Belgique
    "WALLONIE", "WALLONIA", "BRUXELLES", "BRUSSELS", "BRABANT", "LIEGE", "NAMUR", "LIMBOURG", "LIMBURG",
    "ANVERS", "ANTWERP", "ANTWERPEN", "FLANDREOCCIDENTALE", "WESTVLAANDEREN", "WESTFLANDERS",
    "FLANDREORIENTALE", "OOSTVLAANDEREN", "EASTFLANDERS", "BRABANTWALLON", "VLAAMSBRABANT",
    "FLANDRE", "FLANDRES", "FLANDERS", "FLANDERN", "VLAANDEREN",
    // Suisse
    "VAUD", "GENEVE", "GENEVA", "GENF", "VALAIS", "WALLIS", "BERNE", "BERN", "NEUCHATEL", "FRIBOURG",
    "FREIBURG", "ZURICH", "BALE", "BASEL", "LUCERNE", "LUZERN", "ARGOVIE", "AARGAU", "GRISONS",
    "GRAUBUNDEN", "TESSIN", "TICINO", "THURGOVIE", "THURGAU", "SAINTGALL", "STGALLEN", "SCHWYZ", "URI",
    "ZOUG", "ZUG", "GLARIS", "GLARUS", "SOLEURE", "SOLOTHURN", "APPENZELL", "OBWALD", "NIDWALD",
    "SCHAFFHOUSE", "SCHAFFHAUSEN",
    // Italie
    "PIEMONT", "PIEMONTE", "PIEDMONT", "LOMBARDIE", "LOMBARDIA", "LOMBARDY", "VENETIE", "VENETO", "LIGURIE",
    "LIGURIA", "TOSCANE", "TOSCANA", "TUSCANY", "EMILIEROMAGNE", "EMILIAROMAGNA", "OMBRIE", "UMBRIA",
    "LATIUM", "LAZIO", "CAMPANIE", "CAMPANIA", "POUILLES", "PUGLIA", "APULIA", "CALABRE", "CALABRIA",
    "SICILE", "SICILIA", "SICILY", "SARDAIGNE", "SARDEGNA", "SARDINIA", "ABRUZZES", "ABRUZZO", "MOLISE",
    "BASILICATE", "BASILICATA", "FRIOUL", "FRIULI", "FRIULIVENEZIAGIULIA", "TRENTIN", "TRENTINO",
    "TRENTINOALTOADIGE", "VALDAOSTE", "VALLEDAOSTA", "VALLEEDAOSTE",
};

// Abréviations postales des États des États-Unis.
constexpr const char* ABREVIATIONS_ETATS[] = {
    "AL", "AK", "AZ", "AR", "CA", "CO", "CT", "DE", "FL", "GA", "HI", "ID", "IL", "IN", "IA", "KS", "KY",
    "LA", "ME", "MD", "MA", "MI", "MN", "MS", "MO", "MT", "NE", "NV", "NH", "NJ", "NM", "NY", "NC", "ND",
    "OH", "OK", "OR", "PA", "RI", "SC", "SD", "TN", "TX", "UT", "VT", "VA", "WA", "WV", "WI", "WY", "DC",
};

// The single key-to-genre map used by GenreDuPays. It is built by the lambda on the first call,
// held in a function-local static and never changed afterwards. Any later call gets the same map.
const std::unordered_map<std::string, GenrePays>& Table()
{
    static const std::unordered_map<std::string, GenrePays> table = [] {
        std::unordered_map<std::string, GenrePays> t;
        // emplace never replaces a key that is already present. A key found in two of these lists
        // therefore keeps the genre of the first list inserted: PAYS, then SUBDIVISIONS, then
        // OUTRE_MER, then the names of France. Reordering these four lines can change the answer
        // for such a key.
        for (const char* p : PAYS) t.emplace(p, GenrePays::Etranger);
        for (const char* p : SUBDIVISIONS) t.emplace(p, GenrePays::Etranger);
        for (const char* p : OUTRE_MER) t.emplace(p, GenrePays::OutreMer);
        for (const char* p : {"FRANCE", "REPUBLIQUEFRANCAISE", "FRANKREICH", "FRANCIA", "FRANKRIJK"}) t.emplace(p, GenrePays::France);
        return t;
    }();
    return table;
}

// The keys PaysDansLeTexte may match. It holds PAYS only, so subdivisions and overseas names are
// never found inside a longer part. It also drops the entries of PAYS_AMBIGUS_EN_FIN, so « La
// Roche Maurice » gives Aucun. GenreDuPays still returns Etranger for a part that is just «
// Maurice ».
const std::unordered_set<std::string>& PaysSeuls()
{
    static const std::unordered_set<std::string> pays = [] {
        std::unordered_set<std::string> t(std::begin(PAYS), std::end(PAYS));
        // Erasing a key that is not present does nothing, so an entry of PAYS_AMBIGUS_EN_FIN that
        // is absent from PAYS is harmless.
        for (const char* p : PAYS_AMBIGUS_EN_FIN) t.erase(p);
        return t;
    }();
    return pays;
}

// Word separators for the country search. A comma counts like a space, so « Furnes,Belgique »
// splits into two words. The same three characters are tested by find_first_of in PaysDansLeTexte.
bool EstBlancPays(char c)
{
    return c == ' ' || c == '\t' || c == ',';
}

// Splits the text into its non-empty words. Runs of separators, or separators at either end,
// produce no empty word: « , Furnes ,, Belgique » gives {Furnes, Belgique}. The views point into
// t, so the text behind t must outlive the returned vector.
std::vector<std::string_view> Mots(std::string_view t)
{
    std::vector<std::string_view> mots;
    std::size_t i = 0;
    while (i < t.size()) {
        while (i < t.size() && EstBlancPays(t[i])) ++i;
        const std::size_t debut = i;
        while (i < t.size() && !EstBlancPays(t[i])) ++i;
        // Skipped when the loop ended on trailing separators, which would otherwise give an empty
        // word.
        if (i > debut) mots.push_back(t.substr(debut, i - debut));
    }
    return mots;
}

}  // namespace

// Can return only Etranger or Aucun, never France or OutreMer. The prepositional form is tried
// before the trailing form.
GenrePays PaysDansLeTexte(std::string_view partie)
{
    // Un seul mot : la partie entière, lue ailleurs.
    if (partie.find_first_of(" \t,") == std::string_view::npos) return GenrePays::Aucun;
    // A part can contain a separator yet hold only one word (« Paris, » or « , Paris »). It then
    // gets the same Aucun as a part without separators.
    const std::vector<std::string_view> mots = Mots(partie);
    if (mots.size() < 2) return GenrePays::Aucun;
    // Joins the keys of words [debut, fin) with nothing between them. This is how a country
    // written in several words, such as « Terre Sainte », matches the single-key entries of PAYS.
    // The words come from mots, so each call builds a new string.
    auto cleDesMots = [&](std::size_t debut, std::size_t fin) {
        std::string cle;
        for (std::size_t k = debut; k < fin; ++k) cle += Cle(mots[k]);
        return cle;
    };
    // « en Palestine » : la préposition et le pays, rien d'autre.
    const std::string premier = Cle(mots.front());
    // For this branch the first word must be a preposition and every remaining word must form the
    // country. « in Prussia » has 2 words, at most MOTS_PAYS_MAX + 1 = 5, and the key PRUSSIA is
    // in PaysSeuls, so it gives Etranger. « en Palestine du Nord » fails here because the whole
    // remainder is not a listed country.
    for (const char* preposition : PREPOSITIONS)
        if (premier == preposition && mots.size() <= MOTS_PAYS_MAX + 1 &&
            PaysSeuls().contains(cleDesMots(1, mots.size())))
            return GenrePays::Etranger;
    // « Furnes Belgique » : les derniers mots, après au moins un mot de nom.
    for (std::size_t n = 1; n <= MOTS_PAYS_MAX && n < mots.size(); ++n)
        if (PaysSeuls().contains(cleDesMots(mots.size() - n, mots.size()))) return GenrePays::Etranger;
    // Reached when the part has no listed country at its end and no prepositional phrase that is
    // only a country.
    return GenrePays::Aucun;
}

// Exact lookup of a whole part already turned into a key; nothing is normalised here. FRANCE gives
// France, GUADELOUPE gives OutreMer, ALLEMAGNE and BAVIERE give Etranger, and any unlisted key
// gives Aucun.
GenrePays GenreDuPays(const std::string& cle)
{
    const auto trouve = Table().find(cle);
    return trouve == Table().end() ? GenrePays::Aucun : trouve->second;
}

// Compares the raw text of the part with a plain == on characters. Lower case (« va ») or a
// surrounding blank (« VA ») never matches. Each of the 51 entries has two letters, so the size
// test alone rejects every other length before the loop.
bool EstAbreviationEtat(std::string_view partie)
{
    if (partie.size() != 2) return false;
    for (const char* a : ABREVIATIONS_ETATS)
        if (partie == a) return true;
    return false;
}
