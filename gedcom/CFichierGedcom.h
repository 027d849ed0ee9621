#pragma once
// Lecteur de fichiers GEDCOM : remplit les quatre tables de la généalogie.
#include <string>

#include "records/CDate.h"

class CIndividu;
class CUnion;
class CEvenement;
class CLieu;
class Retour;

class CFichierGedcom {
public:
    int m_NbIndividus = 0;
    int m_NbEvenements = 0;
    int m_NbLieux = 0;
    int m_NbUnions = 0;
    bool m_Ansel = false;
    bool m_Utf8 = false;

    virtual ~CFichierGedcom() = default;

    // Lit le fichier dans les tables, montre le résumé « Données lues » par le
    // retour, puis relie les enregistrements et complète les naissances et décès.
    void Lire(const std::string& chemin, CIndividu* individus, CUnion* unions, CEvenement* evenements,
              CLieu* lieux, Retour& retour);

    static CDate LireDate(const std::string& texte);
    static Instant LireInstant(const std::string& texte);
    static Instant LireDateGregorienne(const std::string& texte);
    static Instant LireDateRepublicaine(const std::string& texte);
    static int MoisRepublicain(const std::string& code);
};
