// L'application : langue de la fenêtre, configuration de l'utilisateur,
// lecteurs d'images, puis la fenêtre principale et le fichier demandé sur la
// ligne de commande.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <wx/app.h>
#include <wx/config.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include "app/wx/ConfigurationFenetre.h"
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
// (~/.config/kavrel/kavrel.conf sans la variable) ; le dossier est créé au
// premier enregistrement.
std::string FichierConfiguration()
{
    wxString dossier;
    if (!wxGetEnv(wxT("XDG_CONFIG_HOME"), &dossier) || dossier.empty())
        dossier = wxFileName(wxGetHomeDir(), wxT(".config")).GetFullPath();
    const wxFileName fichier(wxFileName(dossier, wxT("kavrel")).GetFullPath(), wxT("kavrel.conf"));
    return std::string(fichier.GetFullPath().fn_str());
}

}  // namespace

int main(int argc, char** argv)
{
    // --version et --help répondent avant l'ouverture de l'écran.
    if (const auto statut = TraiterOptionsSansFenetre(argc, argv, stdout)) return *statut;
    // Interrompue pendant un export ou une écriture, la fenêtre ne laisse
    // aucun fichier provisoire derrière elle.
    RetirerProvisoiresSurSignal();
    // Kavrel dessine tout par cairo et n'utilise jamais OpenGL. Sans cette
    // variable, GTK ouvre OpenGL dès la connexion à l'écran pour choisir ses
    // visuels : des dizaines de bibliothèques (pilote logiciel et son
    // compilateur compris), une centaine de millisecondes au démarrage et près
    // de 90 Mo de mémoire résidente. Un choix explicite de l'utilisateur reste le sien.
    setenv("GDK_GL", "disable", 0);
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
#ifdef NDEBUG
    // Une construction livrée ne montre jamais la boîte « An assertion failed! ».
    wxSetAssertHandler(nullptr);
#endif
    ConfigurationFenetre* configuration = ConfigurationFenetre::Ouvrir(FichierConfiguration());
    wxConfigBase::Set(configuration);
    if (!wxApp::OnInit()) return false;
    wxInitAllImageHandlers();
    OrvanelMainFrame* fenetre = new OrvanelMainFrame(nullptr, TrouverDossierDonnees());
    mesure_fenetre::Noter("fenetre-construite");
    fenetre->Show(true);
    // Fermer la fenêtre termine le programme aussitôt : la configuration est
    // écrite, puis le système reprend d'un coup la mémoire des grandes tables
    // et des mises en page gardées au lieu de les défaire une à une. Les
    // rapports d'un chargement sont déjà écrits en entier à ce moment. Pendant
    // une boîte modale (export du film), la fermeture suit le chemin habituel.
    fenetre->Bind(wxEVT_CLOSE_WINDOW, [fenetre](wxCloseEvent& evenement) {
        if (!fenetre->IsEnabled()) {
            evenement.Skip();
            return;
        }
        // Les réglages s'enregistrent comme à une sortie ordinaire, sans boîte.
        delete wxConfigBase::Set(nullptr);
        mesure_fenetre::Noter("sortie");
        std::fflush(nullptr);
        std::_Exit(0);
    });
    // Un fichier de réglages illisible ou impossible à enregistrer : un message
    // dans la boîte de la fenêtre, une fois.
    // La fenêtre peut déjà être détruite (réglages enregistrés à sa fermeture) :
    // le message va alors sur la sortie d'erreur.
    configuration->SignalerA([fenetreSuivie = wxWeakRef<OrvanelMainFrame>(fenetre)](const std::string& probleme) {
        OrvanelMainFrame* f = fenetreSuivie.get();
        if (f != nullptr && !f->IsBeingDeleted() && wxTheApp != nullptr && wxTheApp->IsMainLoopRunning())
            f->MontrerMessage(probleme);
        else
            std::fprintf(stderr, "kavrel : %s\n", probleme.c_str());
    });
    if (std::string probleme = configuration->Probleme(); !probleme.empty())
        fenetre->CallAfter([fenetre, probleme] { fenetre->MontrerMessage(probleme); });
    // Le fichier se charge une fois la fenêtre montrée et peinte.
    if (!m_fichier.empty()) {
        const wxString fichier = m_fichier;
        fenetre->CallAfter([fenetre, fichier] { fenetre->OuvrirFichier(fichier); });
    }
    return true;
}
