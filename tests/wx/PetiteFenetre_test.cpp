// La fenêtre ramenée à 800 × 600, en français comme sous C, une généalogie
// chargée : elle accepte cette taille et chaque contrôle y est entier, à sa
// taille minimale au moins, sans en chevaucher un autre.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include <wx/app.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include "app/wx/OrvanelMainFrame.h"
#include "app/wx/Traduction.h"
#include "ports/Horloge.h"
#include "support/RetourEnregistreur.h"

namespace {

namespace fs = std::filesystem;

// Le contrôleur, ses contrôles visibles du test.
class FenetreControles : public OrvanelMainFrame {
public:
    FenetreControles(Retour& retour, const Horloge& horloge) : OrvanelMainFrame(nullptr, KAVREL_DONNEES, &retour, &horloge)
    {
    }

    // Les contrôles montrés au-dessus de la carte, et la carte.
    std::vector<wxWindow*> Controles() const
    {
        std::vector<wxWindow*> tous{m_buttonPlay,       m_buttonPause,   m_buttonMoins,          m_buttonPlus,
                                    m_staticEvenementNo, m_textNumEvent, m_staticPopulation,     m_textNbIndividus,
                                    m_textLieu,          m_textDate,     m_textEvenement,        m_sliderJour,
                                    m_sliderMois,        m_sliderAnnee,  m_checkFamilles,        m_checkEnfants,
                                    m_checkIndividusIsoles, m_checkNomDepartements, m_panelCarte};
        std::erase_if(tous, [](const wxWindow* w) { return !w->IsShown(); });
        return tous;
    }
    const wxSlider* Mois() const { return m_sliderMois; }
};

void Traiter()
{
    for (int i = 0; i < 5; ++i) wxYield();
}

// La place d'un contrôle dans la zone cliente de la fenêtre.
wxRect Place(const wxWindow& fenetre, const wxWindow& controle)
{
    return {fenetre.ScreenToClient(controle.GetScreenPosition()), controle.GetSize()};
}

class PetiteFenetre : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        ::setenv("LANGUAGE", "", 1);
        ::setenv("LC_ALL", "", 1);
        ::setenv("LC_MESSAGES", "", 1);
        ::setenv("LANG", GetParam(), 1);
        InstallerTraductions({wxString::FromUTF8(KAVREL_CATALOGUES)});
        dossier = fs::temp_directory_path() / ("kavrel-petite-" + std::to_string(::getpid()));
        fs::remove_all(dossier);
        fs::create_directories(dossier);
        fs::copy_file(fs::path(KAVREL_FIXTURES) / "fenetre" / "famille_quimper.ged", dossier / "famille.ged");
    }
    void TearDown() override
    {
        ::setenv("LANG", "C", 1);
        ::setenv("LC_ALL", "C", 1);
        InstallerTraductions({wxString::FromUTF8(KAVREL_CATALOGUES)});
        fs::remove_all(dossier);
    }
    fs::path dossier;
};

TEST_P(PetiteFenetre, ChaqueControleEntierEn800x600)
{
    RetourEnregistreur retour;
    HorlogeFixe horloge{InstantDe(2026, 1, 1)};
    auto* f = new FenetreControles(retour, horloge);
    f->Show();
    Traiter();
    ASSERT_TRUE(f->OuvrirFichier(wxString((dossier / "famille.ged").string())));
    f->Maximize(false);
    f->SetSize(800, 600);
    f->Layout();
    Traiter();
    // La fenêtre prend la taille demandée : sa taille minimale ne l'en empêche pas.
    EXPECT_LE(f->GetSize().x, 800);
    EXPECT_LE(f->GetSize().y, 600);
    const wxRect client(f->GetClientSize());
    const std::vector<wxWindow*> controles = f->Controles();
    for (size_t i = 0; i < controles.size(); ++i) {
        const wxWindow& c = *controles[i];
        const std::string nom = c.GetLabel().ToStdString(wxConvUTF8) + " (" + wxString(c.GetClassInfo()->GetClassName()).ToStdString(wxConvUTF8) + ")";
        const wxRect r = Place(*f, c);
        EXPECT_TRUE(client.Contains(r)) << nom << " coupé : " << r.x << "," << r.y << " " << r.width << "x" << r.height;
        // Pas écrasé sous la largeur qu'il demande.
        const wxSize minimum = c.GetEffectiveMinSize();
        EXPECT_GE(r.width, minimum.x) << nom;
        for (size_t j = i + 1; j < controles.size(); ++j)
            EXPECT_FALSE(r.Intersects(Place(*f, *controles[j])))
                << nom << " chevauche " << controles[j]->GetLabel().ToStdString(wxConvUTF8);
    }
    // La réglette des mois garde plus de douze pixels par mois.
    EXPECT_GE(f->Mois()->GetSize().x, 12 * 12);
    f->Destroy();
    Traiter();
}

INSTANTIATE_TEST_SUITE_P(Langues, PetiteFenetre, ::testing::Values("fr_FR.UTF-8", "C"),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                             return std::string(i.param[0] == 'f' ? "francais" : "c");
                         });

}  // namespace
