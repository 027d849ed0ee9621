/*
 * Formats the --lieux listing, one tab-separated row per place: place text, INSEE code, commune
 * name and resolution method. TexteLieux builds each row and calls LibelleMethode for the last
 * column. All the text stays in Windows-1252; the caller converts it.
 */
#include "cli/SortieLieux.h"

#include <cstdio>

#include "geo/CCommune.h"
#include "geo/DepartementCommune.h"
#include "records/CLieu.h"

const char* LibelleMethode(int methode)
{
    switch (methode) {
    case LIEU_PAR_CODE: return "code";
    case LIEU_PAR_NOM: return "nom";
    case LIEU_PAR_CODE_POSTAL: return "code postal";
    case LIEU_PAR_NOM_DEPARTEMENT: return "nom+d\xE9partement";
    case LIEU_PAR_ANCIEN_NOM: return "ancien nom";
    case LIEU_PAR_ANCIEN_CODE: return "ancien code";
    case LIEU_ETRANGER: return "\xE9tranger";
    // Any method value not listed here gets the default label.
    default: return "inconnu";
    }
}

std::string TexteLieux(const CLieu* lieux, int nbLieux)
{
    std::string texte;
    // A null array gives empty text whatever nbLieux says.
    for (int i = 0; lieux != nullptr && i < nbLieux; ++i) {
        const CLieu& lieu = lieux[i];
        texte += lieu.Texte();
        texte += '\t';
        // A place counts as located only if it has a commune and its method is neither unknown nor
        // foreign. A commune attached to a foreign place is not printed.
        const bool situe = lieu.m_Commune != nullptr && lieu.m_Methode != LIEU_INCONNU && lieu.m_Methode != LIEU_ETRANGER;
        if (situe) {
            texte += TexteCodeInsee(*lieu.m_Commune);
            texte += '\t';
            texte += lieu.m_Commune->m_Nom;
        } else {
            // One tab stands for the empty code and name columns, so every row keeps four columns.
            texte += '\t';
        }
        texte += '\t';
        // An unlocated place shows "foreign" if it is one. Any other unlocated place, including
        // one with a method but no commune, is labelled unknown.
        texte += LibelleMethode(situe ? lieu.m_Methode : (lieu.m_Methode == LIEU_ETRANGER ? LIEU_ETRANGER : LIEU_INCONNU));
        texte += '\n';
    }
    return texte;
}
