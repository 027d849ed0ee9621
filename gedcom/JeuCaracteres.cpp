// Décision du jeu de caractères d'un fichier GEDCOM et réécriture de son texte.
#include "gedcom/JeuCaracteres.h"

#include "gedcom/DecodageUtf8.h"
#include "gedcom/LigneGedcom.h"
#include "gedcom/TranscodageAnsel.h"
#include "gedcom/TranscodageIconv.h"
#include "gedcom/TranscodageUtf16.h"

namespace {

struct NomDeJeu {
    std::string_view nom;  // en capitales
    JeuCaracteres jeu;
};

// Noms écrits par les logiciels de généalogie dans la ligne CHAR. UNICODE est
// l'UTF-16 de GEDCOM 5.5 : de vrais octets UTF-16 sont reconnus avant le nom ;
// déclaré sur des octets simples, c'est de l'UTF-8.
constexpr NomDeJeu kNoms[] = {
    {"ANSEL", JeuCaracteres::Ansel},
    {"UTF-8", JeuCaracteres::Utf8},
    {"UTF8", JeuCaracteres::Utf8},
    {"UNICODE", JeuCaracteres::Utf8},
    {"UTF-16", JeuCaracteres::Utf8},
    {"IBMPC", JeuCaracteres::Ibmpc},
    {"IBM PC", JeuCaracteres::Ibmpc},
    {"IBM-PC", JeuCaracteres::Ibmpc},
    {"CP437", JeuCaracteres::Ibmpc},
    {"IBM437", JeuCaracteres::Ibmpc},
    {"DOS", JeuCaracteres::Ibmpc},
    {"MACINTOSH", JeuCaracteres::Macintosh},
    {"MAC", JeuCaracteres::Macintosh},
    {"MACROMAN", JeuCaracteres::Macintosh},
    {"MAC ROMAN", JeuCaracteres::Macintosh},
    {"ANSI", JeuCaracteres::Windows1252},
    {"ASCII", JeuCaracteres::Windows1252},
    {"WINDOWS-1252", JeuCaracteres::Windows1252},
    {"WINDOWS1252", JeuCaracteres::Windows1252},
    {"CP1252", JeuCaracteres::Windows1252},
    {"ISO-8859-1", JeuCaracteres::Windows1252},
    {"ISO8859-1", JeuCaracteres::Windows1252},
    {"LATIN1", JeuCaracteres::Windows1252},
    {"LATIN-1", JeuCaracteres::Windows1252},
};

bool EgalSansCasse(std::string_view a, std::string_view majuscules)
{
    if (a.size() != majuscules.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char c = a[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != majuscules[i]) return false;
    }
    return true;
}

// UTF-16 d'après la marque d'ordre ou les octets nuls du début de la première
// ligne (« 0 HEAD » : un chiffre, une espace, des lettres, jamais nuls).
JeuCaracteres JeuUtf16(std::string_view octets)
{
    if (octets.size() < 2) return JeuCaracteres::Windows1252;
    const auto o = [&](std::size_t i) { return static_cast<unsigned char>(octets[i]); };
    if (o(0) == 0xFF && o(1) == 0xFE) return JeuCaracteres::Utf16Petit;
    if (o(0) == 0xFE && o(1) == 0xFF) return JeuCaracteres::Utf16Gros;
    const bool quatre = octets.size() >= 4;
    if (o(0) != 0 && o(1) == 0 && (!quatre || (o(2) != 0 && o(3) == 0))) return JeuCaracteres::Utf16Petit;
    if (o(0) == 0 && o(1) != 0 && (!quatre || (o(2) == 0 && o(3) != 0))) return JeuCaracteres::Utf16Gros;
    return JeuCaracteres::Windows1252;
}

// Valeur de la première ligne « 1 CHAR » du texte ; faux s'il n'en a pas.
bool ChercherLigneCHAR(std::string_view texte, std::string& valeur)
{
    LigneGedcom ligne;
    if (!ChercherLigne(texte, "CHAR", EstLigneJeuCaracteres, ligne)) return false;
    valeur.assign(ligne.valeur);
    return true;
}

bool EstJeuAUnOctet(JeuCaracteres jeu)
{
    return jeu != JeuCaracteres::Utf8 && jeu != JeuCaracteres::Utf16Petit && jeu != JeuCaracteres::Utf16Gros;
}

// Réécrit le contenu en UTF-8 depuis le jeu nommé pour iconv ; faux (contenu
// inchangé) si iconv ne connaît pas le jeu.
bool Transcrire(std::string& contenu, std::string_view octets, const char* jeu)
{
    std::string utf8;
    if (!TranscrireVersUtf8(octets, jeu, utf8)) return false;
    contenu = std::move(utf8);
    return true;
}

}  // namespace

JeuCaracteres JeuNomme(std::string_view nom)
{
    nom = Rogner(nom);
    for (const NomDeJeu& n : kNoms)
        if (EgalSansCasse(nom, n.nom)) return n.jeu;
    return JeuCaracteres::Inconnu;
}

CJeuFichier DecoderFichier(std::string& contenu)
{
    CJeuFichier jeu;
    const JeuCaracteres utf16 = JeuUtf16(contenu);
    if (utf16 != JeuCaracteres::Windows1252) {
        std::string_view octets = contenu;
        const auto o0 = static_cast<unsigned char>(contenu[0]);
        if (o0 == 0xFF || o0 == 0xFE) octets.remove_prefix(2);  // la marque d'ordre
        jeu.lu = utf16;
        contenu = Utf16VersUtf8(octets, utf16 == JeuCaracteres::Utf16Petit);
        jeu.utf8 = true;
        jeu.declare = ChercherLigneCHAR(contenu, jeu.nomDeclare);
        if (jeu.declare) jeu.jeuDeclare = JeuNomme(jeu.nomDeclare);
        return jeu;
    }

    jeu.declare = ChercherLigneCHAR(contenu, jeu.nomDeclare);
    if (jeu.declare) jeu.jeuDeclare = JeuNomme(jeu.nomDeclare);
    jeu.lu = jeu.jeuDeclare;
    if (EstJeuAUnOctet(jeu.lu) && ReconnaitreUtf8(contenu) == FormeTexte::Utf8) jeu.lu = JeuCaracteres::Utf8;

    switch (jeu.lu) {
    case JeuCaracteres::Ansel:
        contenu = AnselVersUtf8(contenu);
        break;
    case JeuCaracteres::Ibmpc:
        if (!Transcrire(contenu, contenu, "IBM437")) jeu.lu = JeuCaracteres::Windows1252;
        break;
    case JeuCaracteres::Macintosh:
        if (!Transcrire(contenu, contenu, "MACINTOSH")) jeu.lu = JeuCaracteres::Windows1252;
        break;
    default:
        break;
    }
    jeu.utf8 = !(jeu.lu == JeuCaracteres::Windows1252 || jeu.lu == JeuCaracteres::Inconnu);
    return jeu;
}
