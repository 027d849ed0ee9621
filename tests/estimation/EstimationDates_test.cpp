// La passe d'estimation des dates : balayages, fixation, rapport des dates
// incohérentes et résumé, sur de petits fichiers GEDCOM et des généalogies
// construites en code.
#include <gtest/gtest.h>

#include <ostream>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "estimation/EstimationDates.h"
#include "gedcom/CFichierGedcom.h"
#include "geo/CCommune.h"
#include "records/CGenealogie.h"
#include "records/Encodage.h"
#include "records/FichierTexte.h"
#include "support/GenealogieDeTest.h"
#include "support/RetourEnregistreur.h"

namespace {

namespace fs = std::filesystem;
using G = CGenealogieDeTest;

const Instant MAINTENANT = InstantDe(2026, 1, 1);
const char* const NOM_RAPPORT = "DatesIncoherentes.txt";

// Un dossier neuf, effacé à la fin du test.
class DossierTemporaire {
public:
    DossierTemporaire()
    {
        static std::atomic<int> compteur{0};
        m_chemin = fs::temp_directory_path() /
                   ("kavrel-tests-dates-" + std::to_string(getpid()) + "-" + std::to_string(compteur++));
        fs::remove_all(m_chemin);
        fs::create_directories(m_chemin);
    }
    ~DossierTemporaire() { fs::remove_all(m_chemin); }
    std::string Chemin(const std::string& nom) const { return CheminDans(m_chemin.string(), nom); }

private:
    fs::path m_chemin;
};

std::string LireFichier(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream contenu;
    contenu << f.rdbuf();
    return contenu.str();
}

// Copie la fixture dans le dossier temporaire et la lit dans des tables neuves.
void Charger(CGenealogie& g, const DossierTemporaire& dossier, const std::string& fixture)
{
    const std::string copie = dossier.Chemin(fixture);
    fs::copy_file(fs::path(KAVREL_FIXTURES) / "dates" / fixture, copie);
    g.Allouer();
    CFichierGedcom lecteur;
    RetourEnregistreur retour;
    lecteur.Lire(copie, g.m_individus.get(), g.m_unions.get(), g.m_evenements.get(), g.m_lieux.get(), retour);
    g.m_NbIndividus = lecteur.m_NbIndividus;
    g.m_NbUnions = lecteur.m_NbUnions;
    g.m_NbEvenements = lecteur.m_NbEvenements;
    g.m_NbLieux = lecteur.m_NbLieux;
}

// Les dates finales, une ligne par individu (naissance, décès) puis par union.
std::string Chronique(const CGenealogie& g)
{
    std::string texte;
    for (int i = 0; i < g.m_NbIndividus; ++i) {
        const CIndividu& individu = g.m_individus[i];
        texte += "I" + std::to_string(individu.m_Numero) + " " + individu.m_Naissance->m_Date.Texte() + " " +
                 individu.m_Deces->m_Date.Texte() + "\n";
    }
    for (int u = 0; u < g.m_NbUnions; ++u)
        texte += "F" + std::to_string(g.m_unions[u].m_Numero) + " " + g.m_unions[u].m_Evenement->m_Date.Texte() + "\n";
    return texte;
}

std::string Resume(int unions, int naissances, int deces, int incoherentes, int indetermines, int individus)
{
    return std::to_string(unions) + " unions\n" + std::to_string(naissances) + " naissances\n" +
           std::to_string(deces) + " d\xE9" "c\xE8s\n" + std::to_string(incoherentes) + " dates incoh\xE9rentes\n" +
           std::to_string(indetermines) + " individus sur " + std::to_string(individus) + " indetermin\xE9s";
}

struct CasPasse {
    const char* fixture;
    std::string chronique;
    std::string resume;
    int balayages;
    std::string rapport;  // en UTF-8, tel qu'il est écrit
};

// Un cas se désigne par sa fixture dans les messages d'échec.
void PrintTo(const CasPasse& c, std::ostream* sortie)
{
    *sortie << c.fixture;
}

class PasseSurFichier : public testing::TestWithParam<CasPasse> {};

TEST_P(PasseSurFichier, DatesFinalesResumeEtRapport)
{
    const CasPasse& c = GetParam();
    DossierTemporaire dossier;
    CGenealogie g;
    Charger(g, dossier, c.fixture);

    const CResultatEstimationDates r = EstimerDates(g, MAINTENANT, dossier.Chemin(NOM_RAPPORT));

    EXPECT_EQ(Chronique(g), c.chronique);
    EXPECT_EQ(TexteEstimationDates(r), c.resume);
    EXPECT_EQ(r.nbBalayages, c.balayages);
    EXPECT_EQ(r.erreurRapport, "");
    EXPECT_EQ(LireFichier(dossier.Chemin(NOM_RAPPORT)), c.rapport);
}

// Dates et nombres établis à la main à partir des règles (« maintenant » : 1er janvier 2026).
INSTANTIATE_TEST_SUITE_P(
    Estimation, PasseSurFichier,
    testing::Values(
        // L'homme : naissance entre l'enfant − 65 ans et − 19 ans, ancrée à − 25 ans ;
        // décès ancré à la naissance + 65 ans. L'enfant, né avant 1926 : mort à 65 ans.
        // L'union : entre 1853 (naissance bornée + 18 ans) et l'enfant − 1 an, ancre
        // 1875 + 25 ans ramenée au 1er mai 1899. Tout devient exact au second balayage.
        CasPasse{"pere_seul_enfant_1900.ged",
                 "I1 01/05/1875(EST) 01/05/1940(EST)\nI2 01/05/1900 01/05/1965(EST)\nF1 01/05/1899(EST)\n",
                 Resume(1, 1, 2, 0, 0, 2), 3, ""},
        // L'union : entre ses 18 ans et la borne haute de son décès, ancrée à 25 ans.
        // Le deuxième balayage rend exactes les dates estimées, un troisième les voit.
        CasPasse{"epouse_nee_1800.ged", "I1 10/03/1800 10/03/1865(EST)\nF1 10/03/1825(EST)\n",
                 Resume(1, 0, 1, 0, 0, 1), 3, ""},
        // Le mari sans date : l'union estimée en 1825 et le décès estimé de l'épouse ne
        // le bornent qu'une fois exacts (troisième balayage) : naissance avant 1807,
        // ancrée sur celle de l'épouse ; décès entre l'union et sa naissance + 100 ans,
        // ancré à 65 ans. Auparavant la passe s'arrêtait au deuxième balayage et sa
        // naissance restait inconnue.
        CasPasse{"mari_sans_date.ged",
                 "I1 10/03/1800(EST) 10/03/1865(EST)\nI2 10/03/1800 10/03/1865(EST)\nF1 10/03/1825(EST)\n",
                 Resume(1, 1, 2, 0, 0, 2), 5, ""},
        // Naissance entre 1851 (union des parents + 1 an) et 1842 (union − 18 ans) :
        // le milieu, incohérent. Le lieu de naissance n'a pas de commune : pas de « à ».
        // Les prénoms lus gardent l'espace qui précède la barre oblique du nom.
        CasPasse{"naissance_incoherente.ged", "I1 02/07/1846(EST) 02/07/1911(EST)\nF1 01/01/1850\nF2 01/01/1860\n",
                 Resume(0, 1, 1, 1, 0, 1), 3, "NAISSANCE de Jean MARTIN le 02/07/1846(EST)\n"},
        // Union « après 1900 » et enfant né en 1850 : milieu du 1er juin 1849 et du 1er janvier 1900.
        CasPasse{"union_sans_conjoints_incoherente.ged", "I1 01/06/1850 01/06/1915(EST)\nF1 16/09/1874(EST)\n",
                 Resume(1, 0, 1, 1, 0, 1), 3, "UNION de Inconnu et Inconnue le 16/09/1874(EST)\n"},
        // La date « vers » devient exacte, sans « (EST) », sans compter de changement
        // dans le résumé ; un second balayage la montre exacte aux proches.
        CasPasse{"naissance_vers.ged", "I1 15/03/1850 02/02/1910\n", Resume(0, 0, 0, 0, 0, 1), 2, ""},
        // Père mort le 1er septembre 1849 : son fils peut naître jusqu'au 1er juin 1850.
        // Né entre mars et mai 1850, il est posthume et cohérent (sa naissance reste
        // dans ses bornes) ; né en juillet 1850, il ne l'est plus : milieu du 1er juillet
        // et du 1er juin 1850.
        CasPasse{"posthume_8_mois.ged",
                 "I1 01/03/1785(EST) 01/09/1849\nI2 01/03/1800(EST) 01/03/1865(EST)\n"
                 "I3 01/03/1850(EST) 01/03/1915(EST)\nF1 01/03/1825(EST)\n",
                 Resume(1, 2, 2, 0, 0, 3), 3, ""},
        CasPasse{"posthume_10_mois.ged",
                 "I1 16/06/1825(EST) 01/09/1849\nI2 16/06/1825(EST) 16/06/1890(EST)\n"
                 "I3 16/06/1850(EST) 16/06/1915(EST)\nF1 16/06/1849(EST)\n",
                 Resume(1, 3, 2, 1, 0, 3), 3, "NAISSANCE de Yves MORVAN le 16/06/1850(EST)\n"},
        // Une mère ne met pas d'enfant au monde après sa mort : milieu du 1er mars 1850
        // et du 1er septembre 1849.
        CasPasse{"mere_morte_avant.ged",
                 "I1 30/11/1824(EST) 30/11/1889(EST)\nI2 30/11/1824(EST) 01/09/1849\n"
                 "I3 30/11/1849(EST) 30/11/1914(EST)\nF1 30/11/1848(EST)\n",
                 Resume(1, 3, 2, 1, 0, 3), 3, "NAISSANCE de Yves MORVAN le 30/11/1849(EST)\n"},
        CasPasse{"vide.ged", "", Resume(0, 0, 0, 0, 0, 0), 1, ""}),
    [](const testing::TestParamInfo<CasPasse>& info) {
        std::string nom = info.param.fixture;
        return nom.substr(0, nom.find('.'));
    });

TEST(EstimationDates, IndividuIsoleNeEntreDeuxDates)
{
    DossierTemporaire dossier;
    CGenealogie g;
    Charger(g, dossier, "naissance_entre_deux_dates.ged");
    const CDate lue = CFichierGedcom::LireDate("BET 1800 AND 1810");
    ASSERT_EQ(lue.m_Qualite, DATE_BET);

    const CResultatEstimationDates r = EstimerDates(g, MAINTENANT, dossier.Chemin(NOM_RAPPORT));

    // Premier balayage : le décès entre la borne basse de la naissance et sa borne
    // haute + 100 ans ; le second ne change rien ; pas d'ancre ; la fixation prend
    // le milieu de chaque intervalle.
    EXPECT_EQ(TexteEstimationDates(r), Resume(0, 0, 1, 0, 0, 1));
    EXPECT_EQ(r.nbBalayages, 2);
    const CDate& naissance = g.m_individus[0].m_Naissance->m_Date;
    const CDate& deces = g.m_individus[0].m_Deces->m_Date;
    const Instant maxDeces = DecalerInstant(lue.m_DateMax, 100, 0, 0);
    EXPECT_EQ(naissance.m_Qualite, DATE_LE);
    EXPECT_EQ(naissance.m_Date, lue.m_DateMin + (lue.m_DateMax - lue.m_DateMin) / 2);
    EXPECT_EQ(deces.m_Qualite, DATE_LE);
    EXPECT_EQ(deces.m_Date, lue.m_DateMin + (maxDeces - lue.m_DateMin) / 2);
    EXPECT_FALSE(naissance.m_Estimee || deces.m_Estimee);
}

// Sans élision, le texte d'origine (« de Anne », « de Inconnu ») ; avec elle,
// celui du lecteur français (« d'Anne », « d'Inconnu »).
class LignesDuRapport : public testing::TestWithParam<bool> {};

TEST_P(LignesDuRapport, DansLOrdreDesEvenements)
{
    const bool elision = GetParam();
    G t;
    CCommune chateaulin;
    chateaulin.m_Nom = "Ch\xE2teaulin";
    CIndividu& jean = t.Individu(0, "Jean Marie", "K\xE9rouac");
    CIndividu& anne = t.Individu(1, "Anne", "Le Goff");
    CUnion& seul = t.Union(&jean, nullptr);
    CUnion& couple = t.Union(&jean, &anne);
    CUnion& sansMari = t.Union(nullptr, &anne);
    CLieu& situe = t.Lieu(&chateaulin);
    CLieu& nonSitue = t.Lieu(nullptr);
    jean.m_Naissance->m_Lieu = &situe;
    anne.m_Deces->m_Lieu = &nonSitue;
    couple.m_Evenement->m_Lieu = &situe;
    // Des dates déjà incohérentes, comme un encadrement contradictoire les laisse.
    for (CDate* d : {&G::Naissance(jean), &G::Deces(anne), &G::DateUnion(seul), &G::DateUnion(couple),
                     &G::DateUnion(sansMari)}) {
        *d = Le(1850, 3, 9);
        d->m_Estimee = true;
        d->m_Coherente = false;
    }
    DossierTemporaire dossier;
    const CResultatEstimationDates r = EstimerDates(t.g, MAINTENANT, dossier.Chemin(NOM_RAPPORT), elision);

    const std::string de = elision ? "d'" : "de ";
    const std::string attendu =
        "NAISSANCE de Jean Marie K\xE9rouac \xE0 Ch\xE2teaulin le 09/03/1850(EST)\n"
        "DECES " + de + "Anne Le Goff le 09/03/1850(EST)\n"
        "UNION de Jean Marie K\xE9rouac et Inconnue le 09/03/1850(EST)\n"
        "UNION de Jean Marie K\xE9rouac et Anne Le Goff \xE0 Ch\xE2teaulin le 09/03/1850(EST)\n"
        "UNION " + de + "Inconnu et Anne Le Goff le 09/03/1850(EST)\n";
    EXPECT_EQ(LireFichier(dossier.Chemin(NOM_RAPPORT)), Cp1252VersUtf8(attendu));
    EXPECT_EQ(r.nbIncoherentes, 5);
}

INSTANTIATE_TEST_SUITE_P(EstimationDates, LignesDuRapport, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& i) {
                             return std::string(i.param ? "AvecElision" : "TexteDOrigine");
                         });

