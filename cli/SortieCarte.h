#pragma once
// Sortie --carte de kavrel-analyse : la population et les textes des communes,
// et, avec --svg, le dessin de la carte.
#include <cstdio>
#include <string>

#include "app/logic/Carte.h"

struct COptionsAnalyse;
class CSessionKavrel;

// Rend le statut de sortie (0, ou 2 si le SVG n'a pu être écrit).
int ImprimerCarte(CSessionKavrel& session, const COptionsAnalyse& options, std::FILE* sortie);

// L'image des communes marquées, dans le dossier des données.
std::string CheminRepere(const COptionsAnalyse& options);

// Les cases cochées par les options de la commande.
COptionsCarte CasesDe(const COptionsAnalyse& options);
