// Les options du programme kavrel traitées avant d'ouvrir l'écran.
#include "app/wx/OptionsFenetre.h"

#include <string_view>

#include "app/logic/Version.h"
#include "geo/DossierDonnees.h"
#include "records/Encodage.h"

// Help text printed by --help and -h, ending with a blank line so that the data-search text
// written right after it is set apart.
const char* const TEXTE_AIDE_FENETRE =
    "Usage : kavrel [OPTIONS] [FICHIER.ged]\n"
    "\n"
    "Ouvre la fenêtre de Kavrel : une généalogie GEDCOM, donnée sur la ligne de\n"
    "commande ou chargée par le menu Fichier › Ouvrir, est jouée comme un film\n"
    "sur la carte de France.\n"
    "\n"
    "Options :\n"
    "  --version     la version du programme et sa licence\n"
    "  -h, --help    cette aide\n"
    "\n"
    "Sans écran (variable DISPLAY vide ou fausse), la fenêtre ne peut s'ouvrir :\n"
    "kavrel-analyse fait le même chargement sans fenêtre.\n"
    "\n";

std::optional<int> TraiterOptionsSansFenetre(int argc, const char* const* argv, std::FILE* sortie)
{
    // Scans from argv[1] in order; the first --version or --help/-h found decides the answer, and
    // any other argument is skipped without error.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--version") {
            // The version text is converted from Windows-1252 to UTF-8 before being written.
            std::fputs(Cp1252VersUtf8(TexteVersion("kavrel")).c_str(), sortie);
            return 0;
        }
        if (arg == "--help" || arg == "-h") {
            std::fputs(TEXTE_AIDE_FENETRE, sortie);
            std::fputs(Cp1252VersUtf8(TEXTE_RECHERCHE_DONNEES).c_str(), sortie);
            return 0;
        }
    }
    // Also reached when argc is 1 or less.
    return std::nullopt;
}
