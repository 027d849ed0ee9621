// Écriture des fichiers (rapports, carte SVG) : ce qui porte déjà le nom du
// fichier (lien, lien pendant, dossier, tube nommé, dossier en lecture seule)
// n'est jamais suivi ni ouvert, et un échec (disque plein compris) laisse
// l'ancien fichier entier.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <tuple>

#include <chrono>
#include <filesystem>
#include <ostream>
#include <string>
#include <algorithm>
#include <vector>

#include "app/logic/SurfaceSvg.h"
#include "records/Encodage.h"
#include "records/FichierAtomique.h"
#include "records/FichierTexte.h"
#include "support/AppelDansUnFils.h"
#include "support/DossierTemporaire.h"

namespace {

namespace fs = std::filesystem;

const std::string NOM = "LieuxIndetermines.txt";
const std::string NOM_LONG(250, 'r');  // un nom permis, presque à la limite de 255 octets
const std::string ANCIEN = "ancien rapport\r\n";
const std::string CIBLE = "donn\xC3\xA9" "es pr\xC3\xA9" "cieuses\n";  // le fichier vers lequel pointe un lien
// « Étel,Morbihan » en Windows-1252, écrit en UTF-8.
const std::string NOUVEAU = "\xC9" "tel,Morbihan,,,,,,,,\r\n";
const std::string NOUVEAU_UTF8 = "\xC3\x89" "tel,Morbihan,,,,,,,,\r\n";
constexpr auto DELAI = std::chrono::seconds(10);  // un tube ouvert bloquerait sans fin

// Ce que le test pose au nom du rapport avant l'écriture ; rend faux quand la
// situation ne peut être reproduite ici, avec la raison.
using Preparation = bool (*)(const DossierTemporaire& d, std::string& raisonSaut);
// Ce qui doit se voir après l'écriture.
using Verification = void (*)(const DossierTemporaire& d);

struct CasEcriture {
    const char* nom;
    Preparation preparer;
    const char* raison;  // texte attendu dans le message (Windows-1252), nullptr quand l'écriture réussit
    Verification verifier;
    long limiteOctets = 0;  // taille de fichier permise à l'écriture (disque plein) ; 0 : sans limite
};

// Une façon d'écrire un fichier : le rapport, ou la carte en SVG.
struct CEcrivain {
    const char* nom;
    std::string (*ecrire)(const std::string& chemin);  // rend le message d'erreur, vide en cas de réussite
    std::string (*debutMessage)(const std::string& chemin);
    bool utf8;               // le message est en UTF-8 (sinon en Windows-1252)
    std::string (*contenu)();  // les octets attendus dans le fichier
};

std::string DocumentSvg()
{
    SurfaceSvg svg(40, 30);
    svg.Texte("\xC9" "tel", 2, 2, Couleur{0, 0, 0, 255}, 8);
    return svg.Document();
}

const CEcrivain kEcrivains[] = {
    {"Rapport", [](const std::string& chemin) { return EcrireRapport(chemin, NOUVEAU); },
     [](const std::string& chemin) { return "Impossible d'\xE9" "crire le rapport " + chemin + " : "; }, false,
     [] { return NOUVEAU_UTF8; }},
    {"Svg",
     [](const std::string& chemin) {
         SurfaceSvg svg(40, 30);
         svg.Texte("\xC9" "tel", 2, 2, Couleur{0, 0, 0, 255}, 8);
         return svg.Ecrire(chemin);
     },
     [](const std::string& chemin) {
         return "impossible d'\xC3\xA9" "crire le fichier SVG \xC2\xAB " + chemin + " \xC2\xBB : ";
     },
     true, DocumentSvg},
};

// L'écrivain du cas en cours (les vérifications sont de simples fonctions).
const CEcrivain* g_ecrivain = &kEcrivains[0];

void PorteLeRapportNeuf(const DossierTemporaire& d, const std::string& nom)
{
    const std::string chemin = d.Fichier(nom);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(chemin))) << "le nom porte un fichier ordinaire";
    EXPECT_EQ(LireOctets(chemin), g_ecrivain->contenu());
}

void PorteLeRapportNeuf(const DossierTemporaire& d)
{
    PorteLeRapportNeuf(d, NOM);
}