TEST(EstimationDates, LeRapportEstVideOuCreeACHaqueChargement)
{
    for (const bool existant : {true, false}) {
        SCOPED_TRACE(existant ? "rapport d'un chargement précédent" : "pas de rapport");
        DossierTemporaire dossier;
        const std::string chemin = dossier.Chemin(NOM_RAPPORT);
        if (existant) std::ofstream(chemin) << "NAISSANCE de Jean MARTIN le 02/07/1846(EST)\n";
        G t;
        G::Naissance(t.Individu(0)) = Le(1900, 1, 1);
        const CResultatEstimationDates r = EstimerDates(t.g, MAINTENANT, chemin);
        EXPECT_EQ(r.erreurRapport, "");
        ASSERT_TRUE(fs::exists(chemin));
        EXPECT_EQ(fs::file_size(chemin), 0u);
    }
}

TEST(EstimationDates, RapportImpossibleAEcrireSignaleEtPasseMeneeAuBout)
{
    DossierTemporaire dossier;
    const std::string chemin = CheminDans(dossier.Chemin("absent"), NOM_RAPPORT);
    G t;
    CIndividu& i = t.Individu(0);
    G::Naissance(i) = Le(1800, 1, 1);

    const CResultatEstimationDates r = EstimerDates(t.g, MAINTENANT, chemin);

    EXPECT_NE(r.erreurRapport.find(chemin), std::string::npos) << r.erreurRapport;
    EXPECT_FALSE(fs::exists(chemin));
    // Le résumé et les dates sont là quand même.
    EXPECT_EQ(TexteEstimationDates(r), Resume(0, 0, 1, 0, 0, 1));
    EXPECT_EQ(G::Deces(i).Texte(), "01/01/1865(EST)");
}

