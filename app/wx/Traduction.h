#pragma once
// Le catalogue des textes de la fenêtre : les textes sources sont ceux de la
// fenêtre d'origine (« File », « Load », « Evenement No »…) et les textes
// ajoutés depuis, en français ; le catalogue français (kavrel.mo, fait par
// msgfmt depuis po/fr.po) les remplace quand la langue de l'utilisateur est
// le français.
#include <vector>

#include <wx/string.h>

// Le texte source (UTF-8) traduit dans la langue choisie.
wxString Tr(const char* texteUtf8);

// Installe le catalogue « kavrel » et celui de wxWidgets pour la langue de
// l'environnement (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), sans exiger que la
// locale du système existe. dossiers : les dossiers où chercher
// <langue>/LC_MESSAGES/kavrel.mo, dans l'ordre.
void InstallerTraductions(const std::vector<wxString>& dossiers);

// Vrai quand le catalogue français de Kavrel est chargé : les dates
// s'écrivent alors en français, avec la précision que le fichier donnait.
bool CatalogueFrancais();

// Règle la locale du programme sur celle de l'environnement (LC_ALL, LANG…) :
// les dialogues de GTK, ses boutons d'origine et les messages de la glibc
// parlent alors la langue de l'utilisateur. Sans effet quand la locale
// demandée n'est pas installée. Rend vrai quand elle a été adoptée.
bool AdopterLocaleEnvironnement();

// Les dossiers du catalogue pour un programme placé dans dossierProgramme :
// « locale » à côté de lui (arbre de construction), puis
// « ../share/locale » (installation).
std::vector<wxString> DossiersTraductions(const wxString& dossierProgramme);
