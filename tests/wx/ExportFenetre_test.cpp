// Les exports de la vraie fenêtre : « Fichier › Exporter le film… » écrit un
// film relisible sans changer ce que la fenêtre montre, un export annulé ne
// laisse rien ; « Fichier › Exporter l'image… » écrit la carte telle que le
// panneau l'affiche.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <wx/app.h>
#include <wx/image.h>

#include "app/wx/DialogueExportFilm.h"
#include "app/wx/OrvanelMainFrame.h"
#include "app/wx/TextesFenetre.h"
#include "film/LectureVideo.h"
#include "support/DossierTemporaire.h"
#include "support/RetourEnregistreur.h"

namespace {

namespace fs = std::filesystem;

// Un suivi qui note l'avancement et peut annuler à un événement donné.
class SuiviEssai : public SuiviFilm {
public:
    int* appels;
    int annulerA;
    SuiviEssai(int* appels, int annulerA) : appels(appels), annulerA(annulerA) {}
    bool Avancer(int faits, int) override
    {
        ++*appels;
        return annulerA <= 0 || faits < annulerA;
    }
};

// Le contrôleur avec les dialogues remplacés par les choix du test.
class FenetreExport : public OrvanelMainFrame {
public:
    wxString fichierGedcom;
    wxString fichierExport;    // vide : l'utilisateur renonce
    COptionsFilm reglagesVus;  // ce que le dialogue proposait
    double vitesse = 8;
    int largeur = 640, hauteur = 360;
    int annulerA = 0;
    int appelsSuivi = 0;

    FenetreExport(const std::string& donnees, Retour& retour, const Horloge& horloge)
        : OrvanelMainFrame(nullptr, donnees, &retour, &horloge)
    {
    }

    using OrvanelMainFrame::m_checkFamilles;
    using OrvanelMainFrame::m_panelCarte;
    using OrvanelMainFrame::m_textNumEvent;

protected:
    wxString ChoisirFichier() override { return fichierGedcom; }
    wxString ChoisirFichierExport(const wxString&, const wxString&, const wxString&) override { return fichierExport; }
    bool ChoisirReglagesFilm(COptionsFilm& options) override
    {
        reglagesVus = options;
        options.vitesse = vitesse;
        options.largeur = largeur;
        options.hauteur = hauteur;
        return true;
    }
    std::unique_ptr<SuiviFilm> CreerSuiviFilm() override { return std::make_unique<SuiviEssai>(&appelsSuivi, annulerA); }
};

void Traiter()
{
    for (int i = 0; i < 5; ++i) wxYield();
}

void Menu(wxFrame& f, const char* menu, const char* article)
{
    const int id = f.GetMenuBar()->FindMenuItem(wxString::FromUTF8(menu), wxString::FromUTF8(article));
    ASSERT_NE(id, wxNOT_FOUND) << menu << " / " << article;
    wxCommandEvent ev(wxEVT_MENU, id);
    ev.SetEventObject(&f);
    f.ProcessWindowEvent(ev);
}

std::string Utf8(const std::string& cp1252)
{
    return DepuisCp1252(cp1252).ToStdString(wxConvUTF8);
}

std::vector<std::string> Contenu(const fs::path& dossier)
{
    std::vector<std::string> noms;
    for (const auto& e : fs::directory_iterator(dossier)) noms.push_back(e.path().filename().string());
    std::sort(noms.begin(), noms.end());
    return noms;
}

class ExportFenetre : public ::testing::Test {
protected:
    RetourEnregistreur retour;
    HorlogeFixe horloge{InstantDe(2026, 1, 1)};
    DossierTemporaire dossier;
    fs::path sortie{dossier.Fichier("sortie")};
    FenetreExport* f = nullptr;

    void SetUp() override
    {
        fs::create_directories(sortie);
        const std::string ged = dossier.Fichier("famille_quimper.ged");
        fs::copy_file(fs::path(KAVREL_FIXTURES) / "fenetre" / "famille_quimper.ged", ged);
        f = new FenetreExport(KAVREL_DONNEES, retour, horloge);
        f->SetClientSize(900, 700);
        f->Show();
        Traiter();
        f->fichierGedcom = wxString::FromUTF8(ged);
    }

