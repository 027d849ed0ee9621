#pragma once
// Analyse de la syntaxe des lieux : quelle partie porte la commune, quel le code INSEE.
class CLieu;
struct CGazetteer;

// Fixe les six indices de disposition (g_Col…). Faux si la disposition n'a pu
// être déterminée.
bool AnalyserSyntaxeLieux(const CLieu* lieux, int nbLieux, const CGazetteer& gazetteer);
