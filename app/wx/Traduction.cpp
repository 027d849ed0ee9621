// Choix de la langue de la fenêtre et chargement de son catalogue.
#include "app/wx/Traduction.h"

#include "app/logic/LangueDemandee.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/translation.h>
#include <wx/uilocale.h>

wxString Tr(const char* texteUtf8)
{
    return wxGetTranslation(wxString::FromUTF8(texteUtf8));
}

void InstallerTraductions(const std::vector<wxString>& dossiers)
{
    for (const wxString& dossier : dossiers) wxFileTranslationsLoader::AddCatalogLookupPathPrefix(dossier);
    auto* traductions = new wxTranslations();
    // La langue demandée par l'environnement (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
    const wxString langue = wxString::FromUTF8(LangueDemandee());
    // Sans langue (C, POSIX ou rien), aucune traduction : les textes sources.
    traductions->SetLanguage(langue.empty() ? wxString("en") : langue);
    wxTranslations::Set(traductions);
    if (langue.empty()) return;
    traductions->AddStdCatalog();
    traductions->AddCatalog("kavrel", wxLANGUAGE_ENGLISH_US);
}

bool CatalogueFrancais()
{
    wxTranslations* traductions = wxTranslations::Get();
    return traductions != nullptr && traductions->IsLoaded("kavrel") &&
           traductions->GetBestTranslation("kavrel", wxLANGUAGE_ENGLISH_US).StartsWith("fr");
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