TEST(EstimationDates, UnIndividuEnfantDeSaPropreFamilleEstSignale)
{
    // Un individu enfant et mari de la même famille, né « après 1800 » : chaque
    // balayage repousserait sa naissance (union des parents + 1 an, naissance des
    // parents + 19 ans), sans borne haute pour l'arrêter. Ses dates restent comme
    // le premier balayage les laisse : naissance après 1819, décès après 1838.
    G t;
    CIndividu& i = t.Individu(0, "Jean", "BOUCLE");
    CUnion& u = t.Union(&i, nullptr);
    t.Enfant(u, i);
    G::Naissance(i) = Apres(1800, 1, 1);
    DossierTemporaire dossier;

    const CResultatEstimationDates r = EstimerDates(t.g, MAINTENANT, dossier.Chemin(NOM_RAPPORT));

    EXPECT_EQ(r.nbEnBoucle, 1);
    EXPECT_FALSE(r.gardeAtteinte);
    EXPECT_EQ(r.nbNaissances, 1);
    EXPECT_EQ(G::Naissance(i).Texte(), "01/01/1819");
    EXPECT_EQ(G::Deces(i).Texte(), "01/01/1838");
    EXPECT_EQ(TexteEstimationDates(r),
              Resume(r.nbUnions, 1, 1, 0, 0, 1) + "\n1 individus dans une boucle de parent\xE9");
    EXPECT_EQ(LireFichier(dossier.Chemin(NOM_RAPPORT)),
              Cp1252VersUtf8("BOUCLE DE PARENTE de Jean BOUCLE, naissance le 01/01/1819 : son propre anc\xEAtre, "
                             "dates laiss\xE9" "es apr\xE8s un balayage\n"));
}

