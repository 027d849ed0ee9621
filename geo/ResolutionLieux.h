#pragma once
// Résolution des lieux dans le répertoire.
#include <string>

class CLieu;
struct CGazetteer;
struct CGenealogie;

struct CResultatResolution {
    int nbIndetermines = 0;
    int nbLieux = 0;
    std::string erreurRapport;  // vide si le rapport a été écrit (Windows-1252)
};

// Donne une commune à chaque lieu, écrit LieuxIndetermines.txt au chemin donné.
CResultatResolution ResoudreLieux(CLieu* lieux, int nbLieux, const CGazetteer& gazetteer,
                                  const std::string& cheminRapport);

// « %i lieux indeterminés sur %i », en Windows-1252.
std::string TexteResolution(const CResultatResolution& resultat);
