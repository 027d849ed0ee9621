// L'application : enregistre les lecteurs d'images et ouvre la fenêtre principale.
#include <wx/app.h>
#include <wx/image.h>

#include "app/wx/OptionsFenetre.h"
#include "app/wx/OrvanelMainFrame.h"
#include "geo/DossierDonnees.h"

class MyApp : public wxApp {
public:
    bool OnInit() override;
};

wxIMPLEMENT_APP_NO_MAIN(MyApp);

int main(int argc, char** argv)
{
    // --version et --help répondent avant l'ouverture de l'écran.
    if (const auto statut = TraiterOptionsSansFenetre(argc, argv, stdout)) return *statut;
    return wxEntry(argc, argv);
}

bool MyApp::OnInit()
{
    if (!wxApp::OnInit()) return false;
    wxInitAllImageHandlers();
    OrvanelMainFrame* fenetre = new OrvanelMainFrame(nullptr, TrouverDossierDonnees());
    fenetre->Show(true);
    return true;
}
