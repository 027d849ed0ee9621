// Numéro du département d'une commune ou d'un code postal.
#include "geo/DepartementCommune.h"

#include <cstdio>

#include "geo/CCommune.h"

namespace {

// Premier code postal de la Haute-Corse.
constexpr int PREMIER_POSTAL_HAUTE_CORSE = 20200;

}  // namespace

int DepartementDuCodePostal(int codePostal)
{
    // The first two digits of a five-digit postal code are taken by dividing by 1000.
    const int numero = codePostal / 1000;
    // Only within the Corse-du-Sud number range do postal codes from 20200 upward go to
    // NUMERO_HAUTE_CORSE.
    if (numero == NUMERO_CORSE_DU_SUD && codePostal >= PREMIER_POSTAL_HAUTE_CORSE) return NUMERO_HAUTE_CORSE;
    return numero;
}

int DepartementDe(const CCommune& commune)
{
    // Corsican INSEE codes are stored as digits, so they alone can't tell the two departments
    // apart, and the postal code decides.
    const int numero = commune.m_CodeInsee / 1000;
    if (numero == NUMERO_CORSE_DU_SUD) return DepartementDuCodePostal(commune.m_CodePostal);
    return numero;
}

std::string TexteCodeInsee(const CCommune& commune)
{
    char code[16];
    const int c = commune.m_CodeInsee;
    // A Corsican code is printed as "2A" or "2B" followed by its last three digits, as in 2A004.
    // Other codes are zero-padded to five digits, so 1053 gives "01053".
    if (c / 1000 == NUMERO_CORSE_DU_SUD && c >= 0)
        std::snprintf(code, sizeof code, "2%c%03d", DepartementDe(commune) == NUMERO_HAUTE_CORSE ? 'B' : 'A', c % 1000);
    else
        std::snprintf(code, sizeof code, "%05d", c);
    return code;
}
