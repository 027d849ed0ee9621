// Lignes lues d'après leur format, milliers, phrases des messages d'erreur.
#include "app/logic/FormatsMessages.h"

#include <gtest/gtest.h>

namespace {

TEST(LireSelonFormat, NombresDesLignesQuiSuiventLeFormat)
{
    struct Cas {
        const char* format;
        const char* ligne;
        // The optional separates a line that failed to match from one that matched.
        std::optional<std::vector<long long>> attendu;
    };
    // The result lists one number per %i or %d, in order, and %d accepts a sign. Any mismatch
    // gives nullopt: a missing number, different literal text, extra trailing text, or a line that
    // stops before the format does.
    const Cas cas[] = {
        {"%i familles", "1 familles", std::vector<long long>{1}},
        {"%i familles", "150355 familles", std::vector<long long>{150355}},
        {"%i lieux indetermin\xE9s sur %i", "0 lieux indetermin\xE9s sur 9", std::vector<long long>{0, 9}},
        {"%d sur %d", "-3 sur 4", std::vector<long long>{-3, 4}},
        // Pas de nombre, texte différent, reste en trop, texte manquant.
        {"%i familles", "des familles", std::nullopt},
        {"%i familles", "3 unions", std::nullopt},
        {"%i familles", "3 familles ignor\xE9" "es", std::nullopt},
        {"%i lieux indetermin\xE9s sur %i", "3 lieux indetermin\xE9s sur ", std::nullopt},
        {"Capacit\xE9 : %i", "Capacit\xE9 : 12", std::vector<long long>{12}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ligne);
        EXPECT_EQ(LireSelonFormat(c.format, c.ligne), c.attendu);
    }
}

TEST(GrouperMilliers, ParTroisAuDelaDeQuatreChiffres)
{
    struct Cas {
        long long n;
        const char* attendu;
    };
    // Grouping starts only at five digits, so 9999 stays whole while 10000 becomes "10_000". The
    // sign stays in front of the first group, and the separator is whatever the caller passes.
    for (const Cas c : {Cas{0, "0"}, Cas{9999, "9999"}, Cas{10000, "10_000"}, Cas{150355, "150_355"},
                        Cas{1234567, "1_234_567"}, Cas{-54666, "-54_666"}}) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(GrouperMilliers(c.n, "_"), c.attendu);
    }
}

TEST(PhraseComplete, MajusculeEtPointFinal)
{
    struct Cas {
        const char* message;
        const char* attendu;
    };
    // The first letter is capitalised, even when it is not ASCII. A trailing newline is dropped
    // and a period added, unless the text already ends with one of the closing marks in the table.
    // An empty message stays empty.
    const Cas cas[] = {
        {"extension inconnue pour le film : .avi", "Extension inconnue pour le film : .avi."},
        {"\xE9" "criture impossible\n", "\xC9" "criture impossible."},
        {"D\xE9j\xE0 complet.", "D\xE9j\xE0 complet."},
        {"Vraiment ?", "Vraiment ?"},
        {"Les fichiers suivants :", "Les fichiers suivants :"},
        {"En cours\x85", "En cours\x85"},
        {"", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(PhraseComplete(c.message), c.attendu);
    }
}

}  // namespace
