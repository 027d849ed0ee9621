#pragma once
// Passage des textes du noyau (Windows-1252) aux chaînes de la fenêtre.
#include <string>

#include <wx/string.h>

// Une chaîne du noyau, en Windows-1252, telle que la fenêtre l'affiche.
wxString DepuisCp1252(const std::string& texte);
