/*
 * Turns the kavrel-analyse command line into a COptionsAnalyse in one pass over argv, then checks
 * the rules that link options together. Options are matched by exact text. An option that takes a
 * value consumes the next argument. The first bad value stops parsing, with a UTF-8 message in
 * erreur. After the loop, --help or --version ends the checks; otherwise a GEDCOM file is
 * required, and options that only make sense with --film, --carte or --png are refused without
 * them.
 */
#include "cli/OptionsAnalyse.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/logic/BornesVue.h"
#include "film/BornesFilm.h"

const char* const TEXTE_AIDE =
    "Usage : kavrel-analyse [OPTIONS] FICHIER.ged\n"
    "\n"
    "Charge une généalogie GEDCOM comme la fenêtre de Kavrel, sans l'afficher :\n"
    "lecture, lieux, estimation des dates et des lieux, tri des événements.\n"
    "Écrit DatesIncoherentes.txt, LieuxIndetermines.txt et LieuxEtrangers.txt à\n"
    "côté du fichier et imprime chaque boîte de message que la fenêtre montrerait.\n"
    "\n"
    "Options :\n"
    "  --donnees DOSSIER        dossier des fichiers du répertoire géographique\n"
    "                           (sans cette option : la recherche ci-dessous)\n"
    "  --maintenant AAAA-MM-JJ  le moment présent (minuit de ce jour)\n"
    "  --chronologie            imprime l'index des événements\n"
    "  --lieux                  imprime chaque lieu distinct : son texte, le code et le\n"
    "                           nom de sa commune, et comment elle a été trouvée (code,\n"
    "                           nom, code postal, nom+département, ancien nom, ancien\n"
    "                           code, étranger, inconnu)\n"
    "  --carte AAAA-MM-JJ       imprime la carte telle qu'elle est ce jour-là\n"
    "  --svg FICHIER            avec --carte : dessine aussi la carte en SVG\n"
    "  --png FICHIER            avec --carte : dessine aussi la carte en PNG\n"
    "                           (1270x870, ou la taille de --taille)\n"
    "  --film FICHIER           écrit le film en vidéo : .mp4 (H.264) ou .webm (VP9)\n"
    "  --du AAAA-MM-JJ          avec --film : premier jour des événements montrés\n"
    "  --au AAAA-MM-JJ          avec --film : dernier jour des événements montrés\n"
    "  --vitesse N              avec --film : événements par seconde, de 0.01 à 100 (1)\n"
    "  --taille LxH             avec --film ou --png : taille de l'image (1280x720)\n"
    "  --images-par-seconde N   avec --film : cadence de la vidéo, de 1 à 120 (25)\n"
    "  --familles, --enfants, --isoles, --departements\n"
    "                           avec --svg, --png ou --film : coche la case\n"
    "  --lisible                avec --svg, --png ou --film : carte lisible (étiquettes\n"
    "                           sans chevauchement, contours fins)\n"
    "  --legende                avec --svg, --png ou --film : la légende de la carte\n"
    "  --zoom Z                 avec --svg, --png ou --film : l'échelle de la carte, de 0.05 à 200 (0.5)\n"
    "  --decalage X,Y           avec --svg, --png ou --film : le décalage de la carte, de -2000 à 3150 km (0,0)\n"
    "  --cadrage C              avec --svg, --png ou --film : ce que montre la carte quand\n"
    "                           --zoom et --decalage ne sont pas donnés : famille (les\n"
    "                           communes de la période), france, ou suivre (la caméra suit\n"
    "                           l'action) ; par défaut suivre pour --film, famille pour\n"
    "                           --png, et pour --svg seul la vue de départ (0.5 et 0,0)\n"
    "  --temps                  imprime la durée de chaque étape sur l'erreur standard\n"
    "  --version                la version du programme et sa licence\n"
    "  -h, --help               cette aide\n"
    "\n"
    "Statut de sortie : 0 chargement terminé, 1 aucun lieu reconnu comme commune,\n"
    "2 usage incorrect, fichier illisible ou données manquantes.\n"
    "\n";

std::optional<Instant> LireJourIso(const std::string& texte)
{
    int a = 0, m = 0, j = 0;
    // Only the exact form with ten characters is accepted: "2026-1-01" fails on its length before
    // any digit is read.
    if (texte.size() != 10 || texte[4] != '-' || texte[7] != '-') return std::nullopt;
    const char* d = texte.data();
    // Each field must be consumed entirely by from_chars: "2026-0a-01" stops at 'a' and is
    // rejected. JourValide then refuses dates that do not exist.
    if (std::from_chars(d, d + 4, a).ptr != d + 4) return std::nullopt;
    if (std::from_chars(d + 5, d + 7, m).ptr != d + 7) return std::nullopt;
    if (std::from_chars(d + 8, d + 10, j).ptr != d + 10) return std::nullopt;
    if (!JourValide(a, m, j)) return std::nullopt;
    return InstantDe(a, m, j);
}

