// La vraie fenêtre sous un serveur X virtuel : chargement d'une petite
// généalogie, boutons, réglettes, lecture, renoncement et données absentes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/utils.h>

#include "app/wx/OrvanelMainFrame.h"
#include "app/wx/TextesFenetre.h"
#include "support/RetourEnregistreur.h"

namespace {

namespace fs = std::filesystem;

// Garde les messages et laisse le test agir pendant un message.
class RetourEnregistre : public RetourEnregistreur {
public:
    std::function<void()> pendantMessage;

    void Message(const std::string& titre, const std::string& texte, IconeMessage icone) override
    {
        RetourEnregistreur::Message(titre, texte, icone);
        if (pendantMessage) pendantMessage();
    }
};

// Le contrôleur avec le dialogue de fichier remplacé et ses contrôles visibles.
class FenetreEssai : public OrvanelMainFrame {
public:
    wxString fichierChoisi;  // vide : l'utilisateur renonce

    FenetreEssai(const std::string& dossierDonnees, Retour& retour, const Horloge& horloge)
        : OrvanelMainFrame(nullptr, dossierDonnees, &retour, &horloge)
    {
    }

    using OrvanelMainFrame::m_buttonMoins;
    using OrvanelMainFrame::m_buttonPause;
    using OrvanelMainFrame::m_buttonPlay;
    using OrvanelMainFrame::m_buttonPlus;
    using OrvanelMainFrame::m_checkFamilles;
    using OrvanelMainFrame::m_panelCarte;
    using OrvanelMainFrame::m_sliderAnnee;
    using OrvanelMainFrame::m_sliderJour;
    using OrvanelMainFrame::m_sliderMois;
    using OrvanelMainFrame::m_textDate;
    using OrvanelMainFrame::m_textEvenement;
    using OrvanelMainFrame::m_textLieu;
    using OrvanelMainFrame::m_textNbIndividus;
    using OrvanelMainFrame::m_textNumEvent;

protected:
    wxString ChoisirFichier() override { return fichierChoisi; }
};

void Traiter()
{
    for (int i = 0; i < 5; ++i) wxYield();
}

// Le champ de population après le prochain dessin de la carte : le champ est
// vidé, le panneau redessiné, et les événements traités jusqu'à ce que le
// dessin l'ait réécrit (ou qu'on renonce à l'attendre : il reste vide).
std::string Population(FenetreEssai& f)
{
    f.m_textNbIndividus->ChangeValue(wxEmptyString);
    f.m_panelCarte->Refresh();
    f.m_panelCarte->Update();
    for (int i = 0; i < 500 && f.m_textNbIndividus->GetValue().empty(); ++i) {
        wxYield();
        if (f.m_textNbIndividus->GetValue().empty()) wxMilliSleep(5);
    }
    return f.m_textNbIndividus->GetValue().ToStdString(wxConvUTF8);
}

void Menu(FenetreEssai& f, const char* menu, const char* article)
{
    const int id = f.GetMenuBar()->FindMenuItem(menu, article);
    ASSERT_NE(id, wxNOT_FOUND) << menu << " / " << article;
    wxCommandEvent ev(wxEVT_MENU, id);
    ev.SetEventObject(&f);
    f.ProcessWindowEvent(ev);
}

void Bouton(wxButton* bouton)
{
    wxCommandEvent ev(wxEVT_BUTTON, bouton->GetId());
    ev.SetEventObject(bouton);
    bouton->ProcessWindowEvent(ev);
}

// L'utilisateur place les trois réglettes puis relâche celle des années.
void Reglettes(FenetreEssai& f, int jour, int mois, int annee)
{
    f.m_sliderJour->SetValue(jour);
    f.m_sliderMois->SetValue(mois);
    f.m_sliderAnnee->SetValue(annee);
    wxScrollEvent ev(wxEVT_SCROLL_CHANGED, f.m_sliderAnnee->GetId(), annee, wxHORIZONTAL);
    ev.SetEventObject(f.m_sliderAnnee);
    f.m_sliderAnnee->ProcessWindowEvent(ev);
}

void Tic(FenetreEssai& f)
{
    wxTimerEvent ev(f.m_timer);
    f.m_timer.SafelyProcessEvent(ev);
}

std::string Utf8(const wxString& s)
{
    return s.ToStdString(wxConvUTF8);
}

// Ce que montre la fenêtre, en UTF-8.
struct CEcran {
    std::string numEvent, date, lieu, evenement;
    int jour, mois, annee;
    std::string population;
    bool operator==(const CEcran&) const = default;
};

std::ostream& operator<<(std::ostream& os, const CEcran& e)
{
    return os << "{" << e.numEvent << ", " << e.date << ", " << e.lieu << ", " << e.evenement << ", " << e.jour << "/"
              << e.mois << "/" << e.annee << ", pop " << e.population << "}";
}

CEcran Ecran(FenetreEssai& f)
{
    return {Utf8(f.m_textNumEvent->GetValue()),
            Utf8(f.m_textDate->GetValue()),
            Utf8(f.m_textLieu->GetValue()),
            Utf8(f.m_textEvenement->GetValue()),
            f.m_sliderJour->GetValue(),
            f.m_sliderMois->GetValue(),
            f.m_sliderAnnee->GetValue(),
            Population(f)};
}

// Le 1er janvier 2026 à midi : toutes les dates de la généalogie sont passées.
const Instant MAINTENANT = InstantDe(2026, 1, 1) + 12 * 3600 * Instant{1000};

class Fenetre : public ::testing::Test {
protected:
    RetourEnregistre retour;
    HorlogeFixe horloge{MAINTENANT};
    fs::path dossier;
    wxString fichier;
    FenetreEssai* f = nullptr;

