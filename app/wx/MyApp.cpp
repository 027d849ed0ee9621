// L'application : enregistre les lecteurs d'images et ouvre la fenêtre principale.
#include <wx/app.h>
#include <wx/image.h>

#include "app/wx/MesureFenetre.h"
#include "app/wx/OrvanelMainFrame.h"

class MyApp : public wxApp {
public:
    bool OnInit() override;
};

wxIMPLEMENT_APP(MyApp);

bool MyApp::OnInit()
{
    mesure_fenetre::Noter("debut");
    if (!wxApp::OnInit()) return false;
    wxInitAllImageHandlers();
    const std::string programme = argc > 0 ? std::string(argv[0].fn_str()) : std::string();
    OrvanelMainFrame* fenetre = new OrvanelMainFrame(nullptr, TrouverDossierDonnees(programme));
    mesure_fenetre::Noter("fenetre-construite");
    fenetre->Show(true);
    return true;
}
