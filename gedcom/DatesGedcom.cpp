// Dates GEDCOM : phrases de date, calendrier grégorien et calendrier républicain.
#include <string_view>

#include "gedcom/CFichierGedcom.h"
#include "gedcom/LigneGedcom.h"

namespace {

// Au-delà, une année est une faute de saisie ; elle donnerait aussi des
// instants hors de la ligne de temps.
constexpr std::int64_t ANNEE_MAX = 9999;

// Jours depuis le 1er janvier 1970 du 1er janvier 1900, origine du calcul républicain.
constexpr std::int64_t JOUR_1900 = JoursDepuisCivil(1900, 1, 1);

int MoisGregorien(std::string_view code)
{
    constexpr std::string_view codes[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                            "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    for (int i = 0; i < 12; ++i)
        if (code == codes[i]) return i + 1;
    return 0;
}

// Année républicaine : chiffres décimaux de tête, ou chiffres romains de I à XIV
// (seul le premier mot compte).
std::int64_t AnneeRepublicaine(std::string_view texte)
{
    constexpr std::string_view romains[14] = {"I",  "II",  "III", "IV", "V",   "VI",   "VII",
                                              "VIII", "IX", "X",   "XI", "XII", "XIII", "XIV"};
    const std::string_view mot = texte.substr(0, texte.find(' '));
    for (int i = 0; i < 14; ++i)
        if (mot == romains[i]) return i + 1;
    return LireChiffres(texte);
}

bool AnneeNulle(Instant t)
{
    return JourDe(t).annee == 0;
}

}  // namespace

CDate CFichierGedcom::LireDate(const std::string& texte, CDateEcrite* ecrite)
{
    CDate date;
    if (texte.empty()) {
        if (ecrite != nullptr) *ecrite = CDateEcrite();
        return date;
    }
    const std::string motCle = texte.substr(0, 3);
    const std::string reste = texte.size() > 4 ? texte.substr(4) : std::string();
    Precision precisionDebut = Precision::Jour;
    Precision precisionFin = Precision::Jour;
    bool annuler = false;
    if (motCle == "ABT") {
        date.m_Qualite = DATE_ABT;
        date.m_Date = LireInstant(reste, precisionDebut);
        annuler = AnneeNulle(date.m_Date);
    } else if (motCle == "BEF") {
        date.m_Qualite = DATE_BEF;
        date.m_DateMax = LireInstant(reste, precisionFin);
        annuler = AnneeNulle(date.m_DateMax);
    } else if (motCle == "AFT") {
        date.m_Qualite = DATE_AFT;
        date.m_DateMin = LireInstant(reste, precisionDebut);
        annuler = AnneeNulle(date.m_DateMin);
    } else if (motCle == "BET") {
        // Chaque borne est lue dans son propre texte, avant et après « AND ».
        date.m_Qualite = DATE_BET;
        const std::size_t et = reste.find("AND");
        const std::string_view borneBasse = std::string_view(reste).substr(0, et);
        date.m_DateMin = LireInstant(std::string(Rogner(borneBasse)), precisionDebut);
        if (et != std::string::npos)
            date.m_DateMax = LireInstant(et + 4 <= reste.size() ? reste.substr(et + 4) : "", precisionFin);
        annuler = AnneeNulle(date.m_DateMin) || AnneeNulle(date.m_DateMax);
    } else {
        // EST n'est pas une estimation du programme : la date est lue comme exacte.
        date.m_Qualite = DATE_LE;
        date.m_Date = LireInstant(motCle == "EST" ? reste : texte, precisionDebut);
        annuler = AnneeNulle(date.m_Date);
    }
    if (annuler) date.m_Qualite = DATE_INCONNUE;
    if (ecrite != nullptr) {
        ecrite->qualite = static_cast<std::int8_t>(date.m_Qualite);
        ecrite->jourDebut =
            CDateEcrite::JourDe(date.m_Qualite == DATE_AFT || date.m_Qualite == DATE_BET ? date.m_DateMin : date.m_Date);
        ecrite->jourFin = CDateEcrite::JourDe(date.m_DateMax);
        ecrite->precisionDebut = precisionDebut;
        ecrite->precisionFin = precisionFin;
        if (annuler) *ecrite = CDateEcrite();
        ecrite->illisible = date.m_Qualite == DATE_INCONNUE;
    }
    return date;
}

namespace {

// Jour, mois et année d'une date écrite à la manière grégorienne (voir
// LireDateGregorienne) ; le jour et le mois lus sont signalés.
struct CJourMoisAnnee {
    std::int64_t jour = 1;
    int mois = 1;
    std::int64_t annee = 0;
    bool jourLu = false;
    bool moisLu = false;
    bool avantJesusChrist = false;  // l'année est suivie de « BC » ou « B.C. »
};

CJourMoisAnnee LireJourMoisAnnee(std::string_view t)
{
    CJourMoisAnnee d;
    std::size_t position = 0;
    for (;;) {
        const std::size_t espace = t.find(' ', position);
        const std::string_view jeton = t.substr(position, espace == std::string_view::npos ? t.npos : espace - position);
        int moisLu = 0;
        if (jeton.size() == 1 || jeton.size() == 2) {
            d.jour = LireChiffres(jeton);
            d.jourLu = true;
        } else if (jeton.size() == 3 && (moisLu = MoisGregorien(jeton)) != 0) {
            d.mois = moisLu;
            d.moisLu = true;
        } else {
            // Jeton vide, mot de trois lettres inconnu ou jeton long : l'année.
            d.annee = LireChiffres(jeton);
            if (espace != std::string_view::npos) {
                const std::string_view suite = t.substr(espace + 1);
                const std::string_view mot = suite.substr(0, suite.find(' '));
                d.avantJesusChrist = mot == "BC" || mot == "B.C.";
            }
            break;
        }
        if (espace == std::string_view::npos) break;
        position = espace + 1;
    }
    return d;
}

// Ce que nomme une date écrite à la manière grégorienne : un jour, un mois ou
// une année seule.
Precision PrecisionDe(const CJourMoisAnnee& d)
{
    if (d.jourLu) return Precision::Jour;
    return d.moisLu ? Precision::Mois : Precision::Annee;
}

// « 18 BRUM 8 » nomme un jour, « BRUM 8 » un mois, « 8 » une année.
Precision PrecisionRepublicaine(std::string_view texte)
{
    const std::size_t espace1 = texte.find(' ');
    if (espace1 == std::string_view::npos) return Precision::Annee;
    const std::string_view suite = texte.substr(espace1 + 1);
    const std::size_t espace2 = suite.find(' ');
    if (suite.substr(0, espace2).empty()) return Precision::Annee;
    if (espace2 == std::string_view::npos || espace2 + 1 >= suite.size()) return Precision::Mois;
    return Precision::Jour;
}

Instant InstantGregorien(const CJourMoisAnnee& d)
{
    // Les années avant Jésus-Christ sont hors de la ligne de temps des généalogies.
    if (d.annee == 0 || d.annee > ANNEE_MAX || d.avantJesusChrist) return INSTANT_INCONNU;
    if (!JourValide(d.annee, d.mois, static_cast<int>(d.jour))) return INSTANT_INCONNU;
    return InstantDe(d.annee, d.mois, static_cast<int>(d.jour));
}

Instant InstantJulien(const CJourMoisAnnee& d)
{
    if (d.annee == 0 || d.annee > ANNEE_MAX || d.avantJesusChrist) return INSTANT_INCONNU;
    if (!JourValideJulien(d.annee, d.mois, static_cast<int>(d.jour))) return INSTANT_INCONNU;
    // Une année seule reste le 1er janvier de cette année : les deux calendriers
    // la commencent à quelques jours près, et la date ne dit que l'année.
    if (!d.jourLu && !d.moisLu) return InstantDe(d.annee, 1, 1);
    return JoursDepuisJulien(d.annee, d.mois, static_cast<int>(d.jour)) * MS_PAR_JOUR;
}

}  // namespace

Instant CFichierGedcom::LireDateGregorienne(const std::string& texte)
{
    return InstantGregorien(LireJourMoisAnnee(texte));
}

Instant CFichierGedcom::LireDateJulienne(const std::string& texte)
{
    return InstantJulien(LireJourMoisAnnee(texte));
}

Instant CFichierGedcom::LireInstant(const std::string& texte)
{
    Precision precision;
    return LireInstant(texte, precision);
}

Instant CFichierGedcom::LireInstant(const std::string& texte, Precision& precision)
{
    precision = Precision::Jour;
    const std::size_t debut = texte.find_first_not_of(' ');
    if (debut == std::string::npos) return LireDateGregorienne("");
    const std::string_view t = std::string_view(texte).substr(debut);
    if (t[0] == '@') {
        // Échappement de calendrier : républicain, grégorien et julien sont lus ;
        // les autres (hébreu, inconnu) donnent une date inconnue.
        const std::size_t fermant = t.find('@', 1);
        const std::string date =
            (fermant == std::string_view::npos || fermant + 2 > t.size()) ? std::string() : std::string(t.substr(fermant + 2));
        const std::string_view echappement = t.substr(0, fermant == std::string_view::npos ? t.size() : fermant + 1);
        if (echappement == "@#DGREGORIAN@" || echappement == "@#DJULIAN@") {
            const CJourMoisAnnee d = LireJourMoisAnnee(date);
            precision = PrecisionDe(d);
            return echappement == "@#DJULIAN@" ? InstantJulien(d) : InstantGregorien(d);
        }
        if (t.size() < 4 || t[3] != 'F') return INSTANT_INCONNU;
        precision = PrecisionRepublicaine(date);
        return LireDateRepublicaine(date);
    }
    if (t[0] == '(') return INSTANT_INCONNU;
    const CJourMoisAnnee d = LireJourMoisAnnee(t);
    precision = PrecisionDe(d);
    return InstantGregorien(d);
}

Instant CFichierGedcom::LireDateRepublicaine(const std::string& texte)
{
    const std::string_view t = texte;
    const std::size_t espace1 = t.find(' ');
    const std::string_view t1 = t.substr(0, espace1);
    if (t1.empty()) return INSTANT_INCONNU;
    std::string_view t2;
    std::string_view t3;
    if (espace1 != std::string_view::npos) {
        const std::string_view suite = t.substr(espace1 + 1);
        const std::size_t espace2 = suite.find(' ');
        t2 = suite.substr(0, espace2);
        if (espace2 != std::string_view::npos) t3 = suite.substr(espace2 + 1);
    }

    std::int64_t jour = 1;
    int mois = 1;
    std::int64_t annee = 0;
    if (!t2.empty() && !t3.empty()) {
        jour = LireChiffres(t1);
        mois = MoisRepublicain(std::string(t2));
        annee = AnneeRepublicaine(t3);
    } else if (!t2.empty()) {
        mois = MoisRepublicain(std::string(t1));
        annee = AnneeRepublicaine(t2);
    } else {
        annee = AnneeRepublicaine(t1);
    }

    // Douze mois de 30 jours, puis cinq ou six jours complémentaires (mois 13).
    if (annee < 1 || annee > ANNEE_MAX) return INSTANT_INCONNU;
    if (mois < 1 || mois > 13) return INSTANT_INCONNU;
    // Le sixième jour complémentaire n'existe que dans les années sextiles.
    const bool sextile = annee % 4 == 3;
    if (jour < 1 || jour > (mois == 13 ? (sextile ? 6 : 5) : 30)) return INSTANT_INCONNU;

    // Le 1er vendémiaire an I tombe le 22 septembre 1792 ; une année sur quatre a
    // six jours complémentaires (ans III, VII, XI, …).
    const std::int64_t n = (annee * 1461) / 4 + jour + mois * 30 - 39577;  // jours depuis le 1er janvier 1900
    const Instant resultat = (JOUR_1900 + n) * MS_PAR_JOUR;
    return JourDe(resultat).annee > ANNEE_MAX ? INSTANT_INCONNU : resultat;
}

int CFichierGedcom::MoisRepublicain(const std::string& code)
{
    constexpr std::string_view codes[13] = {"VEND", "BRUM", "FRIM", "NIVO", "PLUV", "VENT", "GERM",
                                            "FLOR", "PRAI", "MESS", "THER", "FRUC", "COMP"};
    for (int i = 0; i < 13; ++i)
        if (code == codes[i]) return i + 1;
    return 0;
}