TEST(EstimationDates, BoucleDeDeuxPersonnesDansUnFichier)
{
    // Deux hommes, chacun enfant de la famille de l'autre ; le fils de l'un, hors
    // de la boucle, garde des dates estimées comme ailleurs.
    DossierTemporaire dossier;
    CGenealogie g;
    Charger(g, dossier, "boucle_deux_personnes.ged");

    const CResultatEstimationDates r = EstimerDates(g, MAINTENANT, dossier.Chemin(NOM_RAPPORT));

    EXPECT_EQ(r.nbEnBoucle, 2);
    EXPECT_FALSE(r.gardeAtteinte);
    EXPECT_LT(r.nbBalayages, 10);
    const std::string resume = TexteEstimationDates(r);
    EXPECT_NE(resume.find("\n2 individus dans une boucle de parent\xE9"), std::string::npos) << resume;
    const std::string rapport = LireFichier(dossier.Chemin(NOM_RAPPORT));
    EXPECT_NE(rapport.find("BOUCLE DE PARENTE de Jean BOUCLE, naissance le 01/01/1800 :"), std::string::npos)
        << rapport;
    EXPECT_NE(rapport.find("BOUCLE DE PARENTE de Pierre BOUCLE, naissance le 01/01/1819 :"), std::string::npos)
        << rapport;
    EXPECT_EQ(rapport.find("Paul"), std::string::npos) << rapport;
    // Le fils, hors de la boucle : né au moins 19 ans après son père (1819), exact.
    EXPECT_EQ(g.m_individus[2].m_Naissance->m_Date.m_Qualite, DATE_LE);
    EXPECT_GE(g.m_individus[2].m_Naissance->m_Date.m_Date, InstantDe(1838, 1, 1));
}

