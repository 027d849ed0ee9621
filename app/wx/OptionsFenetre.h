#pragma once
// Les options du programme kavrel traitées avant d'ouvrir l'écran : --version
// et --help répondent aussi sans affichage (DISPLAY absent).
#include <cstdio>
#include <optional>

// Texte de --help du programme kavrel, en UTF-8.
extern const char* const TEXTE_AIDE_FENETRE;

// Si la ligne de commande demande --version ou --help (-h), écrit la réponse
// sur la sortie et rend le statut de sortie (0) ; sinon rien : la fenêtre
// s'ouvre avec les arguments tels quels.
std::optional<int> TraiterOptionsSansFenetre(int argc, const char* const* argv, std::FILE* sortie);
