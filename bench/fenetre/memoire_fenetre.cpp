// La mémoire résidente de la fenêtre après un parcours de la carte : le vrai
// contrôleur de la fenêtre, agrandi sur l'écran, ouvre un fichier GEDCOM
// comme « Fichier › Ouvrir », coche les quatre cases (toutes les étiquettes),
// puis va au 1er janvier de chaque année demandée par les réglettes et laisse
// la carte se peindre. Imprime la mémoire résidente (VmRSS) et son maximum
// (VmHWM) après chaque étape, en Mo. À lancer sous xvfb-run, par
// bench/mesurer_memoire_fenetre.sh.
//
// Utilisation : memoire_fenetre FICHIER.ged [ANNÉE…]   (1850 1920 par défaut)
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/config.h>
#include <wx/evtloop.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/slider.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "app/wx/OrvanelMainFrame.h"
#include "ports/Retour.h"

namespace {

// Le contrôleur, ses réglettes et ses cases à portée de main ; les boîtes de
// résumé du chargement se taisent.
class FenetreMesuree : public OrvanelMainFrame {
public:
    FenetreMesuree(const std::string& dossierDonnees, Retour& retour)
        : OrvanelMainFrame(nullptr, dossierDonnees, &retour, nullptr)
    {
    }
    using OrvanelMainFrame::m_checkEnfants;
    using OrvanelMainFrame::m_checkFamilles;
    using OrvanelMainFrame::m_checkIndividusIsoles;
    using OrvanelMainFrame::m_checkNomDepartements;
    using OrvanelMainFrame::m_panelCarte;
    using OrvanelMainFrame::m_sliderAnnee;
    using OrvanelMainFrame::m_sliderJour;
    using OrvanelMainFrame::m_sliderMois;
    using OrvanelMainFrame::m_textNbIndividus;
};

// « VmRSS » ou « VmHWM » de /proc/self/status, en Mo.
double MemoireMo(const char* champ)
{
    std::ifstream status("/proc/self/status");
    std::string ligne;
    const std::string prefixe = std::string(champ) + ":";
    while (std::getline(status, ligne))
        if (ligne.rfind(prefixe, 0) == 0) return std::strtod(ligne.c_str() + prefixe.size(), nullptr) / 1024.0;
    return 0;
}

void Imprimer(const char* etape)
{
    std::printf("%-28s résidente %7.1f Mo   maximum %7.1f Mo\n", etape, MemoireMo("VmRSS"), MemoireMo("VmHWM"));
    std::fflush(stdout);
}

// Le panneau repeint : le champ de population est vidé, puis réécrit par la peinture.
void Peindre(FenetreMesuree& f)
{
    f.m_textNbIndividus->ChangeValue(wxEmptyString);
    f.m_panelCarte->Refresh();
    f.m_panelCarte->Update();
    for (int i = 0; i < 2000 && f.m_textNbIndividus->GetValue().empty(); ++i) {
        wxYield();
        if (f.m_textNbIndividus->GetValue().empty()) wxMilliSleep(5);
    }
    for (int i = 0; i < 5; ++i) wxYield();
}

void Cocher(wxCheckBox* c)
{
    c->SetValue(true);
    wxCommandEvent ev(wxEVT_CHECKBOX, c->GetId());
    ev.SetEventObject(c);
    ev.SetInt(1);
    c->ProcessWindowEvent(ev);
}

// Les trois réglettes placées au 1er janvier, celle des années relâchée.
void AllerAuPremierJanvier(FenetreMesuree& f, int annee)
{
    f.m_sliderJour->SetValue(1);
    f.m_sliderMois->SetValue(1);
    f.m_sliderAnnee->SetValue(annee);
    wxScrollEvent ev(wxEVT_SCROLL_CHANGED, f.m_sliderAnnee->GetId(), annee, wxHORIZONTAL);
    ev.SetEventObject(f.m_sliderAnnee);
    f.m_sliderAnnee->ProcessWindowEvent(ev);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "Utilisation : %s FICHIER.ged [ANNÉE…]\n", argv[0]);
        return 2;
    }
    const wxString fichier = wxString::FromUTF8(argv[1]);
    std::vector<int> annees;
    for (int i = 2; i < argc; ++i) annees.push_back(std::atoi(argv[i]));
    if (annees.empty()) annees = {1850, 1920};

    // Comme le programme : GTK sans OpenGL.
    setenv("GDK_GL", "disable", 0);
    int argcWx = 1;
    wxApp::SetInstance(new wxApp());
    if (!wxEntryStart(argcWx, argv)) return 1;
    wxInitAllImageHandlers();
    // Réglages dans un fichier jetable : jamais ceux de l'utilisateur.
    const wxString configuration = wxFileName::CreateTempFileName(wxT("kavrel-memoire"));
    wxConfigBase::Set(
        new wxFileConfig(wxT("kavrel"), wxEmptyString, configuration, wxEmptyString, wxCONFIG_USE_LOCAL_FILE));
    int statut = 0;
    {
        wxEventLoop boucle;
        wxEventLoopActivator activation(&boucle);
        Imprimer("démarrage");
        RetourMuet retour;
        auto* f = new FenetreMesuree(KAVREL_DONNEES, retour);
        f->Show();
        f->Maximize();
        Peindre(*f);
        Imprimer("première carte");
        if (!f->OuvrirFichier(fichier)) {
            std::fprintf(stderr, "chargement impossible : %s\n", argv[1]);
            statut = 1;
        } else {
            Peindre(*f);
            Imprimer("fichier chargé");
            for (wxCheckBox* c : {f->m_checkFamilles, f->m_checkEnfants, f->m_checkIndividusIsoles,
                                  f->m_checkNomDepartements})
                Cocher(c);
            for (const int annee : annees) {
                AllerAuPremierJanvier(*f, annee);
                Peindre(*f);
                Imprimer(("carte du 1er janvier " + std::to_string(annee)).c_str());
            }
        }
        // Comme la fenêtre : sortie sans défaire les grandes tables.
        delete wxConfigBase::Set(nullptr);
        wxRemoveFile(configuration);
        std::fflush(nullptr);
        std::_Exit(statut);
    }
}
