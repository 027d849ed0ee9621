// Cible libFuzzer : une valeur DATE quelconque devient une date, connue ou non.
#include <cstddef>
#include <cstdint>
#include <string>

#include "gedcom/CFichierGedcom.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    const std::string texte(reinterpret_cast<const char*>(donnees), taille);
    const CDate d = CFichierGedcom::LireDate(texte);
    // Une date lue est inconnue, ou tous ses instants utilisés sont des jours
    // civils valides, à minuit, entre l'an 1 et l'an 9999.
    const auto verifier = [](Instant t) {
        if (t % MS_PAR_JOUR != 0) __builtin_trap();
        const JourCivil j = JourDe(t);
        if (j.annee < 1 || j.annee > 9999 || !JourValide(j.annee, j.mois, j.jour)) __builtin_trap();
    };
    switch (d.m_Qualite) {
    case DATE_INCONNUE: break;
    case DATE_LE:
    case DATE_ABT: verifier(d.m_Date); break;
    case DATE_BEF: verifier(d.m_DateMax); break;
    case DATE_AFT: verifier(d.m_DateMin); break;
    case DATE_BET:
        verifier(d.m_DateMin);
        verifier(d.m_DateMax);
        break;
    default: __builtin_trap();
    }
    return 0;
}
