// La vraie fenêtre sous un serveur X virtuel : chargement d'une petite
// généalogie, boutons, réglettes, lecture, renoncement et données absentes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/cmdline.h>
#include <wx/config.h>
#include <wx/evtloop.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "app/logic/CadrageVue.h"
#include "app/logic/CarteLisible.h"
#include "app/logic/ImageEntreVues.h"
#include "app/logic/VitesseLecture.h"
#include "app/wx/DialogueRecherche.h"
#include "app/wx/LigneDeCommande.h"
#include "app/wx/OrvanelMainFrame.h"
#include "app/wx/TextesFenetre.h"
#include "app/wx/Traduction.h"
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
    int personneChoisie = -1;  // la réponse du dialogue de recherche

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
    using OrvanelMainFrame::m_staticEvenementNo;
    using OrvanelMainFrame::m_checkIndividusIsoles;
    using OrvanelMainFrame::m_checkNomDepartements;
    using OrvanelMainFrame::m_historique;
    using OrvanelMainFrame::m_idVitesses;
    using OrvanelMainFrame::m_idLecturePause;
    using OrvanelMainFrame::m_liensAccueil;
    using OrvanelMainFrame::m_menuRecents;
    using OrvanelMainFrame::m_vueTampon;
    using OrvanelMainFrame::m_glissementParImage;
    using OrvanelMainFrame::m_minuteurGlisser;
    using OrvanelMainFrame::m_tamponGeste;
    using OrvanelMainFrame::FinirGlissementParImage;

    // La liste d'une commune : ce qu'elle montrait, et la ligne choisie.
    int appelsListe = 0;
    wxString titreListe;
    std::vector<CLigneLisible> lignesListe;
    int ligneChoisie = -1;

protected:
    wxString ChoisirFichier() override { return fichierChoisi; }
    int ChoisirPersonne() override { return personneChoisie; }
    int ChoisirDansLaCommune(const wxString& titre, const std::vector<CLigneLisible>& lignes) override
    {
        ++appelsListe;
        titreListe = titre;
        lignesListe = lignes;
        return ligneChoisie >= 0 && ligneChoisie < static_cast<int>(lignes.size()) ? lignes[ligneChoisie].individu
                                                                                      : -1;
    }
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
    const int id = f.GetMenuBar()->FindMenuItem(wxString::FromUTF8(menu), wxString::FromUTF8(article));
    ASSERT_NE(id, wxNOT_FOUND) << menu << " / " << article;
    wxCommandEvent ev(wxEVT_MENU, id);
    ev.SetEventObject(&f);
    // Un article à cocher change d'état sous le clic : l'événement porte le nouveau.
    const wxMenuItem* item = f.GetMenuBar()->FindItem(id);
    if (item != nullptr && item->IsCheckable()) ev.SetInt(item->IsChecked() ? 0 : 1);
    f.ProcessWindowEvent(ev);
}

void Bouton(wxButton* bouton)
{
    wxCommandEvent ev(wxEVT_BUTTON, bouton->GetId());
    ev.SetEventObject(bouton);
    bouton->ProcessWindowEvent(ev);
}

// Une touche pressée dans la fenêtre (sur la cible, ou la fenêtre elle-même).
void Touche(FenetreEssai& f, int code, wxWindow* cible = nullptr);

// Un clic sur un bouton à bascule : il change d'état, puis l'annonce.
void Bouton(wxToggleButton* bouton)
{
    bouton->SetValue(!bouton->GetValue());
    wxCommandEvent ev(wxEVT_TOGGLEBUTTON, bouton->GetId());
    ev.SetEventObject(bouton);
    ev.SetInt(bouton->GetValue() ? 1 : 0);
    bouton->ProcessWindowEvent(ev);
}

// L'utilisateur place les trois réglettes puis relâche celle des années.
// Un cran de molette vers l'avant, le pointeur en (x, y) sur le panneau.
void CranDeMolette(FenetreEssai& f, int x, int y)
{
    wxMouseEvent molette(wxEVT_MOUSEWHEEL);
    molette.SetPosition(wxPoint(x, y));
    molette.m_wheelRotation = 120;
    molette.m_wheelDelta = 120;
    molette.SetEventObject(f.m_panelCarte);
    f.m_panelCarte->ProcessWindowEvent(molette);
}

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
        // Chaque test part d'une configuration vide (réglages par défaut).
        wxConfigBase::Get()->DeleteAll();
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
//   5  05/01/1880  décès de Jean (Hélène reste seule, Yann et Anne enfants)  4
//   8  01/12/1920  décès d'Anne à Douarnenez, la dernière                    1
const CEcran DECES_JEAN{"5", "05/01/1880", QUIMPER, "Décès de Jean LE BIHAN", 5, 1, 1880, "4"};
const CEcran DECES_ANNE{"8", "01/12/1920", "Douarnenez,29046,Finistère,Bretagne,France", "Décès d'Anne LE BIHAN",
                        1, 12, 1920, "1"};

// Un geste de l'utilisateur, l'écran et la position de lecture qu'il donne.
struct Etape {
    const char* geste;
    std::function<void()> faire;
    CEcran ecran;
    int position;
};

// Fait chaque geste dans l'ordre et vérifie l'écran qui suit.
void Parcourir(FenetreEssai& f, const std::vector<Etape>& etapes)
{
    for (const Etape& e : etapes) {
        SCOPED_TRACE(e.geste);
        e.faire();
        EXPECT_EQ(Ecran(f), e.ecran);
        EXPECT_EQ(f.m_evenementCourant, e.position);
    }
}

TEST_F(Fenetre, AvantToutChargement)
{
    EXPECT_EQ(Utf8(f->GetTitle()), "Kavrel");
    // Aucun texte d'exemple : des champs vides, et les commandes de lecture
    // grisées jusqu'au premier fichier.
    for (wxTextCtrl* champ : {f->m_textNumEvent, f->m_textLieu, f->m_textDate, f->m_textEvenement})
        EXPECT_EQ(Utf8(champ->GetValue()), "");
    for (wxWindow* commande : std::initializer_list<wxWindow*>{f->m_buttonPlay, f->m_buttonMoins, f->m_buttonPlus,
                                                                f->m_sliderJour, f->m_sliderMois, f->m_sliderAnnee})
        EXPECT_FALSE(commande->IsEnabled()) << Utf8(commande->GetLabel());
    EXPECT_FALSE(f->GetMenuBar()->IsEnabled(f->m_idLecturePause));
    EXPECT_EQ(Population(*f), "0");
    EXPECT_EQ(f->m_sliderAnnee->GetValue(), 1500);
    // Tout le répertoire géographique a été lu : aucun message.
    EXPECT_TRUE(retour.m_messages.empty()) << retour.m_messages.front().texte;
}

