/*
 * Checks how LireOptions turns a command line into a COptionsAnalyse. Lire adds the program name
 * and gathers the success flag, the filled options and the error message from one call. The tests
 * cover every option at once, the defaults, usage errors that must fail with a non-empty message,
 * how --cadrage and --zoom/--decalage interact, and the film options with their bounds. The last
 * test checks that --help succeeds with no file.
 */
#include <gtest/gtest.h>

#include <vector>

#include "cli/OptionsAnalyse.h"

namespace {

// Holds all three outputs of one LireOptions call, so a case can check the result, the fields and
// the message together.
struct Lecture {
    bool ok;
    COptionsAnalyse options;
    std::string erreur;
};

// The list is taken by value, so adding the program name leaves the caller's list alone.
// LireOptions then gets an argv-shaped array with args[0] as the program name: {"f.ged"} arrives
// as argc 2.
Lecture Lire(std::vector<const char*> args)
{
    args.insert(args.begin(), "kavrel-analyse");
    Lecture l;
    l.ok = LireOptions(static_cast<int>(args.size()), args.data(), l.options, l.erreur);
    return l;
}

TEST(OptionsAnalyse, ToutesLesOptions)
{
    // The GEDCOM file comes last, after every other flag. The single --decalage value "300,-20.5"
    // splits into decalageX 300 and decalageY -20.5.
    const Lecture l = Lire({"--donnees", "d", "--maintenant", "2020-02-29", "--chronologie", "--carte", "1850-06-01",
                            "--svg", "c.svg", "--familles", "--enfants", "--isoles", "--departements", "--zoom",
                            "1.5", "--decalage", "300,-20.5", "--temps", "--lieux", "f.ged"});
    ASSERT_TRUE(l.ok) << l.erreur;
    EXPECT_EQ(l.options.fichier, "f.ged");
    EXPECT_EQ(l.options.donnees, "d");
    // 2020-02-29 is accepted because 2020 is a leap year; the error cases refuse 2021-02-29.
    EXPECT_EQ(*l.options.maintenant, InstantDe(2020, 2, 29));
    EXPECT_EQ(*l.options.carte, InstantDe(1850, 6, 1));
    EXPECT_TRUE(l.options.chronologie && l.options.familles && l.options.enfants && l.options.isoles &&
                l.options.departements && l.options.temps && l.options.lieux);
    EXPECT_EQ(l.options.svg, "c.svg");
    EXPECT_DOUBLE_EQ(l.options.zoom, 1.5);
    EXPECT_DOUBLE_EQ(l.options.decalageX, 300);
    EXPECT_DOUBLE_EQ(l.options.decalageY, -20.5);
}

TEST(OptionsAnalyse, ValeursParDefaut)
{
    // With only a file, the test expects no maintenant and no carte date, zoom 0.5 and decalageX
    // 0.
    const Lecture l = Lire({"f.ged"});
    ASSERT_TRUE(l.ok);
    EXPECT_FALSE(l.options.maintenant.has_value());
    EXPECT_FALSE(l.options.carte.has_value());
    EXPECT_DOUBLE_EQ(l.options.zoom, 0.5);
    EXPECT_DOUBLE_EQ(l.options.decalageX, 0);
}

TEST(OptionsAnalyse, ErreursDUsage)
{
    // Each line must fail and leave a message. "20210101" lacks the dashes, "--decalage 3" lacks
    // the second coordinate, and "Famille" fails where "famille" is accepted below, so the cadrage
    // value is case-sensitive.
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
        {"--png", "c.png", "f.ged"},         // --png sans --carte
        {"--du", "1850-01-01", "f.ged"},     // options du film sans --film
        {"--au", "1850-01-01", "f.ged"},
        {"--vitesse", "2", "f.ged"},
        {"--images-par-seconde", "30", "f.ged"},
        {"--taille", "640x480", "f.ged"},    // --taille sans --film ni --png
        {"--film", "f.mp4", "--vitesse", "0", "f.ged"},
        {"--film", "f.mp4", "--vitesse", "-1", "f.ged"},
        {"--film", "f.mp4", "--vitesse", "vite", "f.ged"},
        {"--film", "f.mp4", "--taille", "640", "f.ged"},
        {"--film", "f.mp4", "--taille", "x480", "f.ged"},
        {"--film", "f.mp4", "--taille", "640x", "f.ged"},
        {"--film", "f.mp4", "--taille", "0x480", "f.ged"},
        {"--film", "f.mp4", "--taille", "640x480x2", "f.ged"},
        {"--film", "f.mp4", "--images-par-seconde", "0", "f.ged"},
        {"--film", "f.mp4", "--images-par-seconde", "12.5", "f.ged"},
        {"--film", "f.mp4", "--images-par-seconde", "121", "f.ged"},
        {"--film", "f.mp4", "--du", "1850-02-30", "f.ged"},
        {"--film", "f.mp4", "--du", "1860-01-01", "--au", "1850-01-01", "f.ged"},  // période à l'envers
        {"--film", "f.ged"},                 // --film sans valeur : f.ged pris pour le film, aucun fichier
        {"a.ged", "b.ged"},
        {"--cadrage", "vue", "f.ged"},       // la vue se donne par --zoom et --decalage
        {"--cadrage", "Famille", "f.ged"},
        {"f.ged", "--cadrage"},
    };
    for (const auto& args : cas) {
        const Lecture l = Lire(args);
        // Only the first argument is shown on failure. The empty case prints "(vide)" because it
        // has no args[0].
        EXPECT_FALSE(l.ok) << (args.empty() ? "(vide)" : args[0]);
        EXPECT_FALSE(l.erreur.empty());
    }
}