bool LireTaille(const std::string& texte, int& largeur, int& hauteur)
{
    // Splits at the first 'x'. For "1280x720", the width is read from "1280" and the height from
    // "720".
    const auto x = texte.find('x');
    if (x == std::string::npos) return false;
    const char* d = texte.data();
    const char* fin = d + texte.size();
    int l = 0, h = 0;
    // An overflowing width such as "99999999999x1" leaves l at 0, because from_chars does not
    // change the value when it is out of range, so the positivity check rejects it.
    if (x == 0 || std::from_chars(d, d + x, l).ptr != d + x) return false;
    // "1280x" fails the bounds test, and "1280x720x" fails because the height text is not read to
    // its end.
    if (x + 1 >= texte.size() || std::from_chars(d + x + 1, fin, h).ptr != fin) return false;
    if (l <= 0 || h <= 0) return false;
    // The outputs are written only on success; on failure the caller's values are untouched.
    largeur = l;
    hauteur = h;
    return true;
}

namespace {

bool LireReel(const std::string& texte, double& valeur)
{
    // Without this test, strtod on an empty string would stop at its terminator and the function
    // would accept it as 0.
    if (texte.empty()) return false;
    char* fin = nullptr;
    valeur = std::strtod(texte.c_str(), &fin);
    // The whole text must be a number: "1.5" is accepted, "1.5s" is rejected.
    return fin != nullptr && *fin == '\0';
}

// Nombre écrit sans zéros inutiles : 0.05, 200, -2000.
std::string TexteReel(double valeur)
{
    char texte[32];
    std::snprintf(texte, sizeof texte, "%g", valeur);
    return texte;
}

}  // namespace

