#include "records/TexteDateFrancais.h"

namespace {

// Noms des mois, en Windows-1252.
constexpr const char* MOIS[12] = {"janvier", "f\xE9vrier", "mars",      "avril",   "mai",      "juin",
                                  "juillet", "ao\xFBt",    "septembre", "octobre", "novembre", "d\xE9" "cembre"};

void AjouterDeuxChiffres(std::string& texte, int n)
{
    texte += static_cast<char>('0' + n / 10 % 10);
    texte += static_cast<char>('0' + n % 10);
}

void AjouterAnnee(std::string& texte, std::int64_t annee)
{
    // Les années des généalogies ont quatre chiffres ; au-delà, le nombre entier.
    if (annee >= 1000 && annee <= 9999) {
        AjouterDeuxChiffres(texte, static_cast<int>(annee / 100));
        AjouterDeuxChiffres(texte, static_cast<int>(annee % 100));
    } else {
        texte += std::to_string(annee);
    }
}

// Un instant avec ce qu'il nomme : « le 1er mars 1850 » (l'article après
// « vers », « avant », « entre »…), « mars 1850 », « 1850 » ; en forme
// courte « 01/03/1850 », « 03/1850 », « 1850 ».
void AjouterInstant(std::string& texte, Instant t, Precision precision, FormeDate forme, bool article)
{
    const JourCivil c = JourDe(t);
    if (forme == FormeDate::Courte) {
        if (precision == Precision::Jour) {
            AjouterDeuxChiffres(texte, c.jour);
            texte += '/';
        }
        if (precision != Precision::Annee) {
            AjouterDeuxChiffres(texte, c.mois);
            texte += '/';
        }
        AjouterAnnee(texte, c.annee);
        return;
    }
    if (precision == Precision::Jour) {
        if (article) texte += "le ";
        if (c.jour == 1)
            texte += "1er";
        else
            texte += std::to_string(c.jour);
        texte += ' ';
    }
    if (precision != Precision::Annee) {
        texte += MOIS[c.mois - 1];
        texte += ' ';
    }
    AjouterAnnee(texte, c.annee);
}

// La phrase d'une date : qualité et instants avec leur précision.
std::string Phrase(const CDateEcrite& d, FormeDate forme)
{
    const bool courte = forme == FormeDate::Courte;
    std::string texte;
    switch (d.qualite) {
    case DATE_LE:
        AjouterInstant(texte, d.Debut(), d.precisionDebut, forme, false);
        break;
    case DATE_ABT:
        texte = courte ? "v. " : "vers ";
        AjouterInstant(texte, d.Debut(), d.precisionDebut, forme, true);
        break;
    case DATE_BEF:
        texte = courte ? "av. " : "avant ";
        AjouterInstant(texte, d.Fin(), d.precisionFin, forme, true);
        break;
    case DATE_AFT:
        texte = courte ? "ap. " : "apr\xE8s ";
        AjouterInstant(texte, d.Debut(), d.precisionDebut, forme, true);
        break;
    case DATE_BET:
        if (!courte) texte = "entre ";
        AjouterInstant(texte, d.Debut(), d.precisionDebut, forme, true);
        texte += courte ? "-" : " et ";
        AjouterInstant(texte, d.Fin(), d.precisionFin, forme, true);
        break;
    default:
        break;
    }
    return texte;
}

// La phrase d'une date du programme, sans précision venue du fichier.
CDateEcrite EcritureDe(const CDate& date)
{
    CDateEcrite d;
    d.qualite = static_cast<std::int8_t>(date.m_Qualite);
    d.jourDebut = CDateEcrite::JourDe(date.m_Qualite == DATE_AFT || date.m_Qualite == DATE_BET ? date.m_DateMin : date.m_Date);
    d.jourFin = CDateEcrite::JourDe(date.m_DateMax);
    return d;
}

}  // namespace

std::string TexteDateFrancais(const CDate& date, const CDateEcrite& ecrite, FormeDate forme)
{
    if (date.m_Qualite < DATE_LE || date.m_Qualite > DATE_BET) return {};
    // Le fichier donnait une date et l'estimation l'a gardée, ou placée dans
    // ce qu'elle dit : sa phrase, telle que le généalogiste l'a écrite.
    if (ecrite.qualite >= DATE_LE && ecrite.qualite <= DATE_BET && date.m_Coherente) return Phrase(ecrite, forme);
    // Sinon le jour vient du programme : seule l'année a un sens.
    if (date.m_Qualite == DATE_LE) {
        std::string texte = forme == FormeDate::Courte ? "v. " : "vers ";
        AjouterAnnee(texte, JourDe(date.m_Date).annee);
        texte += forme == FormeDate::Courte ? " (est.)" : " (estim\xE9" "e)";
        return texte;
    }
    return Phrase(EcritureDe(date), forme);
}

std::string TexteJourFrancais(Instant t)
{
    std::string texte;
    AjouterInstant(texte, t, Precision::Jour, FormeDate::Longue, false);
    return texte;
}
