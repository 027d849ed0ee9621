#include <gtest/gtest.h>

#include <vector>

#include "cli/OptionsAnalyse.h"

namespace {

struct Lecture {
    bool ok;
    COptionsAnalyse options;
    std::string erreur;
};

Lecture Lire(std::vector<const char*> args)
{
    args.insert(args.begin(), "kavrel-analyse");
    Lecture l;
    l.ok = LireOptions(static_cast<int>(args.size()), args.data(), l.options, l.erreur);
    return l;
}

TEST(OptionsAnalyse, ToutesLesOptions)
{
    const Lecture l = Lire({"--donnees", "d", "--maintenant", "2020-02-29", "--chronologie", "--carte", "1850-06-01",
                            "--svg", "c.svg", "--familles", "--enfants", "--isoles", "--departements", "--zoom",
                            "1.5", "--decalage", "300,-20.5", "--temps", "f.ged"});
    ASSERT_TRUE(l.ok) << l.erreur;
    EXPECT_EQ(l.options.fichier, "f.ged");
    EXPECT_EQ(l.options.donnees, "d");
    EXPECT_EQ(*l.options.maintenant, InstantDe(2020, 2, 29));
    EXPECT_EQ(*l.options.carte, InstantDe(1850, 6, 1));
    EXPECT_TRUE(l.options.chronologie && l.options.familles && l.options.enfants && l.options.isoles &&
                l.options.departements && l.options.temps);
    EXPECT_EQ(l.options.svg, "c.svg");
    EXPECT_DOUBLE_EQ(l.options.zoom, 1.5);
    EXPECT_DOUBLE_EQ(l.options.decalageX, 300);
    EXPECT_DOUBLE_EQ(l.options.decalageY, -20.5);
}

TEST(OptionsAnalyse, ValeursParDefaut)
{
    const Lecture l = Lire({"f.ged"});
    ASSERT_TRUE(l.ok);
    EXPECT_FALSE(l.options.maintenant.has_value());
    EXPECT_FALSE(l.options.carte.has_value());
    EXPECT_DOUBLE_EQ(l.options.zoom, 0.5);
    EXPECT_DOUBLE_EQ(l.options.decalageX, 0);
}

TEST(OptionsAnalyse, ErreursDUsage)
{
    const std::vector<std::vector<const char*>> cas = {
        {},                                  // aucun fichier
        {"--inconnue", "f.ged"},             // option inconnue
        {"f.ged", "--donnees"},              // valeur manquante
        {"--maintenant", "2021-02-29", "f.ged"},  // jour inexistant
        {"--maintenant", "20210101", "f.ged"},
        {"--carte", "1850-13-01", "f.ged"},
        {"--zoom", "0", "f.ged"},
        {"--zoom", "abc", "f.ged"},
        {"--decalage", "3", "f.ged"},
        {"--svg", "c.svg", "f.ged"},         // --svg sans --carte
        {"a.ged", "b.ged"},
    };
    for (const auto& args : cas) {
        const Lecture l = Lire(args);
        EXPECT_FALSE(l.ok) << (args.empty() ? "(vide)" : args[0]);
        EXPECT_FALSE(l.erreur.empty());
    }
}

TEST(OptionsAnalyse, AideSansFichier)
{
    const Lecture l = Lire({"--help"});
    EXPECT_TRUE(l.ok);
    EXPECT_TRUE(l.options.aide);
}

}  // namespace