bool LireOptions(int argc, const char* const* argv, COptionsAnalyse& options, std::string& erreur)
{
    // Only the first film-only option is kept; it is named in the message after the loop if --film
    // is missing.
    std::string optionDuFilm;  // la première option qui n'a de sens qu'avec --film
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (optionDuFilm.empty() &&
            (arg == "--du" || arg == "--au" || arg == "--vitesse" || arg == "--images-par-seconde"))
            optionDuFilm = arg;
        // Advances i past the value it consumes, so the value is never read as an option. It fails
        // when the option is the last argument.
        auto valeur = [&](std::string& v) {
            if (i + 1 >= argc) {
                erreur = "l'option " + arg + " attend une valeur";
                return false;
            }
            v = argv[++i];
            return true;
        };
        std::string v;
        // A repeated option overwrites the earlier one: "--du A --du B" keeps B.
        if (arg == "-h" || arg == "--help") {
            options.aide = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--donnees") {
            if (!valeur(options.donnees)) return false;
        } else if (arg == "--maintenant" || arg == "--carte" || arg == "--du" || arg == "--au") {
            if (!valeur(v)) return false;
            const auto jour = LireJourIso(v);
            if (!jour) {
                erreur = "date invalide pour " + arg + " : « " + v + " » (attendu AAAA-MM-JJ)";
                return false;
            }
            (arg == "--carte" ? options.carte : arg == "--du" ? options.du : arg == "--au" ? options.au
                                                                                           : options.maintenant) = *jour;
        } else if (arg == "--png") {
            if (!valeur(options.png)) return false;
        } else if (arg == "--film") {
            if (!valeur(options.film)) return false;
        } else if (arg == "--vitesse") {
            if (!valeur(v)) return false;
            // The parsed value is stored before the bounds check, but a rejected value ends
            // parsing, so it is never used.
            if (!LireReel(v, options.vitesse) || !VitesseFilmPermise(options.vitesse)) {
                erreur = TexteVitesseFilmInvalide(v);
                return false;
            }
        } else if (arg == "--taille") {
            if (!valeur(v)) return false;
            int l = 0, h = 0;
            if (!LireTaille(v, l, h)) {
                erreur = "taille invalide : « " + v + " » (attendu LxH, par exemple 1280x720)";
                return false;
            }
            options.largeur = l;
            options.hauteur = h;
        } else if (arg == "--images-par-seconde") {
            if (!valeur(v)) return false;
            // Bornes et entier vérifiés sur le réel, avant toute conversion.
            double ips = 0;
            // The negated range test also rejects NaN, since every comparison with NaN is false.
            // The floor test rejects "25.5". Both run before the cast, so a huge value never
            // overflows int.
            if (!LireReel(v, ips) || !(ips >= IMAGES_PAR_SECONDE_MIN && ips <= IMAGES_PAR_SECONDE_MAX) ||
                ips != std::floor(ips)) {
                erreur = TexteImagesParSecondeInvalide(v);
                return false;
            }
            options.imagesParSeconde = static_cast<int>(ips);
        } else if (arg == "--chronologie") {
            options.chronologie = true;
        } else if (arg == "--svg") {
            if (!valeur(options.svg)) return false;
        } else if (arg == "--familles") {
            options.familles = true;
        } else if (arg == "--enfants") {
            options.enfants = true;
        } else if (arg == "--isoles") {
            options.isoles = true;
        } else if (arg == "--departements") {
            options.departements = true;
        } else if (arg == "--lisible") {
            options.lisible = true;
        } else if (arg == "--legende") {
            options.legende = true;
        } else if (arg == "--zoom") {
            // Giving the view explicitly makes it win over any --cadrage in VueDeLaCarte.
            options.vueDonnee = true;
            if (!valeur(v)) return false;
            if (!LireReel(v, options.zoom) || !ZoomPermis(options.zoom)) {
                erreur = "zoom invalide : « " + v + " » (un nombre de " + TexteReel(ZOOM_MIN) + " à " +
                         TexteReel(ZOOM_MAX) + " pixels par km est attendu)";
                return false;
            }
        } else if (arg == "--cadrage") {
            if (!valeur(v)) return false;
            options.cadrage = LireCadrage(v);
            // LireCadrage can also return Vue, which the command refuses; only famille, france and
            // suivre pass.
            if (!options.cadrage || *options.cadrage == CadrageFilm::Vue) {
                erreur = "cadrage invalide : « " + v + " » (attendu famille, france ou suivre)";
                return false;
            }
        } else if (arg == "--decalage") {
            options.vueDonnee = true;
            if (!valeur(v)) return false;
            const auto virgule = v.find(',');
            // Splits at the first comma: "10,-5" gives X 10 and Y -5, while "10,5,3" fails because
            // "5,3" is not a whole number.
            if (virgule == std::string::npos || !LireReel(v.substr(0, virgule), options.decalageX) ||
                !LireReel(v.substr(virgule + 1), options.decalageY) || !DecalagePermis(options.decalageX) ||
                !DecalagePermis(options.decalageY)) {
                erreur = "décalage invalide : « " + v + " » (attendu X,Y, deux nombres de " +
                         TexteReel(DECALAGE_MIN) + " à " + TexteReel(DECALAGE_MAX) + " km)";
                return false;
            }
        } else if (arg == "--temps") {
            options.temps = true;
        } else if (arg == "--lieux") {
            options.lieux = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            erreur = "option inconnue : " + arg;
            return false;
        } else if (options.fichier.empty()) {
            options.fichier = arg;
        } else {
            erreur = "un seul fichier GEDCOM est attendu (en trop : " + arg + ")";
            return false;
        }
    }
    // Help or version skips every check below, even the missing file.
    if (options.aide || options.version) return true;
    if (options.fichier.empty()) {
        erreur = "aucun fichier GEDCOM indiqué";
        return false;
    }
    if (!options.svg.empty() && !options.carte) {
        erreur = "l'option --svg demande --carte";
        return false;
    }
    if (!options.png.empty() && !options.carte) {
        erreur = "l'option --png demande --carte";
        return false;
    }
    if (options.film.empty()) {
        if (!optionDuFilm.empty()) {
            erreur = "l'option " + optionDuFilm + " demande --film";
            return false;
        }
        // largeur is set only by --taille, so this refuses --taille when neither --film nor --png
        // is given.
        if (options.largeur && options.png.empty()) {
            erreur = "l'option --taille demande --film ou --png";
            return false;
        }
    }
    // --taille always sets largeur and hauteur together, so dereferencing hauteur is valid here.
    if (!options.film.empty() && options.largeur && !TailleFilmPermise(*options.largeur, *options.hauteur)) {
        erreur = TexteTailleFilmInvalide(std::to_string(*options.largeur) + "x" + std::to_string(*options.hauteur));
        return false;
    }
    // The number of images per event is the frame rate divided by the speed: at 25 images per
    // second and speed 0.01, that is 2500 images.
    if (!options.film.empty() && options.imagesParSeconde / options.vitesse > IMAGES_PAR_EVENEMENT_MAX) {
        erreur = "vitesse invalide : plus de " + std::to_string(IMAGES_PAR_EVENEMENT_MAX) +
                 " images par \xC3\xA9v\xC3\xA9nement";
        return false;
    }
    // Each event needs at least one image: at 25 images per second, a speed of 100 gives 0.25 and
    // is refused.
    if (!options.film.empty() && options.imagesParSeconde / options.vitesse < 1) {
        erreur = "vitesse invalide : au plus " + std::to_string(options.imagesParSeconde) +
                 " \xC3\xA9v\xC3\xA9nements par seconde \xC3\xA0 " + std::to_string(options.imagesParSeconde) +
                 " images par seconde";
        return false;
    }
    // A period of a single day, with au equal to du, is allowed; only an au strictly earlier than
    // du is refused.
    if (options.du && options.au && *options.au < *options.du) {
        erreur = "période vide : --au précède --du";
        return false;
    }
    return true;
}
