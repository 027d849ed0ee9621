// Fichiers que le chargement refuse : illisibles (dossier, tube, périphérique)
// ou sans aucun individu. La généalogie déjà chargée reste entière : tables,
// comptes, position de lecture et dossier des rapports.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <new>
#include <string>

#include "app/logic/CSessionKavrel.h"
#include "app/logic/TextesLogique.h"
#include "support/AppelDansUnFils.h"
#include "support/DossierTemporaire.h"
#include "support/RetourEnregistreur.h"

namespace {

namespace fs = std::filesystem;

const fs::path CHEMIN_EXEMPLE = fs::path(KAVREL_FIXTURES) / ".." / ".." / "examples" / "famille-bretonne.ged";

const std::string AUCUN_DEBUT = "Aucun individu n'a \xE9t\xE9 lu dans ";
const std::string AUCUN_FIN = " : ce n'est pas un fichier GEDCOM ou son jeu de caract\xE8res n'est pas reconnu.";

struct CasRefus {
    const char* nom;
    std::string fichier;  // relatif au dossier temporaire, ou chemin absolu
    IssueChargement issue;
    std::string debutMessage;
};

// Charge le fichier refusé dans la session où l'exemple est chargé ; rend le
// résultat, le dernier message et l'état de la généalogie, en une ligne.
std::string ChargerRefuse(CSessionKavrel& session, RetourEnregistreur& retour, const std::string& chemin)
{
    const CIndividu* individus = session.m_individus.get();
    const std::string nom = session.m_individus[0].m_Nom;
    const std::string repertoire = session.m_repertoire;
    retour.m_messages.clear();

    const CResultatChargement r = session.ChargerFichier(chemin);
    std::string texte = std::to_string(static_cast<int>(r.issue)) + "|" + r.message + "|";
    texte += std::to_string(retour.m_messages.size()) + "|";
    if (!retour.m_messages.empty()) texte += retour.m_messages.back().titre + ":" + retour.m_messages.back().texte + "|";
    const bool intacte = session.m_individus.get() == individus && session.m_individus[0].m_Nom == nom &&
                         session.m_NbIndividus == 42 && session.m_NbEvenements == 104 &&
                         session.m_evenementCourant == 17 && session.m_repertoire == repertoire;
    texte += intacte ? "intacte" : "remplacee";
    return texte;
}

TEST(ChargementRefuse, LaGenealogieChargeeReste)
{
    const DossierTemporaire dossier;
    ASSERT_EQ(mkfifo(dossier.Fichier("tube.ged").c_str(), 0600), 0);
    dossier.Ecrire("vide.ged", "");
    dossier.Ecrire("binaire.ged", std::string("\x7F" "ELF\x02\x01\x01\0\0\0\x89PNG\r\n\x1A\n", 16));
    dossier.Ecrire("sans_individu.ged", "0 HEAD\n1 CHAR UTF-8\n0 @F1@ FAM\n1 NOTE 0 @I1@ INDI\n0 TRLR\n");
    fs::create_directory(dossier.Fichier("dossier.ged"));
    const std::string pasOrdinaire =
        "Ce n'est pas un fichier ordinaire (tube, p\xE9riph\xE9rique ou prise r\xE9seau)";

    // L'exemple est chargé une fois ; chaque refus est essayé dans un fils qui
    // part de cette session.
    RetourEnregistreur retour;
    const HorlogeFixe horloge(InstantDe(2026, 1, 1));
    CSessionKavrel session(retour, horloge);
    ASSERT_TRUE(session.Charger(KAVREL_DONNEES).empty());
    fs::copy_file(CHEMIN_EXEMPLE, dossier.Fichier("exemple.ged"));
    ASSERT_EQ(session.ChargerFichier(dossier.Fichier("exemple.ged")).issue, IssueChargement::Termine);
    session.m_evenementCourant = 17;

    const CasRefus cas[] = {
        {"dossier", "dossier.ged", IssueChargement::FichierIllisible, "C'est un dossier"},
        {"tube", "tube.ged", IssueChargement::FichierIllisible, pasOrdinaire},
        {"peripherique", "/dev/zero", IssueChargement::FichierIllisible, pasOrdinaire},
        {"absent", "absent.ged", IssueChargement::FichierIllisible, "Fichier ou dossier introuvable"},
        {"vide", "vide.ged", IssueChargement::AucunIndividu, ""},
        {"binaire", "binaire.ged", IssueChargement::AucunIndividu, ""},
        {"sans individu", "sans_individu.ged", IssueChargement::AucunIndividu, ""},
    };
    for (const CasRefus& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::string chemin = c.fichier[0] == '/' ? c.fichier : dossier.Fichier(c.fichier);
        const std::string message = c.issue == IssueChargement::AucunIndividu
                                        ? AUCUN_DEBUT + chemin + AUCUN_FIN
                                        : "Impossible de lire le fichier " + chemin + " : " + c.debutMessage;
        std::string obtenu;
        ASSERT_TRUE(AppelerDansUnFils([&] { return ChargerRefuse(session, retour, chemin); }, std::chrono::seconds(30),
                                      obtenu));
        // Un fichier sans individu est lu, son résumé « Données lues » n'est pas montré ;
        // le seul message est le refus.
        EXPECT_EQ(obtenu, std::to_string(static_cast<int>(c.issue)) + "|" + message + "|1|Message:" + message +
                              "|intacte");
    }
}

// Un retour qui épuise la mémoire quand le chargement annonce une étape : la
// première allocation de cette étape échouerait de même.
class RetourSansMemoire : public RetourEnregistreur {
public:
    explicit RetourSansMemoire(std::string etape) : m_etape(std::move(etape)) {}
    bool m_actif = false;
    void Statut(const std::string& texte) override
    {
        RetourEnregistreur::Statut(texte);
        if (m_actif && texte == m_etape) {
            m_actif = false;
            throw std::bad_alloc();
        }
    }

private:
    std::string m_etape;
};

// La mémoire manque pendant le rechargement : avant que les tables ne soient
// remplacées, la généalogie d'avant reste jouable ; après, les tables sont
// vidées. Dans les deux cas le message « Mémoire insuffisante pour
// charger … » à la fin, et jamais d'exception au-delà du chargement.
TEST(ChargementRefuse, MemoireInsuffisante)
{
    struct Cas {
        const char* nom;
        const char* etape;
        bool remplacees;
        const char* fin;
    };
    const Cas cas[] = {
        {"a_la_lecture", TEXTE_LECTURE_GEDCOM, false, " : la g\xE9n\xE9" "alogie d\xE9j\xE0 charg\xE9" "e est gard\xE9" "e."},
        {"a_l_analyse_des_lieux", TEXTE_ANALYSE_LIEUX, true, " : aucune g\xE9n\xE9" "alogie n'est charg\xE9" "e."},
    };
    const DossierTemporaire dossier;
    fs::copy_file(CHEMIN_EXEMPLE, dossier.Fichier("exemple.ged"));
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        RetourSansMemoire retour(c.etape);
        const HorlogeFixe horloge(InstantDe(2026, 1, 1));
        CSessionKavrel session(retour, horloge);
        ASSERT_TRUE(session.Charger(KAVREL_DONNEES).empty());
        ASSERT_EQ(session.ChargerFichier(dossier.Fichier("exemple.ged")).issue, IssueChargement::Termine);
        retour.m_messages.clear();
        retour.m_actif = true;
        const CResultatChargement r = session.ChargerFichier(dossier.Fichier("exemple.ged"));
        EXPECT_EQ(r.issue, IssueChargement::MemoireInsuffisante);
        EXPECT_EQ(r.tablesRemplacees, c.remplacees);
        const std::string message = "M\xE9moire insuffisante pour charger " + dossier.Fichier("exemple.ged") + c.fin;
        EXPECT_EQ(r.message, message);
        // Le dernier message (le résumé de la lecture a pu le précéder).
        ASSERT_FALSE(retour.m_messages.empty());
        EXPECT_EQ(retour.m_messages.back().texte, message);
        EXPECT_EQ(session.m_NbIndividus, c.remplacees ? 0 : 42);
        EXPECT_EQ(session.m_NbEvenements, c.remplacees ? 0 : 104);
    }
}

}  // namespace
