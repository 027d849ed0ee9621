#pragma once
// Résolution des lieux dans le répertoire.
#include <string>

class CLieu;
struct CGazetteer;
struct CGenealogie;

struct CResultatResolution {
    int nbIndetermines = 0;
    int nbLieux = 0;
    int nbEtrangers = 0;        // lieux hors de France métropolitaine
    std::string erreurRapport;  // vide si les rapports ont été écrits (Windows-1252)
};

// Donne une commune à chaque lieu : la résolution par le code puis par le nom
// selon la disposition des lieux, reprise par le résolveur tolérant. Écrit
// LieuxIndetermines.txt au chemin donné, et les lieux étrangers dans
// LieuxEtrangers.txt au second chemin quand il est donné. Un lieu étranger n'a
// pas de commune ; un lieu indéterminé a la commune par défaut.
CResultatResolution ResoudreLieux(CLieu* lieux, int nbLieux, const CGazetteer& gazetteer,
                                  const std::string& cheminRapport, const std::string& cheminEtrangers = {});

// « %i lieux indeterminés sur %i », suivi de « %i lieux hors de France
// métropolitaine » quand il y en a, en Windows-1252.
std::string TexteResolution(const CResultatResolution& resultat);

// « Aucun lieu de ce fichier n'a été reconnu comme une commune de France
// métropolitaine » suivi de trois lieux du fichier pour exemple, en Windows-1252.
std::string TexteAucunLieuFrancais(const CLieu* lieux, int nbLieux);