TEST(EstimationDates, GardeFouSignaleDansLeResume)
{
    // Une femme née « après 1800 » a un enfant avec son arrière-petit-fils : aucun
    // individu n'est son propre ancêtre, mais les âges se contredisent sans qu'aucune
    // borne haute n'arrête les bornes basses (elle a au plus 50 ans à la naissance de
    // ce dernier enfant, né au moins 76 ans après elle). Le garde-fou arrête les
    // balayages et le résumé le dit.
    G t;
    CIndividu& q = t.Individu(1, "Marie", "AIEULE");
    G::Naissance(q) = Apres(1800, 1, 1);
    CIndividu* parent = &q;
    for (int generation = 0; generation < 3; ++generation) {
        CIndividu& enfant = t.Individu(0, "Yves", "DESCENDANT");
        CUnion& u = parent == &q ? t.Union(nullptr, &q) : t.Union(parent, nullptr);
        t.Enfant(u, enfant);
        parent = &enfant;
    }
    CUnion& impossible = t.Union(parent, &q);
    t.Enfant(impossible, t.Individu(0, "Paul", "IMPOSSIBLE"));
    DossierTemporaire dossier;

    const CResultatEstimationDates r = EstimerDates(t.g, MAINTENANT, dossier.Chemin(NOM_RAPPORT));

    EXPECT_EQ(r.nbEnBoucle, 0);
    EXPECT_TRUE(r.gardeAtteinte);
    const std::string resume = TexteEstimationDates(r);
    EXPECT_NE(resume.find("\nEstimation arr\xEAt\xE9" "e apr\xE8s " + std::to_string(r.nbBalayages) +
                          " balayages : des dates se resserraient encore"),
              std::string::npos)
        << resume;
}

TEST(EstimationDates, ResumeSansBoucleNiGardeFouSurCinqLignes)
{
    CResultatEstimationDates r;
    r.nbUnions = 3;
    r.nbNaissances = 12;
    r.nbDeces = 7;
    r.nbIncoherentes = 2;
    r.nbIndetermines = 1;
    r.nbIndividus = 40;
    EXPECT_EQ(TexteEstimationDates(r),
              "3 unions\n12 naissances\n7 d\xE9" "c\xE8s\n2 dates incoh\xE9rentes\n1 individus sur 40 indetermin\xE9s");
}

}  // namespace
