// Le résolveur tolérant sur le répertoire réel de data/ : les lieux tels que
// les généalogistes les écrivent (code ou département entre parenthèses ou
// après le nom, lieu-dit avant la commune, homonymes départagés, codes
// postaux, pays étrangers et outre-mer, anciens départements, régions).
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "geo/Gazetteer.h"
#include "geo/Normalisation.h"
#include "geo/ResolutionLieux.h"
#include "support/AppelDansUnFils.h"
#include "support/DossierTemporaire.h"
#include "support/GazetteerDeTest.h"

namespace {

constexpr int ETRANGER = -1;  // code attendu d'un lieu étranger : aucune commune
constexpr int INCONNU = 0;    // lieu indéterminé : la commune par défaut

struct CasTolerant {
    const char* nom;
    int colCommune;  // disposition posée comme par l'analyse ; −1 −1 : non reconnue
    int colInsee;
    std::vector<std::string> lieu;
    int codeAttendu;
    int methodeAttendue;
};

void PrintTo(const CasTolerant& cas, std::ostream* os)
{
    *os << cas.nom;
}

// Lieux écrits à la main (Windows-1252), chacun d'une forme rencontrée dans
// les fichiers réels, avec d'autres communes que celles des exemples connus.
const CasTolerant CAS_REELS[] = {
    // Code ou département entre parenthèses, ou après le nom sans virgule.
    {"CodeEntreParentheses", 0, -1, {"Quimperl\xE9 (29233)"}, 29233, LIEU_PAR_CODE},
    {"DepartementEntreParentheses", 0, -1, {"Locronan (29)"}, 29134, LIEU_PAR_NOM_DEPARTEMENT},
    {"NumeroApresLeNom", 0, -1, {"Plouhinec 56"}, 56169, LIEU_PAR_NOM_DEPARTEMENT},
    {"NumeroApresLeNomAutreHomonyme", 0, -1, {"Plouhinec 29"}, 29197, LIEU_PAR_NOM_DEPARTEMENT},
    {"CodePostalApresLeNom", 0, -1, {"Douarnenez 29100"}, 29046, LIEU_PAR_CODE_POSTAL},
    {"NomDeDepartementApresLeNom", 0, -1, {"Pontivy Morbihan"}, 56178, LIEU_PAR_NOM_DEPARTEMENT},
    {"AbbayeCodePostalEtDepartement", 0, -1, {"Abbaye des Anges Plouguerneau 29880 Finist\xE8re"}, 29195,
     LIEU_PAR_CODE_POSTAL},
    // Un lieu-dit, une église, un château avant la commune, joints par « - ».
    {"LieuDitAvantLaCommune", 0, -1, {"Mas de Kerlaz - Douarnenez", "29046", "Finist\xE8re"}, 29046, LIEU_PAR_CODE},
    {"CrochetsEtTiretColle", 0, -1, {"[Ch\xE2teau] - Crozon", "29042"}, 29042, LIEU_PAR_CODE},
    // Homonymes départagés par le département ou le code, disposition sans colonne de code.
    {"HomonymeParLeCode", 0, -1, {"Saint-Maximin", "30286", "Gard"}, 30286, LIEU_PAR_CODE},
    {"HomonymeParLeNomDeDepartement", 0, -1, {"Brousse", "63056", "Puy de D\xF4me"}, 63056, LIEU_PAR_CODE},
    {"HomonymeParLeDepartementSeul", 0, -1, {"Montreuil", "Vend\xE9" "e"}, 85148, LIEU_PAR_NOM_DEPARTEMENT},
    {"HomonymeParLeNumeroSeul", 0, -1, {"Fons", "46"}, 46108, LIEU_PAR_NOM_DEPARTEMENT},
    {"HomonymeEnCapitales", 0, -1, {"VALENCE", "TARN ET GARONNE"}, 82186, LIEU_PAR_NOM_DEPARTEMENT},
    // Le nom et le département disent une autre commune que le code.
    {"CodePostalQuiEstUnAutreCodeInsee", 0, 1, {"Ch\xE2teaulin", "29150", "Finist\xE8re"}, 29026,
     LIEU_PAR_CODE_POSTAL},
    {"CodeQuiContreditLeNom", 0, 1, {"Brest", "29232", "Finist\xE8re"}, 29019, LIEU_PAR_NOM_DEPARTEMENT},
    // Anciens noms de départements.
    {"SeineInferieure", 0, -1, {"Yvetot", "Seine-Inf\xE9rieure"}, 76758, LIEU_PAR_NOM},
    {"BassesAlpesHomonyme", 0, -1, {"Saint-Pierre", "Basses-Alpes"}, 4194, LIEU_PAR_NOM_DEPARTEMENT},
    // Noms voisins, seuls de leur département.
    {"UneLettreDeTrop", 0, -1, {"Landerneaux", "Finist\xE8re"}, 29103, LIEU_PAR_NOM_DEPARTEMENT},
    {"ArticleOublie", 0, -1, {"Faou", "29"}, 29053, LIEU_PAR_NOM_DEPARTEMENT},
    {"DebutDuNom", 0, -1, {"Plougastel", "Finist\xE8re"}, 29189, LIEU_PAR_NOM_DEPARTEMENT},
    {"NomVoisinSansDepartementReste", 0, -1, {"Landerneaux"}, INCONNU, LIEU_INCONNU},
    // Nom coupé sur deux parties, texte libre autour du nom, lieu coupé par « / ».
    {"NomCoupeSurDeuxParties", 0, -1, {"Saint-Germain", "en-Laye"}, 78551, LIEU_PAR_NOM},
    {"PresDe", 0, -1, {"Pr\xE8s de Quimper", "Finist\xE8re"}, 29232, LIEU_PAR_NOM_DEPARTEMENT},
    {"NearEnAnglais", 0, -1, {"Near Pont-Aven", "France"}, 29217, LIEU_PAR_NOM},
    {"EgliseDe", 0, -1, {"\xC9glise de Plouguerneau"}, 29195, LIEU_PAR_NOM},
    {"AbbeyEnQueue", 0, -1, {"Landerneau Abbey", "France"}, 29103, LIEU_PAR_NOM},
    {"BarreOblique", 0, -1, {"Atlantide / Audierne", "Finist\xE8re"}, 29003, LIEU_PAR_NOM_DEPARTEMENT},
    // Paris : le département n'a qu'une commune, l'arrondissement quand il est nommé.
    {"DepartementDeParis", 0, -1, {"Notre-Dame", "Paris"}, 75056, LIEU_PAR_NOM_DEPARTEMENT},
    {"ArrondissementParSonCode", 0, -1, {"Saint-Sulpice", "75106", "Paris"}, 75106, LIEU_PAR_CODE},
    {"DepartementDeParisEtArrondissement", 0, -1, {"Saint-Sulpice", "75"}, 75056, LIEU_PAR_NOM_DEPARTEMENT},
    {"ArrondissementDansLeNom", 0, -1, {"Paris 5\xE8me arrondissement", "France"}, 75105, LIEU_PAR_NOM},
    // Pays étrangers, en français et en anglais, et outre-mer.
    {"VilleEtrangereHomonyme", 0, -1, {"Valence", "ESPAGNE"}, ETRANGER, LIEU_ETRANGER},
    {"PaysSeul", 0, -1, {"Allemagne"}, ETRANGER, LIEU_ETRANGER},
    {"PaysEnAnglais", 0, -1, {"Brest", "Belarus"}, ETRANGER, LIEU_ETRANGER},
    {"EtatAmericain", 0, -1, {"Paris", "Texas", "USA"}, ETRANGER, LIEU_ETRANGER},
    {"AbreviationDEtat", 0, -1, {"Versailles", "KY"}, ETRANGER, LIEU_ETRANGER},
    {"LandAllemand", 0, -1, {"Landau", "Rheinland-Pfalz"}, ETRANGER, LIEU_ETRANGER},
    {"CantonSuisse", 0, -1, {"Sion", "Valais", "Suisse"}, ETRANGER, LIEU_ETRANGER},
    {"OutreMer", 0, 1, {"Saint-Pierre", "97225", "Martinique"}, ETRANGER, LIEU_ETRANGER},
    {"OutreMerParSonCode", 0, -1, {"Le Lamentin", "97213"}, ETRANGER, LIEU_ETRANGER},
    // Un code et le nom de sa commune l'emportent sur un mot de pays égaré.
    {"CodeEtNomMalgreLePays", 0, -1, {"Vienne", "38544", "Autriche"}, 38544, LIEU_PAR_CODE},
    // Une région ou une province seule n'est pas une commune.
    {"ProvinceSeule", 0, -1, {"Roussillon"}, INCONNU, LIEU_INCONNU},
    {"RegionEtPays", 0, -1, {"Bretagne", "France"}, INCONNU, LIEU_INCONNU},
    {"RegionQuiResserre", 0, -1, {"Faverolles", "Normandie"}, 61158, LIEU_PAR_NOM_DEPARTEMENT},
    // Deux Saint-Denis d'aujourd'hui en Languedoc (Aude et Gard) : la région ne choisit pas.
    {"RegionAvecDeuxHomonymes", 0, -1, {"Saint-Denis", "Languedoc"}, INCONNU, LIEU_INCONNU},
    {"ProvinceAncienne", 0, -1, {"Valence", "Angoumois"}, 16392, LIEU_PAR_NOM_DEPARTEMENT},
    // Disposition non reconnue : un nom seul que plusieurs communes actuelles
    // portent reste indéterminé ; un nom unique est situé.
    {"SansDispositionHomonymes", -1, -1, {"St. Denis", "France"}, INCONNU, LIEU_INCONNU},
    {"SansDispositionNomUnique", -1, -1, {"Versailles"}, 78646, LIEU_PAR_NOM},
    // Montreuil est l'ancien nom de Montreuil-sur-Mer.
    {"SansDispositionAvecDepartement", -1, -1, {"Montreuil, Pas-de-Calais"}, 62588, LIEU_PAR_ANCIEN_NOM},
    // Disposition reconnue, rien ne contredit : le premier homonyme reste.
    {"RienNeContreditLePremierHomonyme", 0, -1, {"Saint-Denis", "France"}, 93066, LIEU_PAR_NOM},
    {"CodeSansNomConnu", 0, 1, {"Fontenaibleau", "77186"}, 77186, LIEU_PAR_CODE},
    // Un code postal seul d'une ville à arrondissements : son arrondissement
    // quand il n'en dessert qu'un, sinon la ville.
    {"CodePostalSeulDeParis", -1, -1, {"75001"}, 75101, LIEU_PAR_CODE_POSTAL},
    {"CodePostalSeulDeMarseille", -1, -1, {"13001"}, 13201, LIEU_PAR_CODE_POSTAL},
    {"CodePostalSeulDeLyonAvecLaCommune", 0, -1, {"69001", "France"}, 69381, LIEU_PAR_CODE_POSTAL},
};

class ResolutionToleranteReelle : public testing::TestWithParam<CasTolerant> {
protected:
    CSauvegardeDisposition m_Disposition;
    DossierTemporaire m_Dossier;
};

TEST_P(ResolutionToleranteReelle, CommuneEtMethode)
{
    std::vector<std::string> manquants;
    const CGazetteer& gazetteer = RepertoireReel(&manquants);
    ASSERT_TRUE(manquants.empty()) << manquants.front();
    const CasTolerant& cas = GetParam();
    g_ColCommune = cas.colCommune;
    g_ColInsee = cas.colInsee;
    auto lieux = CreerLieux({cas.lieu});
    const CResultatResolution r =
        ResoudreLieux(lieux.get(), 1, gazetteer, m_Dossier.Fichier("LieuxIndetermines.txt"),
                      m_Dossier.Fichier("LieuxEtrangers.txt"));
    EXPECT_EQ(lieux[0].m_Methode, cas.methodeAttendue);
    if (cas.codeAttendu == ETRANGER) {
        EXPECT_EQ(lieux[0].m_Commune, nullptr);
        EXPECT_EQ(r.nbEtrangers, 1);
        EXPECT_EQ(r.nbIndetermines, 0);
    } else if (cas.codeAttendu == INCONNU) {
        ASSERT_NE(lieux[0].m_Commune, nullptr);
        EXPECT_EQ(lieux[0].m_Commune->m_CodeInsee, COMMUNE_INCONNUE);
        EXPECT_EQ(r.nbIndetermines, 1);
    } else {
        ASSERT_NE(lieux[0].m_Commune, nullptr);
        EXPECT_EQ(lieux[0].m_Commune->m_CodeInsee, cas.codeAttendu) << lieux[0].m_Commune->m_Nom;
        EXPECT_EQ(r.nbIndetermines + r.nbEtrangers, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Lieux, ResolutionToleranteReelle, testing::ValuesIn(CAS_REELS),
                         [](const testing::TestParamInfo<CasTolerant>& info) { return info.param.nom; });

// Un lieu démesuré (cent mille caractères de mots sans virgule, puis la
// commune) est résolu en un temps et une mémoire proportionnels à sa longueur :
// dans un fils, avec un délai large, et sa commune est trouvée.
TEST_F(ResolutionToleranteReelle, UnLieuDeCentMilleCaracteresEstResoluSansTarder)
{
    std::vector<std::string> manquants;
    const CGazetteer& gazetteer = RepertoireReel(&manquants);
    ASSERT_TRUE(manquants.empty()) << manquants.front();
    g_ColCommune = 0;
    g_ColInsee = -1;
    std::string texte;
    while (texte.size() < 100000) texte += "St Pol (29) pr\xE8s 29250 ";
    texte += "Quimper";
    auto lieux = CreerLieux({{texte, "Finist\xE8re"}});
    std::string code;
    ASSERT_TRUE(AppelerDansUnFils(
        [&] {
            ResoudreLieux(lieux.get(), 1, gazetteer, m_Dossier.Fichier("LieuxIndetermines.txt"),
                          m_Dossier.Fichier("LieuxEtrangers.txt"));
            return lieux[0].m_Commune == nullptr ? std::string("aucune") : std::to_string(lieux[0].m_Commune->m_CodeInsee);
        },
        std::chrono::seconds(60), code))
        << "la résolution d'un long lieu n'a pas fini dans le délai";
    EXPECT_EQ(code, "29232");
}

// Les communes disparues depuis 1943, par leur nom ou leur ancien code : à leur
// propre point quand le répertoire en a un, sinon à la commune qui les a reprises.
const CasTolerant CAS_ANCIENS[] = {
    // Fusionnée dans Brest en 1945, sans point à elle : Brest.
    {"FusionneeSansPoint", 0, 1, {"Lamb\xE9zellec", "", "Finist\xE8re", "France"}, 29019, LIEU_PAR_ANCIEN_NOM},
    {"AncienCodeSansPoint", 0, 1, {"Ergu\xE9-Armel", "29050", "Finist\xE8re", "France"}, 29232,
     LIEU_PAR_ANCIEN_CODE},
    {"AncienCodeSeul", 0, 1, {"", "29096", "Finist\xE8re"}, 29019, LIEU_PAR_ANCIEN_CODE},
    // 33110, l'ancien code de Caudéran, est aujourd'hui le code postal du
    // Bouscat : il ne mène pas à Bordeaux, le nom le fait.
    {"AncienCodeQuiEstUnCodePostal", 0, 1, {"Caud\xE9ran", "33110", "Gironde"}, 33063, LIEU_PAR_ANCIEN_NOM},
    // Fusionnée dans Bernoy-le-Château, avec son propre point : sa propre ligne.
    {"FusionneeASonPoint", 0, 1, {"Berzy-le-Sec", "", "Aisne", "France"}, 2077, LIEU_PAR_ANCIEN_NOM},
    {"CodeDeFusionneeASonPoint", 0, 1, {"Berzy-le-Sec", "02077", "Aisne"}, 2077, LIEU_PAR_CODE},
    // Commune déléguée d'Annecy, et nom d'avant la commune nouvelle de Cherbourg.
    {"Deleguee", 0, -1, {"Annecy-le-Vieux", "Haute-Savoie"}, 74011, LIEU_PAR_ANCIEN_NOM},
    {"NomDAvantLaCommuneNouvelle", 0, -1, {"Cherbourg-Octeville", "Manche"}, 50129, LIEU_PAR_ANCIEN_NOM},
    // Le nom d'aujourd'hui reste « nom ».
    {"NomDAujourdhui", 0, -1, {"Bernoy-le-Ch\xE2teau", "Aisne"}, 2564, LIEU_PAR_NOM},
    // Sans disposition reconnue : le nom ancien et son département.
    {"SansDisposition", -1, -1, {"Lamb\xE9zellec, Finist\xE8re"}, 29019, LIEU_PAR_ANCIEN_NOM},
};

INSTANTIATE_TEST_SUITE_P(AnciensNoms, ResolutionToleranteReelle, testing::ValuesIn(CAS_ANCIENS),
                         [](const testing::TestParamInfo<CasTolerant>& info) { return info.param.nom; });

// Les communes écrites dans une autre langue, et les régions, provinces et
// départements nommés en anglais, allemand, breton…
const CasTolerant CAS_AUTRES_LANGUES[] = {
    {"Allemand", -1, -1, {"Diedenhofen"}, 57672, LIEU_PAR_NOM},
    {"Catalan", -1, -1, {"Perpiny\xE0"}, 66136, LIEU_PAR_NOM},
    {"Corse", -1, -1, {"Aiacciu"}, 20004, LIEU_PAR_NOM},
    {"Italien", 0, -1, {"Marsiglia", "Francia"}, 13055, LIEU_PAR_NOM},
    {"NeerlandaisEtDepartement", -1, -1, {"Rijsel, Nord"}, 59350, LIEU_PAR_NOM_DEPARTEMENT},
    {"BretonEtDepartementBreton", 0, -1, {"Kemperle", "Penn-ar-Bed"}, 29233, LIEU_PAR_NOM},
    // Plouhinec est dans le Finistère et le Morbihan.
    {"DepartementEnBreton", 0, -1, {"Plouhinec", "Penn-ar-Bed"}, 29197, LIEU_PAR_NOM_DEPARTEMENT},
    {"RegionEnAllemand", 0, -1, {"Cernay", "Elsass"}, 68063, LIEU_PAR_NOM},
    {"RegionEnAnglais", 0, -1, {"Faverolles", "Normandy", "France"}, 61158, LIEU_PAR_NOM_DEPARTEMENT},
    {"RegionEtPaysSansVirgule", -1, -1, {"Beaune Burgundy France"}, 21054, LIEU_PAR_NOM},
    // Plusieurs Urville en Normandie (Calvados, Manche) : la région ne choisit pas.
    {"RegionEnAnglaisDeuxHomonymes", 0, -1, {"Urville", "Normandy", "France"}, INCONNU, LIEU_INCONNU},
};

INSTANTIATE_TEST_SUITE_P(AutresLangues, ResolutionToleranteReelle, testing::ValuesIn(CAS_AUTRES_LANGUES),
                         [](const testing::TestParamInfo<CasTolerant>& info) { return info.param.nom; });

// Un pays ou une région étrangère n'importe où dans le lieu, avec ou sans
// virgule, le rend étranger, sauf si un département français ou la France y
// sont aussi écrits ; un lieu « près de » une commune n'est pas cette commune.
const CasTolerant CAS_INDICES[] = {
    {"RegionEtrangere", 0, -1, {"M\xFCnster", "Westfalen"}, ETRANGER, LIEU_ETRANGER},
    {"TerreSainte", 0, -1, {"Bethl\xE9" "em", "Terre Sainte"}, ETRANGER, LIEU_ETRANGER},
    {"EmpireDAutrefois", 0, -1, {"Tr\xE8ves", "Saint Empire"}, ETRANGER, LIEU_ETRANGER},
    {"PaysSansVirgule", -1, -1, {"Ostende Belgique"}, ETRANGER, LIEU_ETRANGER},
    {"PaysApresPreposition", -1, -1, {"Jaffa en Palestine"}, ETRANGER, LIEU_ETRANGER},
    {"FlandreSansDepartement", 0, -1, {"Steenvoorde", "Flanders"}, ETRANGER, LIEU_ETRANGER},
    {"FlandreEtDepartement", 0, -1, {"Steenvoorde", "Flandre", "Nord"}, 59580, LIEU_PAR_NOM},
    {"FlandreEtFrance", 0, -1, {"Hazebrouck", "Flanders", "France"}, 59295, LIEU_PAR_NOM},
    {"PresDe", 0, -1, {"Arnouville", "Nr: Paris", "France"}, 95019, LIEU_PAR_NOM},
    {"NearSansDisposition", -1, -1, {"Sarcelles", "near Paris"}, 95585, LIEU_PAR_NOM},
    {"PresDeSeulement", 0, -1, {"Hameau disparu", "pr\xE8s de Quimper"}, 29232, LIEU_PAR_NOM},
};

INSTANTIATE_TEST_SUITE_P(Indices, ResolutionToleranteReelle, testing::ValuesIn(CAS_INDICES),
                         [](const testing::TestParamInfo<CasTolerant>& info) { return info.param.nom; });

// Un nom sans ses derniers mots : la seule commune de son département, ou de
// France, à commencer ainsi.
const CasTolerant CAS_RACCOURCIS[] = {
    {"DansSonDepartement", 0, -1, {"Bourbon", "Allier"}, 3036, LIEU_PAR_NOM_DEPARTEMENT},
    {"CourtDansSonDepartement", 0, -1, {"Vic", "Cantal"}, 15258, LIEU_PAR_NOM_DEPARTEMENT},
    {"SeulEnFrance", 0, -1, {"Plougastel", "France"}, 29189, LIEU_PAR_NOM},
    {"SeulEnFranceSansDisposition", -1, -1, {"Bourbonne"}, 52060, LIEU_PAR_NOM},
    {"PlusieursEnFrance", 0, -1, {"Saint-Pol", "France"}, INCONNU, LIEU_INCONNU},
    {"PlusieursDansLeDepartement", 0, -1, {"Pont", "Finist\xE8re"}, INCONNU, LIEU_INCONNU},
};

INSTANTIATE_TEST_SUITE_P(Raccourcis, ResolutionToleranteReelle, testing::ValuesIn(CAS_RACCOURCIS),
                         [](const testing::TestParamInfo<CasTolerant>& info) { return info.param.nom; });

}  // namespace

namespace {

// Un petit répertoire écrit pour ces cas : trois Saint-Amand actuels dans
// trois départements, un nom porté une seule fois, un code postal commun à deux
// communes dont l'une a pour code INSEE le code postal de l'autre.
const std::vector<CommuneDeTest> PETIT_REPERTOIRE = {
    {"Saint-Amand", 18197, 18200, 4500},  // le plus peuplé : premier de la liste
    {"Saint-Amand", 50444, 50160, 1800},
    {"Saint-Amand", 62736, 62760, 300},
    {"Kerlouan", 29091, 29890, 2100},
    {"Lesneven", 29124, 29260, 7000},
    {"Le Folgo\xEBt", 29056, 29260, 3200},
    {"Ploudaniel", 29260, 29260, 3700},  // son code INSEE est le code postal de Lesneven
    {"Vieux-Bourg", 29999, 29890, 0},    // ancienne commune, sans population
    {"Tr\xE9garvan", 29297, 29560, 150},
    {"Tr\xE9garvon", 29298, 29560, 100},  // à une lettre de Trégarvan
};

struct CasPetit {
    const char* nom;
    int colCommune;
    int colInsee;
    std::vector<std::string> lieu;
    int codeAttendu;  // −1 étranger, 0 indéterminé
};

void PrintTo(const CasPetit& cas, std::ostream* os)
{
    *os << cas.nom;
}

const CasPetit CAS_PETITS[] = {
    {"HomonymeParNumero", 0, -1, {"Saint-Amand", "50"}, 50444},
    {"HomonymeParNomDeDepartement", 0, -1, {"Saint-Amand", "Pas-de-Calais"}, 62736},
    {"HomonymeParCode", 0, -1, {"Saint-Amand", "62736"}, 62736},
    {"HomonymeParCodePostal", 0, -1, {"Saint-Amand", "50160"}, 50444},
    {"HomonymeParNumeroDansLeNom", 0, -1, {"St Amand 62"}, 62736},
    {"SansIndiceLePremierHomonyme", 0, -1, {"Saint-Amand"}, 18197},
    {"SansDispositionHomonymesIndetermines", -1, -1, {"Saint-Amand"}, 0},
    {"SansDispositionNomUnique", -1, -1, {"Kerlouan"}, 29091},
    {"CodePostalPartageParLeNom", 0, 1, {"Lesneven", "29260"}, 29124},
    {"CodePostalQuiDesigneUneCommuneParSonNom", 0, -1, {"Le Folgoet", "29260"}, 29056},
    {"CodeContreditParLeNom", 0, 1, {"Kerlouan", "29124"}, 29091},
    {"PaysEtranger", 0, -1, {"Kerlouan", "Canada"}, -1},
    {"NomVoisinDansLeDepartement", 0, -1, {"Kerlouen", "29"}, 29091},
    // À une lettre de deux communes du département : rien ne les départage.
    {"NomVoisinAmbiguReste", 0, -1, {"Tregarvin", "Finist\xE8re"}, 0},
    {"NomVoisinHorsDuDepartementReste", 0, -1, {"Kerlouen", "Manche"}, 0},
};

class ResolutionTolerantePetite : public testing::TestWithParam<CasPetit> {
protected:
    void SetUp() override
    {
        // La commune par défaut doit être la ligne 18 : dix-huit communes de
        // remplissage avant elle (1002 à 1019), puis le code 1020.
        std::vector<CommuneDeTest> communes = PETIT_REPERTOIRE;
        for (int code = 1002; code <= 1020; ++code) communes.push_back({"Remplissage" + std::to_string(code), code, 1000});
        RemplirCommunes(m_Gazetteer, communes);
        RemplirDepartements(m_Gazetteer, {{18, "Cher"}, {29, "Finist\xE8re"}, {50, "Manche"}, {62, "Pas-de-Calais"}});
        std::vector<CCodesPostaux::CCouple> couples;
        for (const CommuneDeTest& c : PETIT_REPERTOIRE) couples.push_back({c.codePostal, c.codeInsee});
        m_Gazetteer.m_codesPostaux.Remplir(couples);
    }

    CGazetteer m_Gazetteer;
    CSauvegardeDisposition m_Disposition;
    DossierTemporaire m_Dossier;
};

TEST_P(ResolutionTolerantePetite, Commune)
{
    const CasPetit& cas = GetParam();
    g_ColCommune = cas.colCommune;
    g_ColInsee = cas.colInsee;
    auto lieux = CreerLieux({cas.lieu});
    ResoudreLieux(lieux.get(), 1, m_Gazetteer, m_Dossier.Fichier("LieuxIndetermines.txt"));
    if (cas.codeAttendu == -1) {
        EXPECT_EQ(lieux[0].m_Commune, nullptr);
        EXPECT_EQ(lieux[0].m_Methode, LIEU_ETRANGER);
        return;
    }
    ASSERT_NE(lieux[0].m_Commune, nullptr);
    EXPECT_EQ(lieux[0].m_Commune->m_CodeInsee, cas.codeAttendu == 0 ? COMMUNE_INCONNUE : cas.codeAttendu);
}

INSTANTIATE_TEST_SUITE_P(Lieux, ResolutionTolerantePetite, testing::ValuesIn(CAS_PETITS),
                         [](const testing::TestParamInfo<CasPetit>& info) { return info.param.nom; });

}  // namespace
