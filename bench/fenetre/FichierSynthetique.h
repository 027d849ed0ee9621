#pragma once
// Le fichier de 60 000 individus des bancs de la fenêtre.
#include <string>

// KAVREL_BENCH_GEDCOM/synthetique-60000.ged si la variable est posée, sinon le
// fichier produit une fois par le générateur (graine 42) dans un dossier
// temporaire ; vide si le générateur a échoué.
std::string FichierSynthetique();