TEST(OptionsAnalyse, CadrageEtVueDonnee)
{
    // Giving only a cadrage names it and leaves vueDonnee false.
    const Lecture l = Lire({"--film", "f.mp4", "--cadrage", "famille", "f.ged"});
    ASSERT_TRUE(l.ok) << l.erreur;
    EXPECT_EQ(l.options.cadrage, CadrageFilm::Famille);
    EXPECT_FALSE(l.options.vueDonnee);
    for (const char* option : {"--zoom", "--decalage"}) {
        // option[2] is the letter after the dashes. 'z' gives --zoom the value "2", and any other
        // letter gives --decalage "10,20". Either one alone must set vueDonnee and leave cadrage
        // empty.
        const Lecture v = Lire({"--film", "f.mp4", option, option[2] == 'z' ? "2" : "10,20", "f.ged"});
        ASSERT_TRUE(v.ok) << v.erreur;
        EXPECT_TRUE(v.options.vueDonnee) << option;
        EXPECT_FALSE(v.options.cadrage.has_value());
    }
}

TEST(OptionsAnalyse, OptionsDuFilm)
{
    // --du and --au are given the same day, and that is accepted; only --au before --du fails in
    // the error cases. --zoom 2 is accepted next to --film.
    const Lecture l = Lire({"--film", "f.webm", "--du", "1850-01-01", "--au", "1850-01-01", "--vitesse", "2.5",
                            "--taille", "640x360", "--images-par-seconde", "30", "--isoles", "--zoom", "2",
                            "--lisible", "--legende", "f.ged"});
    ASSERT_TRUE(l.ok) << l.erreur;
    EXPECT_EQ(l.options.film, "f.webm");
    EXPECT_EQ(*l.options.du, InstantDe(1850, 1, 1));
    EXPECT_EQ(*l.options.au, InstantDe(1850, 1, 1));
    EXPECT_DOUBLE_EQ(l.options.vitesse, 2.5);
    EXPECT_EQ(*l.options.largeur, 640);
    EXPECT_EQ(*l.options.hauteur, 360);
    EXPECT_EQ(l.options.imagesParSeconde, 30);
    EXPECT_TRUE(l.options.isoles);
    EXPECT_TRUE(l.options.lisible && l.options.legende);
}

TEST(OptionsAnalyse, ValeursParDefautDuFilm)
{
    // Film defaults: no period, vitesse 1, 25 images per second and no size.
    const Lecture l = Lire({"--film", "f.mp4", "f.ged"});
    ASSERT_TRUE(l.ok) << l.erreur;
    EXPECT_FALSE(l.options.du.has_value());
    EXPECT_FALSE(l.options.au.has_value());
    EXPECT_DOUBLE_EQ(l.options.vitesse, 1);
    EXPECT_FALSE(l.options.largeur.has_value());
    EXPECT_EQ(l.options.imagesParSeconde, 25);
}

TEST(OptionsAnalyse, PngAvecCarteEtTaille)
{
    // --taille is accepted here because --png comes with --carte. On its own, without --film or
    // --png, it is an error.
    const Lecture l = Lire({"--carte", "1850-06-01", "--png", "c.png", "--taille", "800x600", "f.ged"});
    ASSERT_TRUE(l.ok) << l.erreur;
    EXPECT_EQ(l.options.png, "c.png");
    EXPECT_EQ(*l.options.largeur, 800);
}

