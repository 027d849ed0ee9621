/*
 * Adds one optional positional parameter to the wxWidgets command-line parser and, after parsing,
 * turns it into an absolute path or an empty string.
 */
#include "app/wx/LigneDeCommande.h"

#include <wx/filename.h>

#include "app/wx/Traduction.h"

void DecrireLigneDeCommande(wxCmdLineParser& analyseur)
{
    analyseur.AddParam(Tr("FICHIER.ged"), wxCMD_LINE_VAL_STRING, wxCMD_LINE_PARAM_OPTIONAL);
}

wxString FichierDemande(const wxCmdLineParser& analyseur)
{
    if (analyseur.GetParamCount() == 0) return wxString();
    return wxFileName(analyseur.GetParam(0)).GetAbsolutePath();
}