TEST_F(Fenetre, ChargementBoutonsEtReglettes)
{
    Charger();
    // Le nom du fichier, sans son chemin, puis « — Kavrel ».
    EXPECT_EQ(Utf8(f->GetTitle()), "famille_quimper.ged — Kavrel");
    EXPECT_EQ(f->m_sliderAnnee->GetMin(), 1820);
    EXPECT_EQ(f->m_sliderAnnee->GetMax(), 1920);  // décès d'Anne, le dernier événement passé
    EXPECT_EQ(f->m_evenementCourant, 1);
    EXPECT_EQ(Ecran(*f), NAISSANCE_JEAN);

    Parcourir(*f, {
        {"+", [&] { Bouton(f->m_buttonPlus); }, UNION, 2},
        {"-", [&] { Bouton(f->m_buttonMoins); }, NAISSANCE_HELENE, 1},
        {"-", [&] { Bouton(f->m_buttonMoins); }, NAISSANCE_JEAN, 0},
        {"- en 0", [&] { Bouton(f->m_buttonMoins); }, NAISSANCE_JEAN, 0},
        // 31 février 1848 : le 29 (année bissextile) ; en avançant, l'événement
        // suivant : Anne, en 1850.
        {"31/2/1848", [&] { Reglettes(*f, 31, 2, 1848); }, NAISSANCE_ANNE, 4},
        {"+", [&] { Bouton(f->m_buttonPlus); }, DECES_JEAN, 5},
        // En reculant, le dernier événement à cette date ou avant.
        {"1/1/1830", [&] { Reglettes(*f, 1, 1, 1830); }, NAISSANCE_HELENE, 1},
        // Au-delà du dernier événement : lui, jamais un retour au premier.
        {"31/12/1920", [&] { Reglettes(*f, 31, 12, 1920); }, DECES_ANNE, 8},
    });
    EXPECT_EQ(f->m_dateCourante, InstantDe(1920, 12, 1));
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
    EXPECT_EQ(Utf8(f->GetTitle()), "famille_quimper.ged — Kavrel");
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
    // Lecture et Pause sont un seul bouton, enfoncé pendant le film, qui dit
    // ce qu'il fera : un second clic arrête le film, un troisième le relance
    // avec une seule liaison ; P fait de même, et le bouton suit. Le minuteur
    // est ensuite arrêté sans toucher aux liaisons : seuls les tics du test
    // arrivent.
    struct CEtatBouton {
        bool joue;
        const char* texte;
    };
    const auto verifierBouton = [&](CEtatBouton attendu) {
        EXPECT_EQ(f->m_timer.IsRunning(), attendu.joue);
        EXPECT_EQ(f->m_buttonPlay->GetValue(), attendu.joue);
        EXPECT_EQ(Utf8(f->m_buttonPlay->GetLabel()), attendu.texte);
        EXPECT_TRUE(f->m_buttonPlay->GetBitmap().IsOk());
        EXPECT_FALSE(f->m_buttonPlay->GetToolTipText().empty());
    };
    verifierBouton({false, "Play"});
    const wxString bulleArret = f->m_buttonPlay->GetToolTipText();
    Bouton(f->m_buttonPlay);
    verifierBouton({true, "Pause"});
    EXPECT_NE(f->m_buttonPlay->GetToolTipText(), bulleArret);
    Touche(*f, 'P');
    verifierBouton({false, "Play"});
    Touche(*f, 'P');
    verifierBouton({true, "Pause"});
    Bouton(f->m_buttonPlay);
    verifierBouton({false, "Play"});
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


// Le texte d'un article de menu (sans lettre d'accès ni raccourci), ou « ? ».
std::string ArticleMenu(FenetreEssai& f, int id)
{
    const wxMenuItem* article = f.GetMenuBar()->FindItem(id);
    return article != nullptr ? Utf8(article->GetItemLabelText()) : "?";
}

std::vector<std::string> TitresMenus(FenetreEssai& f)
{
    std::vector<std::string> titres;
    for (size_t k = 0; k < f.GetMenuBar()->GetMenuCount(); ++k)
        titres.push_back(Utf8(f.GetMenuBar()->GetMenuLabelText(k)));
    return titres;
}

struct CasLangue {
    const char* nom;
    const char* lang;
    std::vector<std::string> menus;
    const char* charger;
    const char* quitter;
    const char* aPropos;
    const char* lecture;
    const char* evenementNo;
    const char* isoles;
    const char* departements;
    const char* unionInconnue;  // le début de sa ligne dans DatesIncoherentes.txt
};

class Catalogue : public ::testing::TestWithParam<CasLangue> {
protected:
    void TearDown() override
    {
        ::setenv("LANG", "C", 1);
        ::setenv("LC_ALL", "C", 1);
        InstallerTraductions({wxString::FromUTF8(KAVREL_CATALOGUES)});
    }
};

TEST_P(Catalogue, TextesDeLaFenetreSelonLaLangue)
{
    const CasLangue& c = GetParam();
    ::setenv("LANGUAGE", "", 1);
    ::setenv("LC_ALL", "", 1);
    ::setenv("LC_MESSAGES", "", 1);
    ::setenv("LANG", c.lang, 1);
    InstallerTraductions({wxString::FromUTF8(KAVREL_CATALOGUES)});
    RetourEnregistre retour;
    HorlogeFixe horloge{MAINTENANT};
    auto* f = new FenetreEssai(KAVREL_DONNEES, retour, horloge);
    EXPECT_EQ(TitresMenus(*f), c.menus);
    // En français, chaque menu a sa lettre d'accès (Alt+F, Alt+L, Alt+A, Alt+I).
    if (std::string(c.lang).rfind("fr", 0) == 0)
        for (size_t k = 0; k < f->GetMenuBar()->GetMenuCount(); ++k)
            EXPECT_NE(f->GetMenuBar()->GetMenuLabel(k).Find('&'), wxNOT_FOUND) << k;
    wxMenu* fichier = f->GetMenuBar()->GetMenu(0);
    EXPECT_EQ(Utf8(fichier->FindItemByPosition(0)->GetItemLabelText()), c.charger);
    // « Quitter » reste le dernier article du menu Fichier.
    EXPECT_EQ(Utf8(fichier->FindItemByPosition(fichier->GetMenuItemCount() - 1)->GetItemLabelText()), c.quitter);
    wxMenu* aide = f->GetMenuBar()->GetMenu(f->GetMenuBar()->GetMenuCount() - 1);
    EXPECT_EQ(Utf8(aide->FindItemByPosition(0)->GetItemLabelText()), c.aPropos);
    EXPECT_EQ(Utf8(f->m_buttonPlay->GetLabel()), c.lecture);
    EXPECT_EQ(Utf8(f->m_staticEvenementNo->GetLabel()), c.evenementNo);
    EXPECT_EQ(Utf8(f->m_checkIndividusIsoles->GetLabel()), c.isoles);
    EXPECT_EQ(Utf8(f->m_checkNomDepartements->GetLabel()), c.departements);
    // Le rapport des dates incohérentes : « de » élidé pour le lecteur français seulement.
    const fs::path dossier = fs::temp_directory_path() / ("kavrel-catalogue-" + std::to_string(::getpid()));
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    fs::copy_file(fs::path(KAVREL_FIXTURES) / "fenetre" / "union_sans_epoux_quimper.ged", dossier / "union.ged");
    ASSERT_TRUE(f->OuvrirFichier(wxString((dossier / "union.ged").string())));
    std::ifstream rapport(dossier / "DatesIncoherentes.txt", std::ios::binary);
    std::string ligne;
    std::getline(rapport, ligne);
    EXPECT_EQ(ligne.substr(0, std::string(c.unionInconnue).size()), c.unionInconnue);
    fs::remove_all(dossier);
    f->Destroy();
    Traiter();
}

// Sous une langue autre que le français, les textes d'origine de la fenêtre ;
// les menus ajoutés sont en français dans toutes les langues.
INSTANTIATE_TEST_SUITE_P(
    Langues, Catalogue,
    ::testing::Values(CasLangue{"francais", "fr_FR.UTF-8",
                                {"Fichier", "Lecture", "Affichage", "Aide"},
                                "Ouvrir…", "Quitter", "À propos de Kavrel", "Lecture", "Événement n°",
                                "Individus isolés", "Noms des départements", "UNION d'Inconnu et Inconnue à Quimper le "},
                      CasLangue{"francais_belge_sans_codage", "fr_BE",
                                {"Fichier", "Lecture", "Affichage", "Aide"},
                                "Ouvrir…", "Quitter", "À propos de Kavrel", "Lecture", "Événement n°",
                                "Individus isolés", "Noms des départements", "UNION d'Inconnu et Inconnue à Quimper le "},
                      CasLangue{"c", "C", {"File", "Lecture", "Affichage", "Help"}, "Load", "Exit", "About", "Play",
                                "Evenement No", "Individus isoles", "Nom des departements",
                                "UNION de Inconnu et Inconnue à Quimper le "},
                      CasLangue{"anglais", "en_GB.UTF-8", {"File", "Lecture", "Affichage", "Help"}, "Load", "Exit",
                                "About", "Play", "Evenement No", "Individus isoles", "Nom des departements",
                                "UNION de Inconnu et Inconnue à Quimper le "}),
    [](const ::testing::TestParamInfo<CasLangue>& i) { return std::string(i.param.nom); });

TEST(LigneDeCommande, LeFichierDonneEnCheminAbsolu)
{
    struct Cas {
        std::vector<const char*> arguments;
        wxString attendu;
    };
    const wxString ici = wxGetCwd();
    const Cas cas[] = {
        {{"kavrel"}, wxString()},
        {{"kavrel", "/home/marie/arbre.ged"}, wxT("/home/marie/arbre.ged")},
        {{"kavrel", "arbre.ged"}, wxFileName(ici, wxT("arbre.ged")).GetFullPath()},
    };
    for (const Cas& c : cas) {
        wxCmdLineParser analyseur(static_cast<int>(c.arguments.size()), const_cast<char**>(c.arguments.data()));
        DecrireLigneDeCommande(analyseur);
        ASSERT_EQ(analyseur.Parse(false), 0);
        EXPECT_EQ(FichierDemande(analyseur), c.attendu);
    }
    // Deux fichiers : refusé.
    const char* deux[] = {"kavrel", "a.ged", "b.ged"};
    wxCmdLineParser analyseur(3, const_cast<char**>(deux));
    DecrireLigneDeCommande(analyseur);
    EXPECT_NE(analyseur.Parse(false), 0);
}

TEST_F(Fenetre, OuvrirUnFichierLeGardeDansLesRecentsEtSonDossier)
{
    ASSERT_TRUE(f->OuvrirFichier(fichier));
    EXPECT_EQ(Utf8(f->GetTitle()), "famille_quimper.ged — Kavrel");
    EXPECT_EQ(Ecran(*f), NAISSANCE_JEAN);
    ASSERT_EQ(f->m_historique.GetCount(), 1u);
    EXPECT_EQ(f->m_historique.GetHistoryFile(0), fichier);
    EXPECT_EQ(wxConfigBase::Get()->Read(wxT("/Fichiers/DernierDossier"), wxEmptyString), wxString(dossier.string()));

    // Une autre fenêtre (un autre lancement) retrouve la liste ; son premier
    // article rouvre le fichier.
    RetourEnregistre retour2;
    auto* g = new FenetreEssai(KAVREL_DONNEES, retour2, horloge);
    ASSERT_EQ(g->m_historique.GetCount(), 1u);
    wxCommandEvent ev(wxEVT_MENU, wxID_FILE1);
    ev.SetEventObject(g);
    g->ProcessWindowEvent(ev);
    EXPECT_EQ(Utf8(g->GetTitle()), "famille_quimper.ged — Kavrel");
    EXPECT_GT(g->m_NbEvenements, 0);

    // Effacé depuis : un message, et il quitte la liste.
    fs::remove(dossier / "famille_quimper.ged");
    g->ProcessWindowEvent(ev);
    EXPECT_EQ(g->m_historique.GetCount(), 0u);
    ASSERT_FALSE(retour2.m_messages.empty());
    EXPECT_NE(retour2.m_messages.back().texte.find("n'existe plus"), std::string::npos);
    g->Destroy();
    Traiter();
}

TEST_F(Fenetre, RaccourcisDesMenus)
{
    struct Cas {
        const char* menu;
        const char* article;
        int touche;
    };
    for (const Cas c : {Cas{"File", "Load", 'O'}, Cas{"File", "Exit", 'Q'},
                        Cas{"Lecture", "Rechercher une personne…", 'F'}, Cas{"Affichage", "Toute la France", '0'}}) {
        SCOPED_TRACE(c.article);
        const int id = f->GetMenuBar()->FindMenuItem(wxString::FromUTF8(c.menu), wxString::FromUTF8(c.article));
        ASSERT_NE(id, wxNOT_FOUND);
        std::unique_ptr<wxAcceleratorEntry> raccourci(f->GetMenuBar()->FindItem(id)->GetAccel());
        ASSERT_NE(raccourci, nullptr);
        EXPECT_EQ(raccourci->GetFlags(), wxACCEL_CTRL);
        EXPECT_EQ(raccourci->GetKeyCode(), c.touche);
    }
}

// Une touche pressée dans la fenêtre, telle que wx la présente d'abord au cadre.
void Touche(FenetreEssai& f, int code, wxWindow* cible)
{
    wxKeyEvent ev(wxEVT_CHAR_HOOK);
    ev.m_keyCode = code;
    ev.SetEventObject(cible != nullptr ? cible : &f);
    f.ProcessWindowEvent(ev);
}

void ToucheCarte(FenetreEssai& f, int code)
{
    wxKeyEvent ev(wxEVT_KEY_DOWN);
    ev.m_keyCode = code;
    ev.SetEventObject(f.m_panelCarte);
    f.m_panelCarte->ProcessWindowEvent(ev);
}

// Un fichier dont les lieux ne disent aucune commune : refusé après que les
// tables ont été remplacées, il ramène la fenêtre à l'accueil.
TEST_F(Fenetre, UnChargementRateRevientALAccueil)
{
    Charger();
    ASSERT_TRUE(f->m_buttonPlay->IsEnabled());
    fs::copy_file(fs::path(KAVREL_FIXTURES) / "cli" / "sans-lieux.ged", dossier / "sans-lieux.ged");
    EXPECT_FALSE(f->OuvrirFichier(wxString((dossier / "sans-lieux.ged").string())));
    EXPECT_EQ(Utf8(f->GetTitle()), "Kavrel");
    for (wxTextCtrl* champ : {f->m_textNumEvent, f->m_textLieu, f->m_textDate, f->m_textEvenement})
        EXPECT_EQ(Utf8(champ->GetValue()), "");
    EXPECT_FALSE(f->m_buttonPlay->IsEnabled());
    EXPECT_FALSE(f->m_sliderAnnee->IsEnabled());
    // La carte ne dessine que les contours, et l'accueil propose le fichier récent.
    EXPECT_EQ(Population(*f), "0");
    ASSERT_EQ(f->m_liensAccueil.size(), 1u);
    EXPECT_EQ(f->m_liensAccueil[0].second, fichier);
    // Les touches de lecture ne font rien.
    Touche(*f, WXK_RIGHT);
    EXPECT_EQ(Utf8(f->m_textEvenement->GetValue()), "");
}

TEST_F(Fenetre, ChampsEnLectureSeuleEtFlechesDepuisUnBouton)
{
    Charger();
    for (wxTextCtrl* champ : {f->m_textNumEvent, f->m_textNbIndividus, f->m_textLieu, f->m_textDate, f->m_textEvenement})
        EXPECT_FALSE(champ->IsEditable());
    // Après un clic sur « + », le bouton a le clavier : → avance encore d'un
    // événement au lieu de passer au bouton suivant.
    f->m_buttonPlus->SetFocus();
    Bouton(f->m_buttonPlus);
    Traiter();
    ASSERT_EQ(wxWindow::FindFocus(), f->m_buttonPlus);
    ASSERT_EQ(f->m_evenementCourant, 2);
    Touche(*f, WXK_RIGHT, f->m_buttonPlus);
    EXPECT_EQ(f->m_evenementCourant, 3);
    Touche(*f, WXK_LEFT, f->m_buttonPlus);
    EXPECT_EQ(f->m_evenementCourant, 2);
    EXPECT_EQ(wxWindow::FindFocus(), f->m_buttonPlus);
    // Un clic sur la carte lui donne le clavier.
    wxMouseEvent clic(wxEVT_LEFT_DOWN);
    clic.SetEventObject(f->m_panelCarte);
    f->m_panelCarte->ProcessWindowEvent(clic);
    wxMouseEvent relache(wxEVT_LEFT_UP);
    relache.SetEventObject(f->m_panelCarte);
    f->m_panelCarte->ProcessWindowEvent(relache);
    Traiter();
    EXPECT_EQ(wxWindow::FindFocus(), f->m_panelCarte);
    // Espace sur la carte sans commune survolée : lecture, puis pause.
    Touche(*f, WXK_SPACE, f->m_panelCarte);
    EXPECT_TRUE(f->m_timer.IsRunning());
    Touche(*f, WXK_SPACE, f->m_panelCarte);
    EXPECT_FALSE(f->m_timer.IsRunning());
}

TEST(FiltreGedcom, DeuxFiltresSansEntreeVide)
{
    const wxArrayString morceaux = wxSplit(FiltreGedcom(), '|', '\0');
    ASSERT_EQ(morceaux.size(), 4u);
    for (const wxString& m : morceaux) EXPECT_FALSE(m.empty());
    EXPECT_EQ(Utf8(morceaux[0]), "Fichiers GEDCOM (*.ged, *.GED)");
    EXPECT_EQ(Utf8(morceaux[1]), "*.ged;*.GED");
    EXPECT_EQ(Utf8(morceaux[2]), "Tous les fichiers");
    EXPECT_EQ(Utf8(morceaux[3]), "*");
}

TEST_F(Fenetre, FichiersRecentsMontresPareilApresUnRedemarrage)
{
    // Liste vide : une seule ligne grisée.
    ASSERT_EQ(f->m_menuRecents->GetMenuItemCount(), 1u);
    const wxMenuItem* aucun = f->m_menuRecents->FindItemByPosition(0);
    EXPECT_EQ(Utf8(aucun->GetItemLabelText()), "(aucun)");
    EXPECT_FALSE(aucun->IsEnabled());

    ASSERT_TRUE(f->OuvrirFichier(fichier));
    ASSERT_EQ(f->m_menuRecents->GetMenuItemCount(), 1u);
    const std::string libelle = Utf8(f->m_menuRecents->FindItemByPosition(0)->GetItemLabelText());
    EXPECT_EQ(libelle, "1 " + Utf8(CheminRecentAffiche(fichier)));
    // Le chemin entier (au plus raccourci), pas le seul nom du fichier.
    EXPECT_NE(libelle.find("/"), std::string::npos);

    RetourEnregistre retour2;
    auto* g = new FenetreEssai(KAVREL_DONNEES, retour2, horloge);
    ASSERT_EQ(g->m_menuRecents->GetMenuItemCount(), 1u);
    EXPECT_EQ(Utf8(g->m_menuRecents->FindItemByPosition(0)->GetItemLabelText()), libelle);
    g->Destroy();
    Traiter();
}

TEST_F(Fenetre, LesTouchesAtteignentLeursCommandes)
{
    Charger();
    f->m_panelCarte->SetFocus();
    Traiter();
    Parcourir(*f, {
        {"fleche droite", [&] { ToucheCarte(*f, WXK_RIGHT); }, UNION, 2},
        {"fleche gauche", [&] { ToucheCarte(*f, WXK_LEFT); }, NAISSANCE_HELENE, 1},
        {"debut", [&] { Touche(*f, WXK_HOME); }, NAISSANCE_JEAN, 0},
    });
    // Fin : le dernier événement passé et daté, le décès d'Anne en 1920.
    Touche(*f, WXK_END);
    EXPECT_EQ(f->m_sliderAnnee->GetValue(), 1920);
    EXPECT_EQ(Utf8(f->m_textEvenement->GetValue()), "Décès d'Anne LE BIHAN");

    // P lance puis arrête la lecture.
    Touche(*f, 'P');
    EXPECT_TRUE(f->m_timer.IsRunning());
    Touche(*f, 'P');
    EXPECT_FALSE(f->m_timer.IsRunning());
    // Dans un champ de texte, P reste une lettre.
    f->m_textLieu->SetFocus();
    Traiter();
    if (wxWindow::FindFocus() == f->m_textLieu) {
        Touche(*f, 'P', f->m_textLieu);
        EXPECT_FALSE(f->m_timer.IsRunning());
    }

    // Ctrl+0 : toute la France ajustée au panneau, la vue du démarrage.
    f->m_zoom = 3;
    f->m_decalageX = 200;
    Menu(*f, "Affichage", "Toute la France");
    const wxSize panneau = f->m_panelCarte->GetClientSize();
    EXPECT_EQ(VueDe(*f), VueFrance(*f, panneau.x, panneau.y));
    // Ctrl+1 : la famille de Quimper, plus près que toute la France.
    Menu(*f, "Affichage", "Cadrer sur la famille");
    EXPECT_EQ(VueDe(*f), VueFamille(*f, panneau.x, panneau.y));
    EXPECT_GT(f->m_zoom, VueFrance(*f, panneau.x, panneau.y).zoom);
}

// Part de la France (contours) dans le panneau pour la vue de la fenêtre :
// la plus grande des fractions de largeur et de hauteur, bornée à 1.
double PartDeLaFrance(FenetreEssai& f)
{
    const wxSize p = f.m_panelCarte->GetClientSize();
    const CBoiteCarte france = BoiteFrance(f);
    const double x0 = std::max(0.0, f.m_zoom * (france.xmin - f.m_decalageX));
    const double x1 = std::min<double>(p.x, f.m_zoom * (france.xmax - f.m_decalageX));
    const double y0 = std::max(0.0, f.m_zoom * (france.ymin - f.m_decalageY));
    const double y1 = std::min<double>(p.y, f.m_zoom * (france.ymax - f.m_decalageY));
    return std::max((x1 - x0) / p.x, (y1 - y0) / p.y);
}

// Un contrôle entier dans la zone cliente de la fenêtre.
bool Entier(FenetreEssai& f, wxWindow* controle)
{
    const wxRect r(f.ScreenToClient(controle->GetScreenPosition()), controle->GetSize());
    return wxRect(f.GetClientSize()).Contains(r);
}

// Un cran de molette : la vue change tout de suite et le panneau montre la
// dernière image agrandie, sans redessin ; quand la molette s'arrête, la carte
// est redessinée pour la nouvelle vue (jamais laissée sur l'image agrandie).
TEST_F(Fenetre, UnCranDeMoletteAgranditLImageEtRedessineALArret)
{
    f->fichierChoisi = fichier;
    Menu(*f, "File", "Load");
    Traiter();
    Population(*f);
    const CVueCarte avant = f->m_vueTampon;
    ASSERT_EQ(avant, VueDe(*f));
    CranDeMolette(*f, 200, 150);
    // Le point de la carte sous le pointeur y reste ; l'image attend l'arrêt.
    EXPECT_NEAR(f->m_zoom, 1.2 * avant.zoom, 1e-9);
    EXPECT_NEAR(200 / f->m_zoom + f->m_decalageX, 200 / avant.zoom + avant.decalageX, 1e-9);
    EXPECT_TRUE(f->m_glissementParImage);
    EXPECT_EQ(f->m_vueTampon, avant);
    for (int i = 0; i < 400 && f->m_glissementParImage; ++i) {
        wxYield();
        wxMilliSleep(5);
    }
    EXPECT_FALSE(f->m_glissementParImage);
    EXPECT_FALSE(Population(*f).empty());
    EXPECT_EQ(f->m_vueTampon, VueDe(*f));
}

// Le tampon où le cran de molette compose l'image est prêt avant le premier
// cran, à la taille du panneau, et suit un changement de taille.
TEST_F(Fenetre, LeTamponDuGesteEstPretAvantLePremierCran)
{
    f->fichierChoisi = fichier;
    Menu(*f, "File", "Load");
    Traiter();
    Population(*f);
    Traiter();
    ASSERT_TRUE(f->m_tamponGeste.IsOk());
    EXPECT_EQ(f->m_tamponGeste.GetSize(), f->m_panelCarte->GetClientSize());
    const wxSize avant = f->m_panelCarte->GetClientSize();
    f->SetSize(f->GetSize() - wxSize(40, 30));
    for (int i = 0; i < 200 && f->m_panelCarte->GetClientSize() == avant; ++i) {
        wxYield();
        wxMilliSleep(5);
    }
    ASSERT_NE(f->m_panelCarte->GetClientSize(), avant);
    f->m_panelCarte->Refresh();
    f->m_panelCarte->Update();
    Traiter();
    EXPECT_EQ(f->m_tamponGeste.GetSize(), f->m_panelCarte->GetClientSize());
    EXPECT_FALSE(f->m_glissementParImage);
}

// Pendant la molette, l'image montrée est la dernière carte complète agrandie
// autour du pointeur, pixel pour pixel (plus proche voisin) : chaque pixel
// vient du pixel de l'ancienne image qui montre le même point de la carte.
TEST_F(Fenetre, LImageDeLaMoletteEstLaDerniereCarteAgrandieAutourDuPointeur)
{
    f->fichierChoisi = fichier;
    Menu(*f, "File", "Load");
    Traiter();
    Population(*f);
    const wxImage avant = f->m_tamponCarte.ConvertToImage();
    // Le tampon du geste, préparé d'avance au repos, est oublié : sa
    // création dit que le cran a été peint.
    f->m_tamponGeste = wxBitmap();
    CranDeMolette(*f, 200, 150);
    // Le geste dure : pas de dessin complet avant la vérification.
    f->m_minuteurGlisser.Stop();
    f->m_panelCarte->Update();
    for (int i = 0; i < 400 && !f->m_tamponGeste.IsOk(); ++i) {
        wxYield();
        wxMilliSleep(5);
    }
    ASSERT_TRUE(f->m_tamponGeste.IsOk());
    ASSERT_TRUE(f->m_glissementParImage);
    const wxImage geste = f->m_tamponGeste.ConvertToImage();
    const CImageEntreVues t = ImageEntreVues(f->m_vueTampon, VueDe(*f));
    EXPECT_NEAR(t.echelle, 1.2, 1e-9);
    int compares = 0, differents = 0;
    std::map<unsigned long, int> couleurs;
    for (int y = 5; y < geste.GetHeight() - 5; y += 7) {
        for (int x = 5; x < geste.GetWidth() - 5; x += 7) {
            // Le centre du pixel porté dans l'ancienne image ; loin des bords
            // d'un pixel source, l'arrondi ne décide pas.
            const double sx = (x + 0.5 - t.dx) / t.echelle, sy = (y + 0.5 - t.dy) / t.echelle;
            const double fx = sx - std::floor(sx), fy = sy - std::floor(sy);
            if (fx < 0.1 || fx > 0.9 || fy < 0.1 || fy > 0.9) continue;
            const int ax = static_cast<int>(sx), ay = static_cast<int>(sy);
            if (ax < 0 || ay < 0 || ax >= avant.GetWidth() || ay >= avant.GetHeight()) continue;
            ++compares;
            couleurs[(avant.GetRed(ax, ay) << 16) | (avant.GetGreen(ax, ay) << 8) | avant.GetBlue(ax, ay)]++;
            if (geste.GetRed(x, y) != avant.GetRed(ax, ay) || geste.GetGreen(x, y) != avant.GetGreen(ax, ay) ||
                geste.GetBlue(x, y) != avant.GetBlue(ax, ay))
                ++differents;
        }
    }
    EXPECT_GT(compares, 1000);
    // La carte montre plusieurs couleurs (mer, terres, contours, étiquettes).
    EXPECT_GT(couleurs.size(), 5u);
    EXPECT_EQ(differents, 0) << "sur " << compares;
    // La dernière carte complète n'a pas été touchée par l'agrandissement.
    const wxImage apres = f->m_tamponCarte.ConvertToImage();
    EXPECT_EQ(std::memcmp(avant.GetData(), apres.GetData(), 3 * avant.GetWidth() * avant.GetHeight()), 0);
    f->FinirGlissementParImage();
}

// Un clic sur une commune, ou Entrée sur la commune survolée : sa liste à la
// date, et le saut à la personne choisie ; un double-clic replie sans liste.
TEST_F(Fenetre, CliquerUneCommuneMontreSaListeEtVaALaPersonne)
{
    f->fichierChoisi = fichier;
    Menu(*f, "File", "Load");
    Traiter();
    Reglettes(*f, 1, 1, 1900);
    Population(*f);
    ASSERT_FALSE(f->m_communesSurCarte.empty());
    // La commune la plus peuplée sous le pointeur.
    int commune = f->m_communesSurCarte.front();
    for (const int i : f->m_communesSurCarte)
        if (f->m_villes.m_Communes[i].m_CompteUnions > f->m_villes.m_Communes[commune].m_CompteUnions) commune = i;
    CCommune& c = f->m_villes.m_Communes[commune];
    const int x = static_cast<int>(f->m_zoom * (c.m_X - 60 - f->m_decalageX));
    const int y = static_cast<int>(f->m_zoom * (2700 - c.m_Y - f->m_decalageY));
    const auto souris = [&](wxEventType type) {
        wxMouseEvent ev(type);
        ev.SetPosition(wxPoint(x, y));
        ev.SetEventObject(f->m_panelCarte);
        f->m_panelCarte->ProcessWindowEvent(ev);
    };
    souris(wxEVT_MOTION);
    ASSERT_TRUE(c.m_Survol);

    // Entrée : la liste, titrée du nom de la commune et de la date.
    const JourCivil jour = JourDe(f->m_dateCourante);
    const std::string date = " au " + wxString::Format("%02d/%02d/%lld", jour.jour, jour.mois,
                                                       static_cast<long long>(jour.annee)).ToStdString();
    wxKeyEvent entree(wxEVT_KEY_UP);
    entree.m_keyCode = WXK_RETURN;
    entree.SetEventObject(f->m_panelCarte);
    f->ligneChoisie = 0;
    f->m_panelCarte->ProcessWindowEvent(entree);
    ASSERT_EQ(f->appelsListe, 1);
    EXPECT_TRUE(Utf8(f->titreListe).rfind(std::string(Utf8(DepuisCp1252(c.m_Nom))) + "[", 0) == 0) << Utf8(f->titreListe);
    EXPECT_NE(Utf8(f->titreListe).find(date), std::string::npos) << Utf8(f->titreListe);
    ASSERT_FALSE(f->lignesListe.empty());
    // La personne de la première ligne est montrée (son événement décrit).
    const CIndividu& choisie = f->m_individus[f->lignesListe[0].individu];
    EXPECT_NE(Utf8(f->m_textEvenement->GetValue()).find(Utf8(DepuisCp1252(choisie.m_Prenoms))), std::string::npos)
        << Utf8(f->m_textEvenement->GetValue());

    // Un clic sans glisser : la liste après le délai du double-clic.
    souris(wxEVT_MOTION);
    f->ligneChoisie = -1;
    souris(wxEVT_LEFT_DOWN);
    souris(wxEVT_LEFT_UP);
    for (int i = 0; i < 200 && f->appelsListe < 2; ++i) {
        wxYield();
        wxMilliSleep(5);
    }
    EXPECT_EQ(f->appelsListe, 2);
    // Un double-clic replie la commune, sans liste.
    souris(wxEVT_LEFT_DOWN);
    souris(wxEVT_LEFT_UP);
    souris(wxEVT_LEFT_DCLICK);
    for (int i = 0; i < 120; ++i) {
        wxYield();
        wxMilliSleep(5);
    }
    EXPECT_EQ(f->appelsListe, 2);
}

TEST_F(Fenetre, LaCarteRemplitLePanneauATouteTailleDeFenetre)
{
    struct CTaille {
        int largeur, hauteur;
    };
    f->Maximize(false);
    for (const CTaille t : {CTaille{1280, 800}, CTaille{800, 600}, CTaille{1600, 1150}}) {
        SCOPED_TRACE(std::to_string(t.largeur) + "x" + std::to_string(t.hauteur));
        f->SetSize(t.largeur, t.hauteur);
        f->Layout();
        Traiter();
        const wxSize panneau = f->m_panelCarte->GetClientSize();
        const wxSize client = f->GetClientSize();
        // Le panneau prend toute la place que laissent les contrôles.
        EXPECT_GE(panneau.x, client.x - 20);
        EXPECT_GT(panneau.y, 150);
        for (wxWindow* c : std::initializer_list<wxWindow*>{f->m_sliderAnnee, f->m_checkNomDepartements,
                                                            f->m_textEvenement, f->m_textNbIndividus,
                                                            f->m_panelCarte})
            EXPECT_TRUE(Entier(*f, c)) << c->GetName();
        // La vue suit le panneau : la France le remplit encore.
        EXPECT_GE(PartDeLaFrance(*f), 0.85);
        // Ctrl+0 l'ajuste ; un chargement cadre la famille.
        Menu(*f, "Affichage", "Toute la France");
        EXPECT_GE(PartDeLaFrance(*f), 0.85);
        f->fichierChoisi = fichier;
        Menu(*f, "File", "Load");
        Traiter();
        // (Les champs remplis peuvent changer la disposition, et le panneau
        // sa taille : la vue l'a suivi.) Toutes les communes de la famille
        // sont dans le panneau, plus grandes que dans toute la France.
        const wxSize apres = f->m_panelCarte->GetClientSize();
        const CBoiteCarte famille = BoiteFamille(*f);
        ASSERT_FALSE(famille.vide);
        const CVueCarte v = VueDe(*f);
        EXPECT_GE(v.PixelX(famille.xmin), 0);
        EXPECT_LE(v.PixelX(famille.xmax), apres.x);
        EXPECT_GE(v.PixelY(famille.ymin), 0);
        EXPECT_LE(v.PixelY(famille.ymax), apres.y);
        EXPECT_GT(v.zoom, VueFrance(*f, apres.x, apres.y).zoom);
        EXPECT_GE(PartDeLaFrance(*f), 0.85);
    }
    // Jamais plus petite que ce qu'il faut pour que rien ne soit coupé.
    f->SetSize(300, 200);
    Traiter();
    EXPECT_GE(f->GetSize().x, f->GetMinSize().x);
    for (wxWindow* c : std::initializer_list<wxWindow*>{f->m_sliderAnnee, f->m_checkNomDepartements})
        EXPECT_TRUE(Entier(*f, c)) << c->GetName();
}

TEST_F(Fenetre, RechercherUnePersonneMontreSaNaissance)
{
    // Sans généalogie : un message, pas de dialogue.
    f->personneChoisie = 0;
    Menu(*f, "Lecture", "Rechercher une personne…");
    ASSERT_EQ(retour.m_messages.size(), 1u);

    Charger();
    // Anne (la quatrième personne du fichier) : sa naissance, position 4.
    int anne = -1;
    for (int i = 0; i < f->m_NbIndividus; ++i)
        if (f->m_individus[i].m_Prenoms.rfind("Anne", 0) == 0) anne = i;
    ASSERT_GE(anne, 0);
    f->personneChoisie = anne;
    Menu(*f, "Lecture", "Rechercher une personne…");
    EXPECT_EQ(f->m_evenementCourant, 4);
    EXPECT_EQ(Ecran(*f), NAISSANCE_ANNE);
}

TEST_F(Fenetre, LeDialogueDeRechercheFiltreAChaqueLettre)
{
    Charger();
    DialogueRecherche dialogue(f, *f);
    // Centré sur la fenêtre dès la première fois.
    const wxPoint centre = dialogue.GetScreenRect().GetPosition() + dialogue.GetSize() / 2;
    const wxPoint centreFenetre = f->GetScreenRect().GetPosition() + f->GetSize() / 2;
    EXPECT_LE(std::abs(centre.x - centreFenetre.x), 2);
    EXPECT_LE(std::abs(centre.y - centreFenetre.y), 2);
    struct Cas {
        const char* requete;
        std::vector<std::string> lignes;  // dans l'ordre de la liste
        const char* compte;
    };
    const Cas cas[] = {
        {"anne", {"Anne LE BIHAN (1850–1920)"}, "1 personne"},
        // Classées par nom puis prénoms.
        {"le bihan",
         {"Anne LE BIHAN (1850–1920)", "Jean LE BIHAN (1820–1880)", "Yann LE BIHAN (1847–1910)"},
         "3 personnes"},
        {"GUEGUEN", {"Hélène GUÉGUEN (1825–1890)"}, "1 personne"},
        {"bihan yann", {"Yann LE BIHAN (1847–1910)"}, "1 personne"},
        // « an » commence le prénom d'Anne : elle d'abord, puis Jean et Yann qui le contiennent.
        {"an", {"Anne LE BIHAN (1850–1920)", "Jean LE BIHAN (1820–1880)", "Yann LE BIHAN (1847–1910)"},
         "3 personnes"},
        {"zzz", {}, "Aucune personne ne correspond"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.requete);
        dialogue.Taper(wxString::FromUTF8(c.requete));
        std::vector<std::string> lignes;
        for (unsigned k = 0; k < dialogue.Liste()->GetCount(); ++k) lignes.push_back(Utf8(dialogue.Liste()->GetString(k)));
        EXPECT_EQ(lignes, c.lignes);
        EXPECT_EQ(Utf8(dialogue.Compte()), c.compte);
        // La première ligne est choisie d'avance : Entrée suffit.
        if (!c.lignes.empty()) EXPECT_GE(dialogue.PersonneChoisie(), 0);
        else EXPECT_EQ(dialogue.PersonneChoisie(), -1);
    }
}

TEST_F(Fenetre, LaVitesseChangeLaPeriodeDuMinuteurEtResteChoisie)
{
    Charger();
    Bouton(f->m_buttonPlay);
    EXPECT_EQ(f->m_timer.GetInterval(), 1000);  // d'origine : un événement par seconde
    struct Cas {
        int indice;
        int periode;
    };
    for (const Cas c : {Cas{5, 125}, Cas{0, 4000}, Cas{3, 500}, Cas{4, 250}}) {
        wxCommandEvent ev(wxEVT_MENU, f->m_idVitesses[c.indice]);
        ev.SetEventObject(f);
        f->ProcessWindowEvent(ev);
        EXPECT_TRUE(f->m_timer.IsRunning());
        EXPECT_EQ(f->m_timer.GetInterval(), c.periode);
        EXPECT_TRUE(f->GetMenuBar()->IsChecked(f->m_idVitesses[c.indice]));
    }
    Bouton(f->m_buttonPause);
    Bouton(f->m_buttonPlay);
    EXPECT_EQ(f->m_timer.GetInterval(), 250);
    Bouton(f->m_buttonPause);

    // Les choix du menu « Affichage » reviennent au lancement suivant.
    Menu(*f, "Affichage", "Carte lisible");
    Menu(*f, "Affichage", "Légende");
    EXPECT_TRUE(f->CarteLisible());
    EXPECT_FALSE(f->Legende());
    RetourEnregistre retour2;
    auto* g = new FenetreEssai(KAVREL_DONNEES, retour2, horloge);
    EXPECT_EQ(g->IndiceVitesse(), 4);
    EXPECT_TRUE(g->CarteLisible());
    EXPECT_FALSE(g->Legende());
    g->Destroy();
    Traiter();
}

TEST_F(Fenetre, ReglagesParDefautEtValeursAbsurdesDeLaConfiguration)
{
    // Configuration vide : carte d'origine, légende, un événement par seconde.
    EXPECT_FALSE(f->CarteLisible());
    EXPECT_TRUE(f->Legende());
    EXPECT_EQ(f->IndiceVitesse(), INDICE_VITESSE_ORIGINE);
    wxConfigBase::Get()->Write(wxT("/Affichage/Vitesse"), -3.0);
    RetourEnregistre retour2;
    auto* g = new FenetreEssai(KAVREL_DONNEES, retour2, horloge);
    EXPECT_EQ(g->IndiceVitesse(), INDICE_VITESSE_ORIGINE);
    g->Destroy();
    Traiter();
}

TEST_F(Fenetre, CarteLisibleDessineeDansLaFenetre)
{
    f->m_dateCourante = InstantDe(1860, 1, 1);
    Charger();
    Reglettes(*f, 1, 1, 1860);
    const std::string ordinaire = Population(*f);
    Menu(*f, "Affichage", "Carte lisible");
    // Mêmes comptes sur la carte lisible.
    EXPECT_EQ(Population(*f), ordinaire);
}

// Une touche sur une réglette, frappée au clavier (serveur X) depuis l'union
// du 15/05/1845, dans une généalogie clairsemée (rien entre 1850 et 1880) :
// la lecture va à l'événement suivant ou précédent dans le sens de la touche,
// jamais bloquée sur l'événement de départ ni ramenée en arrière. Autrefois
// les valeurs posées par le programme relançaient le gestionnaire, et le film
// reculait jusqu'au premier événement.
struct CasTouche {
    const char* nom;
    int reglette;  // 0 jour, 1 mois, 2 année
    int touche;
    int valeurChoisie;
    int position;
};

void PrintTo(const CasTouche& c, std::ostream* os) { *os << c.nom; }

class ToucheReglette : public Fenetre, public ::testing::WithParamInterface<CasTouche> {};

TEST_P(ToucheReglette, VaALEvenementSuivantOuPrecedentDansSonSens)
{
    const CasTouche& c = GetParam();
    const std::map<int, CEcran> ecrans{{1, NAISSANCE_HELENE}, {3, NAISSANCE_YANN}, {5, DECES_JEAN}};
    Charger();
    Bouton(f->m_buttonPlus);
    ASSERT_EQ(f->m_evenementCourant, 2);
    wxSlider* reglette = c.reglette == 0 ? f->m_sliderJour : c.reglette == 1 ? f->m_sliderMois : f->m_sliderAnnee;
    // Le pointeur sur la réglette, le focus sur elle, puis la touche.
    f->Raise();
    reglette->SetFocus();
    Traiter();
    wxUIActionSimulator clavier;
    clavier.MouseMove(reglette->ClientToScreen(wxPoint(reglette->GetSize().x / 2, 5)));
    Traiter();
    ASSERT_EQ(wxWindow::FindFocus(), reglette);
    int valeurVue = 0;  // la valeur de la réglette au premier appel du gestionnaire
    reglette->Bind(wxEVT_SCROLL_CHANGED, [&](wxScrollEvent& ev) {
        if (valeurVue == 0) valeurVue = reglette->GetValue();
        ev.Skip();
    });
    clavier.Char(c.touche);
    for (int i = 0; i < 20; ++i) {
        Traiter();
        wxMilliSleep(5);
    }
    EXPECT_EQ(valeurVue, c.valeurChoisie);
    EXPECT_EQ(f->m_evenementCourant, c.position);
    ASSERT_EQ(ecrans.count(c.position), 1u);
    EXPECT_EQ(Ecran(*f), ecrans.at(c.position));
}

INSTANTIATE_TEST_SUITE_P(
    Touches, ToucheReglette,
    ::testing::Values(CasTouche{"Annee_PageSuivante_1855_DecesJean", 2, WXK_PAGEDOWN, 1855, 5},
                      CasTouche{"Annee_PagePrecedente_1835_Helene", 2, WXK_PAGEUP, 1835, 1},
                      CasTouche{"Annee_Droite_1846_Yann", 2, WXK_RIGHT, 1846, 3},
                      CasTouche{"Annee_Gauche_1844_Helene", 2, WXK_LEFT, 1844, 1},
                      CasTouche{"Mois_Droite_Juin_Yann", 1, WXK_RIGHT, 6, 3},
                      CasTouche{"Mois_Gauche_Avril_Helene", 1, WXK_LEFT, 4, 1},
                      CasTouche{"Mois_PageSuivante_Juillet_Yann", 1, WXK_PAGEDOWN, 7, 3},
                      CasTouche{"Mois_PagePrecedente_Mars_Helene", 1, WXK_PAGEUP, 3, 1},
                      CasTouche{"Jour_Droite_16_Yann", 0, WXK_RIGHT, 16, 3},
                      CasTouche{"Jour_Gauche_14_Helene", 0, WXK_LEFT, 14, 1},
                      CasTouche{"Jour_PageSuivante_18_Yann", 0, WXK_PAGEDOWN, 18, 3},
                      CasTouche{"Jour_PagePrecedente_12_Helene", 0, WXK_PAGEUP, 12, 1}),
    [](const ::testing::TestParamInfo<CasTouche>& info) { return std::string(info.param.nom); });

// Les boîtes « Message » (données absentes, syntaxe des lieux inconnue)
// montrent leur titre : wxGTK laisse vide la barre d'une boîte dont le titre
// vaut son titre par défaut, « Message ».
TEST(TitreDesBoites, MessageNEstPlusLeTitreParDefaut)
{
    const wxString message = TitreMontre(wxT("Message"));
    EXPECT_NE(message, wxString(wxMessageBoxCaptionStr));
    EXPECT_TRUE(message.StartsWith(wxT("Message")));
    // Rien de visible n'est ajouté : des espaces insécables seulement.
    const wxString ajout = message.Mid(7);
    EXPECT_FALSE(ajout.empty());
    for (const wxUniChar c : ajout) EXPECT_EQ(c, wxUniChar(0x00A0));
    EXPECT_EQ(TitreMontre(wxString::FromUTF8("Estimation des lieux")), wxString::FromUTF8("Estimation des lieux"));
}

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    wxApp::SetInstance(new wxApp());
    if (!wxEntryStart(argc, argv)) return 1;
    wxInitAllImageHandlers();
    // Les textes sources de la fenêtre (les tests du catalogue changent de
    // langue eux-mêmes), et une configuration dans un fichier temporaire :
    // jamais celle de l'utilisateur.
    ::setenv("LANGUAGE", "", 1);
    ::setenv("LC_ALL", "C", 1);
    InstallerTraductions({wxString::FromUTF8(KAVREL_CATALOGUES)});
    const fs::path configuration = fs::temp_directory_path() / ("kavrel-config-" + std::to_string(::getpid()));
    wxConfigBase::Set(new wxFileConfig(wxT("kavrel"), wxEmptyString, wxString(configuration.string()),
                                       wxEmptyString, wxCONFIG_USE_LOCAL_FILE));
    int resultat = 0;
    {
        wxEventLoop boucle;
        wxEventLoopActivator activation(&boucle);
        resultat = RUN_ALL_TESTS();
    }
    delete wxConfigBase::Set(nullptr);
    fs::remove(configuration);
    wxEntryCleanup();
    return resultat;
}
