#pragma once
// Lecture des fichiers texte (GEDCOM, répertoire géographique) : le fichier
// entier en mémoire, son découpage en lignes et la conversion tolérante des nombres.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <cstdint>

// Plus grand fichier lu : au-delà, ce n'est ni une généalogie ni un répertoire
// géographique, et le lire épuiserait la mémoire.
inline constexpr std::int64_t TAILLE_FICHIER_MAX = std::int64_t{512} * 1024 * 1024;

// Lit tout le fichier (octets tels quels), en l'ouvrant une seule fois. Un
// dossier, un tube nommé, un périphérique (/dev/zero) ou une prise sont refusés
// avant toute lecture, comme un fichier de plus de TAILLE_FICHIER_MAX octets ;
// une lecture qui échoue en route fait échouer le tout. Faux s'il n'a pu être
// ouvert ou lu ; le contenu est alors vide et la raison, en français et en
// Windows-1252, est donnée quand on la demande.
bool LireFichierEntier(const std::string& chemin, std::string& contenu, std::string* raison = nullptr);

// Découpe un texte en lignes : CR LF, LF ou CR terminent une ligne, la fin de
// ligne n'en fait pas partie, et la dernière ligne peut n'avoir pas de fin. Un
// texte vide n'a aucune ligne. Une marque d'ordre UTF-8 en tête est sautée,
// sauf quand le texte est un morceau pris plus loin dans un fichier (debut faux).
class CDecoupeurLignes {
public:
    explicit CDecoupeurLignes(std::string_view texte, bool debut = true) : m_Reste(texte)
    {
        if (debut && m_Reste.substr(0, 3) == "\xEF\xBB\xBF") m_Reste.remove_prefix(3);
    }
    // Pose la ligne suivante (sans sa fin) ; faux quand le texte est épuisé.
    bool Suivante(std::string_view& ligne);

private:
    std::string_view m_Reste;
    // Le premier LF à partir du début du reste (ou sa fin), une fois cherché.
    const char* m_ProchainLf = nullptr;
};

// Entier en tête du texte, comme atoi : blancs de tête, signe, chiffres ; le
// reste est ignoré ; 0 sans chiffre ; borné à la plage d'un int.
int EntierEnTete(std::string_view texte);

// Réel en tête du texte, comme atof avec le point décimal : blancs de tête,
// signe, nombre décimal ; le reste est ignoré ; 0 sans nombre.
double ReelEnTete(std::string_view texte);

// Lit un fichier de couples de codes « premier;second;… » après sa ligne
// d'en-tête : une ligne sans ses deux codes positifs est sautée. Faux si le
// fichier n'a pu être lu.
bool LireCouplesDeCodes(const std::string& chemin, std::vector<std::pair<int, int>>& couples);
