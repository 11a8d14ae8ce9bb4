#include <gtest/gtest.h>

#include <string>

#include "console/taal.h"

namespace {
// Puts Dutch back after each test, as every other test expects it.
struct Taal : ::testing::Test {
    ~Taal() override { zettaal(nederlands); }
};
}  // namespace

TEST_F(Taal, DutchIsTheTextItselfAndEnglishComesFromItsTable) {
    EXPECT_EQ(taal(), "nl");
    EXPECT_EQ(vertaal(" -> figuur"), " -> figuur");
    ASSERT_TRUE(zettaal("en"));
    EXPECT_EQ(taal(), "en");
    EXPECT_EQ(vertaal(" -> figuur"), " -> figure");
    // The code page 437 of the program's texts: the degree sign is 248, the
    // plus-minus sign 241, as the PO file's UTF-8 says them.
    EXPECT_EQ(vertaal("\xF1 cosech"), "\xF1 cosech");
    EXPECT_TRUE(onvertaald().empty());
}

TEST_F(Taal, ATextWithoutTranslationStaysDutchAndIsNoted) {
    ASSERT_TRUE(zettaal("en"));
    EXPECT_EQ(vertaal("geen vertaling"), "geen vertaling");
    EXPECT_EQ(vertaal(""), "");  // an empty text is no text to translate
    EXPECT_EQ(onvertaald(), std::set<std::string>{"geen vertaling"});
    zettaal("en");
    EXPECT_TRUE(onvertaald().empty());
}

TEST_F(Taal, ATextMadeFromAPatternIsFoundByItsPattern) {
    ASSERT_TRUE(zettaal("en"));
    struct Geval {
        const char *nl, *uit;
    } gevallen[] = {
        {"EIGEN FUNCTIE Y=sin(X)", "OWN FUNCTION Y=sin(X)"},         // the typed function's title
        {"EIGEN FUNCTIE Y=F(X)", "OWN FUNCTION Y=F(X)"},             // its own entry first
        {"EIGEN FUNCTIE Y=", "OWN FUNCTION Y="},                     // an empty part
        {"  -> fac ? (default=2.5E-07) :", "  -> fac ? (default=2.5E-07) :"},
        {"EIGEN FUNCTIE", "EIGEN FUNCTIE"},                          // too short for the pattern
        {"X EIGEN FUNCTIE Y=1", "X EIGEN FUNCTIE Y=1"},              // the pattern not at its start
    };
    for (const Geval& g : gevallen) EXPECT_EQ(vertaal(g.nl), g.uit) << g.nl;
    EXPECT_EQ(onvertaald(), (std::set<std::string>{"EIGEN FUNCTIE", "X EIGEN FUNCTIE Y=1"}));
}

TEST_F(Taal, AnUnknownLanguageLeavesTheLanguageAsItWas) {
    ASSERT_TRUE(zettaal("en"));
    EXPECT_FALSE(zettaal("xx"));
    EXPECT_FALSE(zettaal(""));
    EXPECT_FALSE(zettaal("EN"));
    EXPECT_EQ(taal(), "en");
    EXPECT_EQ(talen().front(), "nl");
    EXPECT_TRUE(kenttaal("en"));
}

TEST_F(Taal, FilledOutToAWidth) {
    ASSERT_TRUE(zettaal("en"));
    EXPECT_EQ(vertaal(" >>> Even geduld...", 25), " >>> Please wait...      ");
    EXPECT_EQ(vertaal(" >>> Even geduld...", 5), " >>> Please wait...");
}

TEST(Onderstreping, FollowsTheTitleAsPrinted) {
    struct Geval {
        const char *regel, *nltitel, *titel, *uit;
    } gevallen[] = {
        {"   ***", "   abc", "   abc", "   ***"},                // Dutch: the line as it is
        {"   **", "   abc:", "   abc:", "   **"},                // a line shorter than its title stays so
        {"   ***", "   abc ", "   abcde  ", "   *****"},         // trailing spaces do not count
        {"   ***", "   abc", "   a", "   *"},
        {"   ***", "   abc", "", "   *"},                        // never shorter than one star
        {"", "abc", "abcd", ""},
    };
    for (const Geval& g : gevallen) EXPECT_EQ(onderstreping(g.regel, g.nltitel, g.titel), g.uit) << g.titel;
}

TEST(Taalvanlocale, InGettextsOrder) {
    struct Geval {
        const char *language, *lcall, *lcmessages, *lang, *uit;
    } gevallen[] = {
        {"", "", "", "", "nl"},                          // no locale is the C locale
        {"", "", "", "C", "nl"},
        {"", "", "", "C.UTF-8", "nl"},
        {"", "", "", "POSIX", "nl"},
        {"en", "", "", "C.UTF-8", "nl"},                 // LANGUAGE does not count in the C locale
        {"", "", "", "nl_NL.UTF-8", "nl"},
        {"", "", "", "nl_BE.UTF-8@euro", "nl"},          // Flemish
        {"", "", "", "nl", "nl"},
        {"", "", "", "en_US.UTF-8", "en"},
        {"", "", "", "fr_FR.UTF-8", "en"},               // any other language: English
        {"", "", "", "de", "en"},
        {"en_GB:nl", "", "", "nl_NL.UTF-8", "en"},       // LANGUAGE first
        {"fr:nl", "", "", "en_US.UTF-8", "nl"},          // the first language of it there is
        {"fr:de", "", "", "nl_NL.UTF-8", "nl"},          // none there: the locale's own
        {"::", "", "", "en_US.UTF-8", "en"},
        {"", "nl_NL.UTF-8", "en_US.UTF-8", "en_US.UTF-8", "nl"},  // LC_ALL before LC_MESSAGES
        {"", "", "en_US.UTF-8", "nl_NL.UTF-8", "en"},    // LC_MESSAGES before LANG
        {"", "C", "", "en_US.UTF-8", "nl"},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(taalvanlocale(g.language, g.lcall, g.lcmessages, g.lang), g.uit)
            << "LANGUAGE=" << g.language << " LC_ALL=" << g.lcall << " LC_MESSAGES=" << g.lcmessages << " LANG=" << g.lang;
}
