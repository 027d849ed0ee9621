#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <ostream>
#include <string>

#include "records/RaisonSysteme.h"

namespace {

struct CasRaison {
    const char* nom;
    int numero;
    const char* attendu;  // Windows-1252
};

// Les raisons qu'un utilisateur rencontre en chargeant un arbre ou en écrivant
// ses rapports : chacune a son texte français, quelle que soit la langue du système.
constexpr CasRaison kRaisons[] = {
    {"ENOENT", ENOENT, "Fichier ou dossier introuvable"},
    {"EACCES", EACCES, "Permission refus\xE9" "e"},
    {"EROFS", EROFS, "Syst\xE8" "me de fichiers en lecture seule"},
    {"ENOSPC", ENOSPC, "Plus de place sur le disque"},
    {"EISDIR", EISDIR, "C'est un dossier"},
    {"EIO", EIO, "Erreur d'entr\xE9" "e-sortie"},
    {"ENAMETOOLONG", ENAMETOOLONG, "Nom de fichier trop long"},
    {"ELOOP", ELOOP, "Trop de liens symboliques \xE0 suivre"},
    {"ENOMEM", ENOMEM, "M\xE9moire insuffisante"},
    // Un échec sans numéro : jamais « Success ».
    {"AucunNumero", 0, "raison inconnue"},
};

void PrintTo(const CasRaison& c, std::ostream* os) { *os << c.nom; }

class RaisonCourante : public ::testing::TestWithParam<CasRaison> {};

TEST_P(RaisonCourante, EstEnFrancaisEtEnWindows1252)
{
    const CasRaison& c = GetParam();
    const std::string raison = RaisonSysteme(c.numero);
    EXPECT_EQ(raison, c.attendu);
    // Ni le texte anglais de la bibliothèque C, ni de l'UTF-8 (octet de tête 0xC3).
    EXPECT_NE(raison, std::strerror(c.numero));
    EXPECT_EQ(raison.find('\xC3'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Table, RaisonCourante, ::testing::ValuesIn(kRaisons),
                         [](const ::testing::TestParamInfo<CasRaison>& info) { return std::string(info.param.nom); });

TEST(RaisonSysteme, HorsDeLaTableVientDeLaBibliothequeC)
{
    // EPERM n'est pas dans la table : le texte vient de la bibliothèque C dans
    // la langue de l'utilisateur ; il n'est ni vide ni l'un des textes de la table.
    const std::string raison = RaisonSysteme(EPERM);
    ASSERT_FALSE(raison.empty());
    for (const CasRaison& c : kRaisons) EXPECT_NE(raison, c.attendu);
    EXPECT_NE(raison, "erreur " + std::to_string(EPERM));
}

TEST(RaisonSysteme, NumeroInconnuGardeSonNumero)
{
    // Un numéro qu'aucun système n'attribue : le texte le cite, pour qu'on puisse le chercher.
    const std::string raison = RaisonSysteme(98765);
    EXPECT_NE(raison.find("98765"), std::string::npos) << raison;
}

}  // namespace
