#pragma once
// Les résumés du chargement dans la langue de l'utilisateur : chaque ligne
// écrite par le noyau d'après un format connu (« %i familles ») est reprise
// avec l'accord que demande son nombre (ngettext : « 1 famille ») et des
// chiffres groupés par milliers (« 150 355 événements »). Sans catalogue
// (LANG=C), le texte reste exactement celui du noyau.
#include <wx/string.h>

// Le message traduit ligne à ligne ; une ligne qu'aucun format ne décrit
// est cherchée telle quelle dans le catalogue, et passe inchangée s'il ne la
// connaît pas.
wxString TraduireMessage(const wxString& texte);

// Le titre d'une boîte traduit par le catalogue, sans lettre d'accès (« & »).
wxString TraduireTitre(const wxString& titre);

// Un compte tel que la fenêtre l'écrit : chiffres groupés par milliers sous
// le catalogue français (« 60 000 »), d'un bloc sans catalogue.
wxString NombreAffiche(long long n);
