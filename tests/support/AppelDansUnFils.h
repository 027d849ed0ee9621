#pragma once
// Appel qui pourrait rester bloqué (tube nommé, périphérique) fait dans un
// processus fils avec un délai : un blocage fait échouer le test au lieu de le figer.
#include <chrono>
#include <functional>
#include <string>

// Fait l'appel dans un fils et rend vrai avec le texte qu'il a rendu quand il
// finit avant le délai ; sinon le fils est tué et le résultat est faux. Les
// effets sur les fichiers restent visibles du test ; ceux sur la mémoire non.
bool AppelerDansUnFils(const std::function<std::string()>& appel, std::chrono::milliseconds delai,
                       std::string& resultat);