    void TearDown() override
    {
        f->Destroy();
        Traiter();
    }

    void Charger()
    {
        Menu(*f, "File", "Load");
        retour.m_messages.clear();
        Traiter();
    }

    // Le dernier texte d'état, en UTF-8.
    std::string Statut() const
    {
        return retour.m_statuts.empty() ? std::string() : Utf8(retour.m_statuts.back());
    }
};

TEST_F(ExportFenetre, LeFilmEstEcritSansChangerLaFenetre)
{
    Charger();
    const wxString numero = f->m_textNumEvent->GetValue();
    const int position = f->m_evenementCourant;
    f->fichierExport = wxString::FromUTF8((sortie / "film.mp4").string());
    Menu(*f, "File", "Exporter le film…");

    // Le dialogue proposait toute la période, les cases et la vue de la fenêtre.
    ASSERT_TRUE(f->reglagesVus.du && f->reglagesVus.au);
    EXPECT_EQ(*f->reglagesVus.du, InstantDe(1820, 3, 12));
    const std::vector<int> tout = EvenementsDuFilm(*f, std::nullopt, std::nullopt);
    const JourCivil dernier = JourDe(f->m_ordreEvenements[tout.back()]->m_Date.m_Date);
    EXPECT_EQ(*f->reglagesVus.au, InstantDe(static_cast<int>(dernier.annee), dernier.mois, dernier.jour));
    EXPECT_EQ(f->reglagesVus.zoom, f->m_zoom);
    // Par défaut, la caméra suit l'action ; la vue de la fenêtre reste proposée.
    EXPECT_EQ(f->reglagesVus.cadrage, CadrageFilm::Suivre);
    EXPECT_EQ(fs::path(f->reglagesVus.repere).filename(), "cross.png");

    const int n = static_cast<int>(EvenementsDuFilm(*f, std::nullopt, std::nullopt).size());
    EXPECT_EQ(f->appelsSuivi, n);
    const CFilmLu lu = LireFilm((sortie / "film.mp4").string());
    ASSERT_EQ(lu.erreur, "");
    EXPECT_EQ(lu.codec, "h264");
    EXPECT_EQ(lu.largeur, 640);
    EXPECT_EQ(lu.nbImages, std::llround(n * 25 / 8.0));
    EXPECT_EQ(lu.nbErreursDecodage, 0);
    EXPECT_NE(Statut().find("Film \xC3\xA9" "crit"), std::string::npos) << Statut();
    EXPECT_TRUE(retour.m_messages.empty());
    // La fenêtre montre toujours le même événement.
    EXPECT_EQ(f->m_evenementCourant, position);
    EXPECT_EQ(f->m_textNumEvent->GetValue(), numero);
}

TEST_F(ExportFenetre, UnExportAnnuleNeLaisseAucunFichier)
{
    Charger();
    f->annulerA = 2;
    f->fichierExport = wxString::FromUTF8((sortie / "film.webm").string());
    Menu(*f, "File", "Exporter le film…");
    EXPECT_EQ(f->appelsSuivi, 2);
    EXPECT_TRUE(Contenu(sortie).empty());
    EXPECT_NE(Statut().find("annul"), std::string::npos) << Statut();
}

TEST_F(ExportFenetre, UneErreurEstDiteEnFrancais)
{
    Charger();
    f->fichierExport = wxString::FromUTF8((sortie / "film.avi").string());
    Menu(*f, "File", "Exporter le film…");
    ASSERT_EQ(retour.m_messages.size(), 1u);
    // Une phrase : majuscule, point final, dans une boîte titrée « Kavrel ».
    EXPECT_EQ(retour.m_messages[0].texte.rfind("Extension inconnue", 0), 0u) << retour.m_messages[0].texte;
    EXPECT_EQ(retour.m_messages[0].texte.back(), '.');
    EXPECT_EQ(retour.m_messages[0].titre, "Kavrel");
    EXPECT_TRUE(Contenu(sortie).empty());
}

TEST_F(ExportFenetre, SansGenealogieRienAFilmer)
{
    f->fichierExport = wxString::FromUTF8((sortie / "film.mp4").string());
    Menu(*f, "File", "Exporter le film…");
    ASSERT_EQ(retour.m_messages.size(), 1u);
    EXPECT_NE(retour.m_messages[0].texte.find("Aucun \xE9v\xE9nement"), std::string::npos);
    EXPECT_TRUE(Contenu(sortie).empty());
}

// L'image exportée est celle du panneau, au lissage près : même taille,
// rapport signal sur bruit élevé entre les deux dessins de la même carte.
struct CSceneImage {
    const char* nom;
    double zoom, decalageX, decalageY;
    bool familles, lisible, legende;
};

void PrintTo(const CSceneImage& s, std::ostream* os)
{
    *os << s.nom;
}

class ExportImage : public ExportFenetre, public ::testing::WithParamInterface<CSceneImage> {
protected:
    // Coche ou décoche un article du menu Affichage comme l'utilisateur.
    void Cocher(const char* article, bool coche)
    {
        const int id = f->GetMenuBar()->FindMenuItem(wxT("Affichage"), wxString::FromUTF8(article));
        ASSERT_NE(id, wxNOT_FOUND) << article;
        wxCommandEvent ev(wxEVT_MENU, id);
        ev.SetEventObject(f);
        ev.SetInt(coche ? 1 : 0);
        f->ProcessWindowEvent(ev);
    }
};

TEST_P(ExportImage, LImageEstLaCarteAffichee)
{
    const CSceneImage& s = GetParam();
    Charger();
    f->m_checkFamilles->SetValue(s.familles);
    Cocher("Carte lisible", s.lisible);
    Cocher("L\xC3\xA9gende", s.legende);
    f->m_zoom = s.zoom;
    f->m_decalageX = s.decalageX;
    f->m_decalageY = s.decalageY;
    f->m_panelCarte->Refresh();
    f->m_panelCarte->Update();
    Traiter();
    const wxImage panneau = f->m_tamponCarte.ConvertToImage();
    const wxSize taille = f->m_panelCarte->GetClientSize();
    ASSERT_EQ(panneau.GetWidth(), taille.x);

    const fs::path png = sortie / "carte.png";
    f->fichierExport = wxString::FromUTF8(png.string());
    Menu(*f, "File", "Exporter l'image\xE2\x80\xA6");
    int l = 0, h = 0;
    const std::vector<std::uint8_t> exportee = LirePng(png.string(), l, h);
    ASSERT_EQ(l, taille.x);
    ASSERT_EQ(h, taille.y);
    std::vector<std::uint8_t> affichee(static_cast<std::size_t>(l) * h * 4);
    for (int i = 0; i < l * h; ++i) {
        affichee[4 * i] = panneau.GetData()[3 * i + 2];
        affichee[4 * i + 1] = panneau.GetData()[3 * i + 1];
        affichee[4 * i + 2] = panneau.GetData()[3 * i];
    }
    const double psnr = Psnr(exportee.data(), l * 4, affichee.data(), l * 4, l, h);
    EXPECT_GT(psnr, 35) << "l'image exportée s'écarte de la carte affichée";
    RecordProperty("psnr_image_panneau", std::to_string(psnr));
    EXPECT_TRUE(retour.m_messages.empty());
}

const CSceneImage SCENES_IMAGE[] = {
    {"France", 0.5, 0, 0, false, false, false},
    {"FinistereLegende", 2.0, 0, 200, true, false, true},
    {"FinistereLisible", 2.0, 0, 200, true, true, true},
    {"ZoomQuelconque", 1.3, 40, 150, true, false, false},
};

INSTANTIATE_TEST_SUITE_P(Scenes, ExportImage, ::testing::ValuesIn(SCENES_IMAGE),
                         [](const auto& info) { return std::string(info.param.nom); });

// L'image s'écrit dans le format que dit son extension : les premiers octets
// du fichier sont ceux d'un JPEG ou d'un PNG ; sans extension connue, « .png ».
TEST_F(ExportFenetre, LImageSuitLExtensionDeSonNom)
{
    Charger();
    struct Cas {
        const char* nom;
        const char* ecrit;
        std::string signature;
    };
    const Cas cas[] = {
        {"carte3.jpg", "carte3.jpg", "\xFF\xD8\xFF"},
        {"carte4.JPEG", "carte4.JPEG", "\xFF\xD8\xFF"},
        {"carte5.png", "carte5.png", "\x89PNG"},
        {"carte6", "carte6.png", "\x89PNG"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        f->fichierExport = wxString::FromUTF8((sortie / c.nom).string());
        Menu(*f, "File", "Exporter l'image\xE2\x80\xA6");
        std::ifstream lu(sortie / c.ecrit, std::ios::binary);
        std::string debut(c.signature.size(), '\0');
        lu.read(debut.data(), static_cast<std::streamsize>(debut.size()));
        EXPECT_EQ(debut, c.signature);
    }
    EXPECT_TRUE(retour.m_messages.empty());
    // Aucun fichier provisoire ne reste à côté.
    EXPECT_EQ(Contenu(sortie), (std::vector<std::string>{"carte3.jpg", "carte4.JPEG", "carte5.png", "carte6.png"}));
}

// Le dialogue d'export dit, avant de lancer, la durée, le nombre
// d'événements et la taille du film ; au-delà de 30 minutes il demande.
TEST_F(ExportFenetre, LeDialogueAnnonceDureeEvenementsEtTaille)
{
    Charger();
    COptionsFilm options;
    options.du = InstantDe(1800, 1, 1);
    options.au = InstantDe(1900, 12, 31);
    options.vitesse = 1;
    DialogueExportFilm dialogue(f, options);
    // Sans compteur, rien n'est annoncé.
    EXPECT_TRUE(dialogue.TexteApercu().empty());
    dialogue.DefinirCompteur([this](std::optional<Instant> du, std::optional<Instant> au) {
        return static_cast<int>(EvenementsDuFilm(*f, du, au).size());
    });
    // famille_quimper.ged : sept événements de 1820 à 1890 dans la période, un par seconde.
    const CEstimationFilm e = dialogue.Estimation();
    EXPECT_EQ(e.nbEvenements, 7);
    EXPECT_DOUBLE_EQ(e.secondes, 7);
    EXPECT_FALSE(e.aConfirmer);
    const std::string texte = dialogue.TexteApercu().ToStdString(wxConvUTF8);
    EXPECT_EQ(texte.rfind("7 événements, 7 s de film, environ ", 0), 0u) << texte;

    // 54 666 événements à la vitesse d'origine : près de quinze heures, à confirmer.
    dialogue.DefinirCompteur([](std::optional<Instant>, std::optional<Instant>) { return 54666; });
    EXPECT_TRUE(dialogue.Estimation().aConfirmer);
    EXPECT_EQ(dialogue.TexteApercu().ToStdString(wxConvUTF8).rfind("54\u00A0666 événements, 15 h 11 min de film", 0), 0u)
        << dialogue.TexteApercu().ToStdString(wxConvUTF8);
}

struct CCasJour {
    const char* texte;
    bool valide;
    int annee, mois, jour;
};

TEST(DialogueExportFilm, LitLesDatesJJMMAAAA)
{
    const CCasJour cas[] = {
        {"12/03/1820", true, 1820, 3, 12}, {" 1/1/1700 ", true, 1700, 1, 1}, {"29/02/1900", false, 0, 0, 0},
        {"1820-03-12", false, 0, 0, 0},    {"", false, 0, 0, 0},             {"31/04/1850", false, 0, 0, 0},
    };
    for (const CCasJour& c : cas) {
        const auto jour = LireJourFrancais(wxString::FromUTF8(c.texte));
        EXPECT_EQ(jour.has_value(), c.valide) << c.texte;
        if (c.valide && jour) {
            EXPECT_EQ(*jour, InstantDe(c.annee, c.mois, c.jour)) << c.texte;
            EXPECT_EQ(LireJourFrancais(TexteJourFrancais(*jour)), jour) << c.texte;
        }
    }
}

}  // namespace
