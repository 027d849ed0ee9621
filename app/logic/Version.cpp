// Version, auteurs et licence de Kavrel.
#include "app/logic/Version.h"

#include "VersionKavrel.h"

namespace {

// Le programme est sous GPL version 3 ou ultérieure ; les données
// géographiques gardent la Licence Ouverte de leurs producteurs.
constexpr const char* TEXTE_LICENCE =
    "Licence GPL version 3 ou ult\xE9rieure <https://gnu.org/licenses/gpl.html>.\n"
    "Ceci est un logiciel libre : vous pouvez le modifier et le redistribuer.\n"
    "Il n'y a AUCUNE GARANTIE, dans la mesure permise par la loi.\n"
    "Donn\xE9" "es g\xE9ographiques : INSEE, La Poste, IGN, Etalab, B. David, G. David,\n"
    "sous Licence Ouverte (Etalab).\n";

}  // namespace

// Returns the version macro from the build header as a string.
std::string NumeroVersion()
{
    return KAVREL_VERSION;
}

std::string TexteVersion(const std::string& programme)
{
    return programme + " (Kavrel) " + KAVREL_VERSION + "\nCopyright \xA9 " + KAVREL_ANNEE +
           " l'\xE9quipe Kavrel\n" + TEXTE_LICENCE;
}

// Fills every field of the about box, reusing the licence text that the version output prints;
// literals are split after a hex escape so that the escape does not swallow the letters that
// follow it.
CInfosAPropos InfosAPropos()
{
    CInfosAPropos infos;
    infos.version = KAVREL_VERSION;
    infos.description = "Le film d'une g\xE9n\xE9" "alogie sur la carte de France.";
    infos.copyright = std::string("\xA9 ") + KAVREL_ANNEE + " l'\xE9quipe Kavrel";
    infos.licence = TEXTE_LICENCE;
    infos.credits = "Donn\xE9" "es g\xE9ographiques : INSEE, La Poste, IGN, Etalab, B. David, G. David "
                    "(Licence Ouverte, Etalab).";
    infos.siteWeb = "https://github.com/kavrel/kavrel";
    return infos;
}