// Zoom de 0.05 à 200 pixels par km, décalages de -2000 à 3150 km : au-delà,
// un nombre non fini ou un nombre hors de la plage est une erreur d'usage.
TEST(OptionsAnalyse, ZoomEtDecalageBornes)
{
    struct Cas {
        std::vector<const char*> args;
        bool ok;
    };
    // Both ends of each range are inclusive. Zoom 0.05 and 200 pass while 0.049 and 200.5 fail,
    // and "-2000,3150" sits exactly on the offset bounds while "0,-2001" is one past the lower
    // one.
    const Cas cas[] = {
        {{"--zoom", "0.05"}, true},        {{"--zoom", "200"}, true},
        {{"--zoom", "0.049"}, false},      {{"--zoom", "200.5"}, false},
        {{"--zoom", "1e7"}, false},        {{"--zoom", "nan"}, false},
        {{"--zoom", "inf"}, false},        {{"--zoom", "-1"}, false},
        {{"--decalage", "-2000,3150"}, true}, {{"--decalage", "12.5,-40"}, true},
        {{"--decalage", "nan,nan"}, false},   {{"--decalage", "0,inf"}, false},
        {{"--decalage", "-inf,0"}, false},    {{"--decalage", "1e9,0"}, false},
        {{"--decalage", "0,-2001"}, false},
    };
    for (const Cas& c : cas) {
        // The case is const, so its arguments are copied before the file name is appended.
        std::vector<const char*> args = c.args;
        args.push_back("f.ged");
        const Lecture l = Lire(args);
        // The trace reads c.args[1], so every case here gives an option and its value.
        SCOPED_TRACE(std::string(c.args[0]) + " " + c.args[1]);
        EXPECT_EQ(l.ok, c.ok) << l.erreur;
        // Each refusal must say "invalide" in its message.
        if (!c.ok) EXPECT_NE(l.erreur.find("invalide"), std::string::npos) << l.erreur;
    }
}

// Options du film hors de leurs bornes : refusées à la lecture, avant toute
// conversion en entier (vitesse de 0,01 à 100, cadence de 1 à 120, taille de
// 16x16 à 7680x4320, au moins une image par événement).
TEST(OptionsAnalyse, OptionsDuFilmBornees)
{
    struct Cas {
        std::vector<const char*> args;
        bool ok;
        // For accepted cases mot is empty and is never looked up.
        const char* mot;  // dans le message d'un refus
    };
    // With the default 25 images per second, vitesse 25 passes and 50 fails. Sizes must stay
    // within 16x16 to 7680x4320, yet 641x360 fails while 640x360 is accepted elsewhere, so a width
    // inside the range can still be refused.
    const Cas cas[] = {
        {{"--vitesse", "0.01"}, true, ""},
        {{"--vitesse", "25"}, true, ""},
        {{"--vitesse", "1e-9"}, false, "vitesse"},
        {{"--vitesse", "1.1e-8"}, false, "vitesse"},
        {{"--vitesse", "1e-300"}, false, "vitesse"},
        {{"--vitesse", "1e-6"}, false, "vitesse"},
        {{"--vitesse", "0.009"}, false, "vitesse"},
        {{"--vitesse", "nan"}, false, "vitesse"},
        {{"--vitesse", "inf"}, false, "vitesse"},
        {{"--vitesse", "101"}, false, "vitesse"},
        {{"--vitesse", "50"}, false, "vitesse"},  // plus d'événements que d'images par seconde
        {{"--images-par-seconde", "120"}, true, ""},
        {{"--images-par-seconde", "1e10"}, false, "images par seconde"},
        {{"--images-par-seconde", "nan"}, false, "images par seconde"},
        {{"--images-par-seconde", "-1e300"}, false, "images par seconde"},
        {{"--taille", "16x16"}, true, ""},
        {{"--taille", "7680x4320"}, true, ""},
        {{"--taille", "7682x720"}, false, "taille"},
        {{"--taille", "640x4322"}, false, "taille"},
        {{"--taille", "14x720"}, false, "taille"},
        {{"--taille", "641x360"}, false, "taille"},
        {{"--taille", "99999999999x720"}, false, "taille"},
    };
    for (const Cas& c : cas) {
        // Every case starts with --film f.mp4, because these options without --film are usage
        // errors.
        std::vector<const char*> args = {"--film", "f.mp4"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.push_back("f.ged");
        const Lecture l = Lire(args);
        SCOPED_TRACE(std::string(c.args[0]) + " " + c.args[1]);
        EXPECT_EQ(l.ok, c.ok) << l.erreur;
        if (!c.ok) EXPECT_NE(l.erreur.find(c.mot), std::string::npos) << l.erreur;
    }
}

TEST(OptionsAnalyse, AideSansFichier)
{
    // --help alone succeeds and sets aide, with no GEDCOM file needed.
    const Lecture l = Lire({"--help"});
    EXPECT_TRUE(l.ok);
    EXPECT_TRUE(l.options.aide);
}

}  // namespace
