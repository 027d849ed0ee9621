#pragma once
// Passage des textes du noyau (Windows-1252) aux chaînes de la fenêtre.
#include <string>

#include <wx/string.h>

// Une chaîne du noyau, en Windows-1252, telle que la fenêtre l'affiche.
wxString DepuisCp1252(const std::string& texte);

// Le titre d'une boîte de message tel qu'il est passé à la boîte : sous wxGTK,
// « Message » est suivi d'une espace insécable pour que la barre de titre le
// montre (wxGTK n'y pose pas le titre par défaut de wxMessageBox).
wxString TitreMontre(const wxString& titre);