// Aucun fichier temporaire ne traîne à côté du rapport.
void SeulsRestent(const DossierTemporaire& d, std::size_t attendus)
{
    std::size_t n = 0;
    for (const auto& e : fs::directory_iterator(d.Chemin())) {
        (void)e;
        ++n;
    }
    EXPECT_EQ(n, attendus);
}

const CasEcriture kCas[] = {
    {"RapportAbsent", [](const DossierTemporaire&, std::string&) { return true; }, nullptr,
     [](const DossierTemporaire& d) {
         PorteLeRapportNeuf(d);
         SeulsRestent(d, 1);
     }},
    {"AncienRapportRemplace",
     [](const DossierTemporaire& d, std::string&) {
         d.Ecrire(NOM, ANCIEN);
         ::chmod(d.Fichier(NOM).c_str(), 0640);
         return true;
     },
     nullptr,
     [](const DossierTemporaire& d) {
         PorteLeRapportNeuf(d);
         SeulsRestent(d, 1);
         // Les droits que l'utilisateur avait donnés à son rapport sont gardés.
         EXPECT_EQ(fs::status(d.Fichier(NOM)).permissions() & fs::perms::all,
                   fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
     }},
    {"LienSymbolique",
     [](const DossierTemporaire& d, std::string&) {
         d.Ecrire("cible.txt", CIBLE);
         fs::create_symlink("cible.txt", d.Fichier(NOM));
         return true;
     },
     nullptr,
     [](const DossierTemporaire& d) {
         PorteLeRapportNeuf(d);
         EXPECT_EQ(LireOctets(d.Fichier("cible.txt")), CIBLE) << "la cible du lien n'est pas touchée";
         SeulsRestent(d, 2);
     }},
    {"LienPendant",
     [](const DossierTemporaire& d, std::string&) {
         fs::create_symlink("absent.txt", d.Fichier(NOM));
         return true;
     },
     nullptr,
     [](const DossierTemporaire& d) {
         PorteLeRapportNeuf(d);
         EXPECT_FALSE(fs::exists(fs::symlink_status(d.Fichier("absent.txt")))) << "la cible n'est pas créée";
         SeulsRestent(d, 1);
     }},
    {"Dossier",
     [](const DossierTemporaire& d, std::string&) {
         d.Ecrire(NOM + "/garde.txt", ANCIEN);
         return true;
     },
     "C'est un dossier",
     [](const DossierTemporaire& d) {
         EXPECT_TRUE(fs::is_directory(d.Fichier(NOM)));
         EXPECT_EQ(LireOctets(d.Fichier(NOM + "/garde.txt")), ANCIEN);
         SeulsRestent(d, 1);
     }},
    {"TubeNomme",
     [](const DossierTemporaire& d, std::string&) { return ::mkfifo(d.Fichier(NOM).c_str(), 0644) == 0; },
     "tube nomm\xE9",
     [](const DossierTemporaire& d) {
         EXPECT_TRUE(fs::is_fifo(d.Fichier(NOM)));
         SeulsRestent(d, 1);
     }},
    {"DossierEnLectureSeule",
     [](const DossierTemporaire& d, std::string& raisonSaut) {
         d.Ecrire(NOM, ANCIEN);
         ::chmod(d.Chemin().c_str(), 0555);
         // Le superutilisateur écrit malgré les droits : la situation ne se reproduit pas.
         if (::access(d.Chemin().c_str(), W_OK) == 0) {
             raisonSaut = "le dossier en lecture seule reste inscriptible ici (tests lancés en superutilisateur)";
             return false;
         }
         return true;
     },
     "Permission refus\xE9" "e",
     [](const DossierTemporaire& d) {
         EXPECT_EQ(LireOctets(d.Fichier(NOM)), ANCIEN) << "l'ancien rapport reste entier";
         SeulsRestent(d, 1);
     }},
    // Un nom permis presque aussi long que possible : le fichier provisoire,
    // au nom court, se crée à côté, et l'ancien fichier est remplacé.
    {"NomLong",
     [](const DossierTemporaire& d, std::string&) {
         d.Ecrire(NOM_LONG, ANCIEN);
         return true;
     },
     nullptr,
     [](const DossierTemporaire& d) {
         PorteLeRapportNeuf(d, NOM_LONG);
         SeulsRestent(d, 1);
     }},
    // Le disque se remplit pendant l'écriture : un message, l'ancien fichier
    // reste entier et rien ne traîne.
    {"DisquePlein",
     [](const DossierTemporaire& d, std::string&) {
         d.Ecrire(NOM, ANCIEN);
         return true;
     },
     "Fichier trop grand",
     [](const DossierTemporaire& d) {
         EXPECT_EQ(LireOctets(d.Fichier(NOM)), ANCIEN) << "l'ancien fichier reste entier";
         SeulsRestent(d, 1);
     },
     8},
};

void PrintTo(const CasEcriture& c, std::ostream* os) { *os << c.nom; }
void PrintTo(const CEcrivain& e, std::ostream* os) { *os << e.nom; }

class EcritureRapport : public ::testing::TestWithParam<std::tuple<CEcrivain, CasEcriture>> {};

TEST_P(EcritureRapport, NeSuitNiNOuvreRienEtGardeLAncienEnCasDEchec)
{
    const CEcrivain& e = std::get<0>(GetParam());
    const CasEcriture& c = std::get<1>(GetParam());
    g_ecrivain = &e;
    DossierTemporaire dossier;
    std::string raisonSaut;
    if (!c.preparer(dossier, raisonSaut)) GTEST_SKIP() << raisonSaut;
    const std::string chemin = dossier.Fichier(std::string(c.nom) == "NomLong" ? NOM_LONG : NOM);

    std::string message;
    ASSERT_TRUE(AppelerDansUnFils(
        [&] {
            if (c.limiteOctets > 0) {
                // Au-delà de la limite, write échoue (EFBIG) comme sur un disque plein.
                std::signal(SIGXFSZ, SIG_IGN);
                const rlimit limite{static_cast<rlim_t>(c.limiteOctets), static_cast<rlim_t>(c.limiteOctets)};
                ::setrlimit(RLIMIT_FSIZE, &limite);
            }
            return e.ecrire(chemin);
        },
        DELAI, message))
        << "l'écriture est restée bloquée";
    if (c.raison == nullptr) {
        EXPECT_EQ(message, "");
    } else {
        EXPECT_EQ(message.rfind(e.debutMessage(chemin), 0), 0u) << message;
        EXPECT_NE(message.find(e.utf8 ? Cp1252VersUtf8(c.raison) : c.raison), std::string::npos) << message;
    }
    c.verifier(dossier);
}

INSTANTIATE_TEST_SUITE_P(Table, EcritureRapport, ::testing::Combine(::testing::ValuesIn(kEcrivains), ::testing::ValuesIn(kCas)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).nom) + "_" + std::get<1>(info.param).nom;
                         });

