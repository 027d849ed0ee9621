#pragma once
// Sortie --carte de kavrel-analyse : la population et les textes des communes,
// et, avec --svg, le dessin de la carte.
#include <cstdio>
#include <string>

#include "app/logic/CadrageVue.h"
#include "app/logic/Carte.h"

struct COptionsAnalyse;
class CSessionKavrel;

// Rend le statut de sortie (0, ou 2 si le SVG n'a pu être écrit).
int ImprimerCarte(CSessionKavrel& session, const COptionsAnalyse& options, std::FILE* sortie);

// L'image des communes marquées, dans le dossier des données.
std::string CheminRepere(const COptionsAnalyse& options);

// La vue des images de --carte : --zoom et --decalage s'ils sont donnés,
// sinon le cadrage demandé (famille par défaut pour --png), sinon la vue de
// départ.
CVueCarte VueDeLaCarte(const CSessionKavrel& session, const COptionsAnalyse& options);

// Les cases cochées par les options de la commande.
COptionsCarte CasesDe(const COptionsAnalyse& options);