    void SetUp() override
    {
        // La généalogie est copiée dans un dossier neuf : le chargement y écrit ses rapports.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dossier = fs::temp_directory_path() / ("kavrel-fenetre-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(dossier);
        fs::create_directories(dossier);
        fs::copy_file(fs::path(KAVREL_FIXTURES) / "fenetre" / "famille_quimper.ged", dossier / "famille_quimper.ged");
        fichier = wxString((dossier / "famille_quimper.ged").string());
        f = new FenetreEssai(KAVREL_DONNEES, retour, horloge);
        f->Show();
        Traiter();
    }

    void TearDown() override
    {
        f->Destroy();
        Traiter();
        fs::remove_all(dossier);
    }

    void Charger()
    {
        f->fichierChoisi = fichier;
        Menu(*f, "File", "Load");
    }
};

// Les événements de famille_quimper.ged dans l'ordre du temps, et la population
// que la carte compte à leur date (deux par union dessinée, un par enfant
// vivant non marié, un par individu isolé) :
//   0  12/03/1820  naissance de Jean, isolé                              1
//   1  03/07/1825  naissance d'Hélène, isolée                            2
//   2  15/05/1845  union de Jean et Hélène                               2
//   3  02/04/1847  naissance de Yann, enfant de l'union                  3
//   4  30/11/1850  naissance d'Anne                                      4
const char* const QUIMPER = "Quimper,29232,Finistère,Bretagne,France";
const char* const BREST = "Brest,29019,Finistère,Bretagne,France";
// Les prénoms gardent l'espace qui précède la barre oblique du nom GEDCOM.
const CEcran NAISSANCE_JEAN{"0", "12/03/1820", QUIMPER, "Naissance de Jean LE BIHAN", 12, 3, 1820, "1"};
const CEcran NAISSANCE_HELENE{"1", "03/07/1825", BREST, "Naissance d'Hélène GUÉGUEN", 3, 7, 1825, "2"};
const CEcran UNION{"2", "15/05/1845", QUIMPER, "Union de Jean LE BIHAN et Hélène GUÉGUEN", 15, 5, 1845, "2"};
const CEcran NAISSANCE_YANN{"3", "02/04/1847", QUIMPER, "Naissance de Yann LE BIHAN", 2, 4, 1847, "3"};
const CEcran NAISSANCE_ANNE{"4", "30/11/1850", QUIMPER, "Naissance d'Anne LE BIHAN", 30, 11, 1850, "4"};

TEST_F(Fenetre, AvantToutChargement)
{
    EXPECT_EQ(Utf8(f->GetTitle()), "Kavrel");
    EXPECT_EQ(Utf8(f->m_textNumEvent->GetValue()), "NumEvent");
    EXPECT_EQ(Population(*f), "0");
    EXPECT_EQ(f->m_sliderAnnee->GetValue(), 1500);
    // Tout le répertoire géographique a été lu : aucun message.
    EXPECT_TRUE(retour.m_messages.empty()) << retour.m_messages.front().texte;
}

TEST_F(Fenetre, ChargementBoutonsEtReglettes)
{
    Charger();
    EXPECT_EQ(Utf8(f->GetTitle()), Utf8(fichier));
    EXPECT_EQ(f->m_sliderAnnee->GetMin(), 1820);
    EXPECT_EQ(f->m_sliderAnnee->GetMax(), 1920);  // décès d'Anne, le dernier événement passé
    EXPECT_EQ(f->m_evenementCourant, 1);
    EXPECT_EQ(Ecran(*f), NAISSANCE_JEAN);

    struct Etape {
        const char* geste;
        std::function<void()> faire;
        CEcran ecran;
        int position;
    };
    const Etape etapes[] = {
        {"+", [&] { Bouton(f->m_buttonPlus); }, UNION, 2},
        {"-", [&] { Bouton(f->m_buttonMoins); }, NAISSANCE_HELENE, 1},
        {"-", [&] { Bouton(f->m_buttonMoins); }, NAISSANCE_JEAN, 0},
        {"- en 0", [&] { Bouton(f->m_buttonMoins); }, NAISSANCE_JEAN, 0},
        // 31 février 1848 : le 29 (année bissextile) ; dernier événement avant : Yann.
        {"31/2/1848", [&] { Reglettes(*f, 31, 2, 1848); }, NAISSANCE_YANN, 3},
        {"+", [&] { Bouton(f->m_buttonPlus); }, NAISSANCE_ANNE, 4},
        // Après le dernier événement : retour au premier.
        {"31/12/1920", [&] { Reglettes(*f, 31, 12, 1920); }, NAISSANCE_JEAN, 0},
    };
    for (const Etape& e : etapes) {
        SCOPED_TRACE(e.geste);
        e.faire();
        EXPECT_EQ(Ecran(*f), e.ecran);
        EXPECT_EQ(f->m_evenementCourant, e.position);
    }
    EXPECT_EQ(f->m_dateCourante, InstantDe(1820, 3, 12));
}

TEST_F(Fenetre, RenoncerLaisseLaGenealogieChargee)
{
    Charger();
    Bouton(f->m_buttonPlus);
    Bouton(f->m_buttonPlay);
    ASSERT_TRUE(f->m_timer.IsRunning());
    const int nbEvenements = f->m_NbEvenements;
    ASSERT_GT(nbEvenements, 0);

    f->fichierChoisi.clear();
    Menu(*f, "File", "Load");
    // La commande arrête la lecture, mais ne touche ni aux tables ni à l'écran.
    EXPECT_FALSE(f->m_timer.IsRunning());
    EXPECT_EQ(Utf8(f->GetTitle()), Utf8(fichier));
    EXPECT_EQ(f->m_NbEvenements, nbEvenements);
    EXPECT_EQ(f->m_evenementCourant, 2);
    EXPECT_EQ(Ecran(*f), UNION);
}

TEST_F(Fenetre, RienNeJoueNiNeSeDessinePendantLeChargement)
{
    // Une date de lecture où, tables remplies, la famille entière serait sur la carte.
    f->m_dateCourante = InstantDe(1860, 1, 1);
    std::vector<std::string> populations;
    retour.pendantMessage = [&] {
        Bouton(f->m_buttonPlay);
        EXPECT_FALSE(f->m_timer.IsRunning());
        populations.push_back(Population(*f));
    };
    Charger();
    retour.pendantMessage = nullptr;
    // Chaque résumé de chargement a vu une carte sans aucun enregistrement.
    ASSERT_FALSE(populations.empty());
    for (const std::string& p : populations) EXPECT_EQ(p, "0");
    EXPECT_EQ(Population(*f), "1");
}

TEST_F(Fenetre, LectureUnEvenementParTic)
{
    // Avant tout chargement, le premier tic arrête le minuteur.
    Bouton(f->m_buttonPlay);
    ASSERT_TRUE(f->m_timer.IsRunning());
    Tic(*f);
    EXPECT_FALSE(f->m_timer.IsRunning());

    Charger();
    // Deux « Play » : une seule liaison, la lecture n'accélère pas. Le
    // minuteur est ensuite arrêté sans toucher aux liaisons : seuls les tics
    // du test arrivent.
    Bouton(f->m_buttonPlay);
    Bouton(f->m_buttonPlay);
    ASSERT_TRUE(f->m_timer.IsRunning());
    f->m_timer.Stop();
    Tic(*f);
    EXPECT_EQ(f->m_evenementCourant, 2);
    EXPECT_EQ(Ecran(*f), UNION);
    Tic(*f);
    EXPECT_EQ(f->m_evenementCourant, 3);

    // « Pause » retire la liaison : un tic ne fait plus rien.
    Bouton(f->m_buttonPause);
    EXPECT_FALSE(f->m_timer.IsRunning());
    Tic(*f);
    EXPECT_EQ(f->m_evenementCourant, 3);
    EXPECT_EQ(Ecran(*f), NAISSANCE_YANN);
}

TEST(FenetreQuitter, ExitFermeLaFenetrePendantLaLecture)
{
    RetourEnregistre retour;
    HorlogeFixe horloge{MAINTENANT};
    auto* f = new FenetreEssai(KAVREL_DONNEES, retour, horloge);
    f->Show();
    Traiter();
    Bouton(f->m_buttonPlay);
    ASSERT_TRUE(f->m_timer.IsRunning());
    Menu(*f, "File", "Exit");
    // Aucune confirmation : la fenêtre est promise à la destruction.
    EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(f));
    Traiter();
}

