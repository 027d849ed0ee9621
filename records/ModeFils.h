#pragma once
// Combien de fils le chargement d'un fichier prend : le second cœur ne sert
// qu'aux gros fichiers, où il fait gagner du temps ; pour un petit fichier,
// lancer un fil coûterait plus que ce qu'il rapporte.
#include <cstddef>

enum class ModeFils {
    SelonTaille,  // deux fils pour un gros fichier quand un second cœur est libre
    UnSeul,       // tout sur le fil appelant
    Deux,         // deux fils quelle que soit la taille (pour comparer les deux chemins)
    // Deux fils, et la lecture attend que le second ait préparé chaque morceau
    // de lignes au lieu de prendre elle-même ceux qu'il n'a pas commencés :
    // pour vérifier en entier le chemin des lignes préparées.
    DeuxToutPrepare,
};

// Taille du texte GEDCOM (en octets) à partir de laquelle un second fil est pris.
inline constexpr std::size_t TAILLE_DEUX_FILS = std::size_t{1} << 20;

// Vrai si le chargement d'un texte de cette taille prend un second fil ;
// selon la taille, il faut aussi un second cœur que la charge de la machine
// laisse libre.
bool DeuxFils(ModeFils mode, std::size_t tailleTexte);
