// Écriture des rapports : ce qui porte déjà le nom du rapport (lien, lien
// pendant, dossier, tube nommé, dossier en lecture seule) n'est jamais suivi ni
// ouvert, et un échec laisse l'ancien rapport entier.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <ostream>
#include <string>

#include "records/FichierTexte.h"
#include "support/AppelDansUnFils.h"
#include "support/DossierTemporaire.h"

namespace {

namespace fs = std::filesystem;

const std::string NOM = "LieuxIndetermines.txt";
const std::string NOM_LONG(250, 'r');  // un nom permis, mais plus long que la place laissée au temporaire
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
    const char* raison;  // texte attendu dans le message, nullptr quand l'écriture réussit
    Verification verifier;
};

void PorteLeRapportNeuf(const DossierTemporaire& d)
{
    const std::string chemin = d.Fichier(NOM);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(chemin))) << "le nom porte un fichier ordinaire";
    EXPECT_EQ(LireOctets(chemin), NOUVEAU_UTF8);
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
    // Un nom de rapport si long que le fichier temporaire voisin ne peut être
    // créé : l'échec vient après que l'ancien rapport a été trouvé, et il le garde.
    {"TemporaireImpossible",
     [](const DossierTemporaire& d, std::string&) {
         d.Ecrire(NOM_LONG, ANCIEN);
         return true;
     },
     "Nom de fichier trop long",
     [](const DossierTemporaire& d) {
         EXPECT_EQ(LireOctets(d.Fichier(NOM_LONG)), ANCIEN);
         SeulsRestent(d, 1);
     }},
};

void PrintTo(const CasEcriture& c, std::ostream* os) { *os << c.nom; }

class EcritureRapport : public ::testing::TestWithParam<CasEcriture> {};

TEST_P(EcritureRapport, NeSuitNiNOuvreRienEtGardeLAncienEnCasDEchec)
{
    const CasEcriture& c = GetParam();
    DossierTemporaire dossier;
    std::string raisonSaut;
    if (!c.preparer(dossier, raisonSaut)) GTEST_SKIP() << raisonSaut;
    const std::string chemin = dossier.Fichier(std::string(c.nom) == "TemporaireImpossible" ? NOM_LONG : NOM);

    std::string message;
    ASSERT_TRUE(AppelerDansUnFils([&] { return EcrireRapport(chemin, NOUVEAU); }, DELAI, message))
        << "l'écriture du rapport est restée bloquée";
    if (c.raison == nullptr) {
        EXPECT_EQ(message, "");
    } else {
        EXPECT_EQ(message.rfind("Impossible d'\xE9" "crire le rapport " + chemin + " : ", 0), 0u) << message;
        EXPECT_NE(message.find(c.raison), std::string::npos) << message;
    }
    c.verifier(dossier);
}

INSTANTIATE_TEST_SUITE_P(Table, EcritureRapport, ::testing::ValuesIn(kCas),
                         [](const ::testing::TestParamInfo<CasEcriture>& info) { return std::string(info.param.nom); });

}  // namespace
