// Choix de la langue de la fenêtre et chargement de son catalogue.
#include "app/wx/Traduction.h"

#include <cstdlib>

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/translation.h>
#include <wx/uilocale.h>

namespace {

// La langue demandée par l'environnement, dans l'ordre que suit gettext :
// LANGUAGE (liste séparée par « : »), LC_ALL, LC_MESSAGES, LANG. « C » et
// « POSIX » veulent dire : les textes sources.
wxString LangueDemandee()
{
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* valeur = std::getenv(variable);
        if (valeur == nullptr || *valeur == '\0') continue;
        wxString langue = wxString::FromUTF8(valeur).BeforeFirst(':');
        // « fr_FR.UTF-8@euro » → « fr_FR »
        langue = langue.BeforeFirst('.').BeforeFirst('@');
        if (langue == "C" || langue == "POSIX") return wxString();
        return langue;
    }
    return wxString();
}

}  // namespace

wxString Tr(const char* texteUtf8)
{
    return wxGetTranslation(wxString::FromUTF8(texteUtf8));
}

void InstallerTraductions(const std::vector<wxString>& dossiers)
{
    for (const wxString& dossier : dossiers) wxFileTranslationsLoader::AddCatalogLookupPathPrefix(dossier);
    auto* traductions = new wxTranslations();
    const wxString langue = LangueDemandee();
    // Sans langue (C, POSIX ou rien), aucune traduction : les textes sources.
    traductions->SetLanguage(langue.empty() ? wxString("en") : langue);
    wxTranslations::Set(traductions);
    if (langue.empty()) return;
    traductions->AddStdCatalog();
    traductions->AddCatalog("kavrel", wxLANGUAGE_ENGLISH_US);
}

bool AdopterLocaleEnvironnement()
{
    // Les fichiers lus et écrits n'en dépendent pas : le noyau lit et écrit
    // ses nombres et ses dates sans passer par la locale.
    return wxUILocale::UseDefault();
}

std::vector<wxString> DossiersTraductions(const wxString& dossierProgramme)
{
    wxFileName installe(dossierProgramme, wxString());
    installe.AppendDir("..");
    installe.AppendDir("share");
    installe.AppendDir("locale");
    installe.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    return {wxFileName(dossierProgramme, "locale").GetFullPath(), installe.GetPath()};
}
