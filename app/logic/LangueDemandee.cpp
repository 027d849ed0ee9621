/*
 * Returns the first non-empty locale variable, in gettext's order, cut down to its language code.
 * C or POSIX give an empty code. LangueFrancaise tests that code for French.
 */
#include "app/logic/LangueDemandee.h"

#include <cstdlib>

std::string LangueDemandee()
{
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* valeur = std::getenv(variable);
        if (valeur == nullptr || *valeur == '\0') continue;
        std::string langue = valeur;
        // The cuts are made in turn at « : », « . » and « @ », so only the first entry of a
        // LANGUAGE list is kept.
        langue = langue.substr(0, langue.find(':'));
        langue = langue.substr(0, langue.find('.'));
        langue = langue.substr(0, langue.find('@'));
        if (langue == "C" || langue == "POSIX") return {};
        return langue;
    }
    return {};
}

bool LangueFrancaise()
{
    const std::string langue = LangueDemandee();
    // Only « fr » or a code starting with « fr_ » count: « fra » does not.
    return langue == "fr" || langue.rfind("fr_", 0) == 0;
}