// Les fichiers provisoires qu'un arrêt brutal a laissés (plus d'un jour) sont
// retirés ; ceux d'une écriture en cours, les fichiers de l'utilisateur et les
// dossiers restent.
TEST(ProvisoiresAnciens, SeulsLesVieuxFichiersProvisoiresSontRetires)
{
    DossierTemporaire d;
    const auto vieillir = [&](const std::string& nom) {
        fs::last_write_time(d.Fichier(nom), fs::file_time_type::clock::now() - std::chrono::hours(48));
    };
    for (const char* nom : {".kavrel-a1b2c3", ".film.mp4.partiel-Xy12ab", ".repertoire-0a1b.img.123.0",
                            ".kavrel-recent", "garde.txt", ".cache"}) {
        d.Ecrire(nom, "x");
        if (std::string(nom) != ".kavrel-recent") vieillir(nom);
    }
    fs::create_directory(d.Fichier(".kavrel-dossier"));
    vieillir(".kavrel-dossier");
    EXPECT_EQ(RetirerProvisoiresAnciens(d.Chemin()), 3);
    std::vector<std::string> restent;
    for (const auto& f : fs::directory_iterator(d.Chemin())) restent.push_back(f.path().filename().string());
    std::sort(restent.begin(), restent.end());
    EXPECT_EQ(restent, (std::vector<std::string>{".cache", ".kavrel-dossier", ".kavrel-recent", "garde.txt"}));
}

}  // namespace