TEST(FenetreSansDonnees, SOuvreEtNommeLesFichiersAbsents)
{
    RetourEnregistre retour;
    HorlogeFixe horloge{MAINTENANT};
    const fs::path vide = fs::temp_directory_path() / ("kavrel-sans-donnees-" + std::to_string(::getpid()));
    fs::create_directories(vide);
    auto* f = new FenetreEssai(vide.string(), retour, horloge);
    f->Show();
    // Le message vient après l'ouverture de la fenêtre.
    EXPECT_TRUE(retour.m_messages.empty());
    Traiter();
    EXPECT_TRUE(f->IsShown());
    ASSERT_EQ(retour.m_messages.size(), 1u);
    const std::string message = Utf8(DepuisCp1252(retour.m_messages[0].titre + " | " + retour.m_messages[0].texte));
    for (const char* nom : {"CommunesParInsee.csv", "CommunesParAlpha.csv", "Departements.csv", "cross.png"})
        EXPECT_NE(message.find(nom), std::string::npos) << nom << " absent de : " << message;
    EXPECT_EQ(Population(*f), "0");
    f->Destroy();
    Traiter();
    fs::remove_all(vide);
}

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    wxApp::SetInstance(new wxApp());
    if (!wxEntryStart(argc, argv)) return 1;
    wxInitAllImageHandlers();
    int resultat = 0;
    {
        wxEventLoop boucle;
        wxEventLoopActivator activation(&boucle);
        resultat = RUN_ALL_TESTS();
    }
    wxEntryCleanup();
    return resultat;
}
