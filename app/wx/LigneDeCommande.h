#pragma once
// La ligne de commande du programme kavrel : les options de wxWidgets et un
// fichier GEDCOM facultatif, chargé dès l'ouverture de la fenêtre
// (« kavrel FICHIER.ged », et le lanceur du bureau : « kavrel %f »).
#include <wx/cmdline.h>
#include <wx/string.h>

// Ajoute le paramètre FICHIER.ged à la description de la ligne de commande.
void DecrireLigneDeCommande(wxCmdLineParser& analyseur);

// Le fichier demandé, en chemin absolu, ou vide.
wxString FichierDemande(const wxCmdLineParser& analyseur);
