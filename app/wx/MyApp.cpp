// L'application : langue de la fenêtre, configuration de l'utilisateur,
// lecteurs d'images, puis la fenêtre principale et le fichier demandé sur la
// ligne de commande.
#include <wx/app.h>
#include <wx/config.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include "app/wx/LigneDeCommande.h"
#include "app/wx/MesureFenetre.h"
#include "app/wx/OptionsFenetre.h"
#include "app/wx/OrvanelMainFrame.h"
#include "app/wx/Traduction.h"
#include "geo/DossierDonnees.h"
#include "records/SignauxProvisoires.h"

class MyApp : public wxApp {
public:
    bool OnInit() override;
    void OnInitCmdLine(wxCmdLineParser& analyseur) override;
    bool OnCmdLineParsed(wxCmdLineParser& analyseur) override;

private:
    wxString m_fichier;
};

wxIMPLEMENT_APP_NO_MAIN(MyApp);

namespace {

// Les réglages de l'utilisateur : $XDG_CONFIG_HOME/kavrel/kavrel.conf
// (~/.config/kavrel/kavrel.conf sans la variable) ; le dossier est créé.
wxString FichierConfiguration()
{
    wxString dossier;
    if (!wxGetEnv(wxT("XDG_CONFIG_HOME"), &dossier) || dossier.empty())
        dossier = wxFileName(wxGetHomeDir(), wxT(".config")).GetFullPath();
    const wxFileName fichier(wxFileName(dossier, wxT("kavrel")).GetFullPath(), wxT("kavrel.conf"));
    fichier.Mkdir(wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return fichier.GetFullPath();
}

}  // namespace

int main(int argc, char** argv)
{
    // --version et --help répondent avant l'ouverture de l'écran.
    if (const auto statut = TraiterOptionsSansFenetre(argc, argv, stdout)) return *statut;
    // Interrompue pendant un export ou une écriture, la fenêtre ne laisse
    // aucun fichier provisoire derrière elle.
    RetirerProvisoiresSurSignal();
    return wxEntry(argc, argv);
}

void MyApp::OnInitCmdLine(wxCmdLineParser& analyseur)
{
    wxApp::OnInitCmdLine(analyseur);
    DecrireLigneDeCommande(analyseur);
}

bool MyApp::OnCmdLineParsed(wxCmdLineParser& analyseur)
{
    m_fichier = FichierDemande(analyseur);
    return wxApp::OnCmdLineParsed(analyseur);
}

bool MyApp::OnInit()
{
    mesure_fenetre::Noter("debut");
    // La langue d'abord : l'aide de la ligne de commande est déjà traduite.
    SetAppName(wxT("kavrel"));
    AdopterLocaleEnvironnement();
    InstallerTraductions(DossiersTraductions(wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath()));
    wxConfigBase::Set(new wxFileConfig(wxT("kavrel"), wxEmptyString, FichierConfiguration(), wxEmptyString,
                                       wxCONFIG_USE_LOCAL_FILE));
    if (!wxApp::OnInit()) return false;
    wxInitAllImageHandlers();
    OrvanelMainFrame* fenetre = new OrvanelMainFrame(nullptr, TrouverDossierDonnees());
    mesure_fenetre::Noter("fenetre-construite");
    fenetre->Show(true);
    // Le fichier se charge une fois la fenêtre montrée et peinte.
    if (!m_fichier.empty()) {
        const wxString fichier = m_fichier;
        fenetre->CallAfter([fenetre, fichier] { fenetre->OuvrirFichier(fichier); });
    }
    return true;
}
