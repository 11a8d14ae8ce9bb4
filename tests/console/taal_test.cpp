#include <gtest/gtest.h>

#include <string>

#include "console/directieven.h"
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
        {"EIGEN FUNCTIE Y=sin(X)", "YOUR FUNCTION Y=sin(X)"},        // the typed function's title
        {"EIGEN FUNCTIE Y=F(X)", "YOUR FUNCTION Y=F(X)"},            // its own entry first
        {"EIGEN FUNCTIE Y=", "YOUR FUNCTION Y="},                    // an empty part
        {"  -> fac ? (default=2.5E-07) :", "  -> fac? (default=2.5E-07):"},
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
    // A field: as wide as its Dutch text, whatever the translation's length.
    for (const std::string& code : talen()) {
        ASSERT_TRUE(zettaal(code));
        EXPECT_GE(vertaalveld("-> Druk een toets...").size(), 20u) << code;
        EXPECT_GE(vertaalveld("Parameterkrommen n").size(), 18u) << code;
    }
}

TEST_F(Taal, LanguagesInOrderOfPreferenceEachTextFromTheFirstThatHasIt) {
    ASSERT_TRUE(zettalen({"en", "nl"}));
    EXPECT_EQ(taal(), "en");
    EXPECT_EQ(vertaal(" -> figuur"), " -> figure");
    EXPECT_EQ(vertaal("geen vertaling"), "geen vertaling");  // in none of them: Dutch
    EXPECT_EQ(onvertaald(), std::set<std::string>{"geen vertaling"});
    // Dutch ends the search: the languages after it are never asked.
    ASSERT_TRUE(zettalen({"nl", "en"}));
    EXPECT_EQ(taal(), "nl");
    EXPECT_EQ(vertaal(" -> figuur"), " -> figuur");
    // One unknown language, or none at all: nothing changes.
    ASSERT_TRUE(zettaal("en"));
    EXPECT_FALSE(zettalen({"en", "xx"}));
    EXPECT_FALSE(zettalen({}));
    EXPECT_EQ(taal(), "en");
}

TEST_F(Taal, ATextWithANumberTakesItsForm) {
    // Dutch, and any language without the text: one, and many for every other number.
    EXPECT_EQ(vertaalmeervoud("%d toets", "%d toetsen", 1), "%d toets");
    EXPECT_EQ(vertaalmeervoud("%d toets", "%d toetsen", 0), "%d toetsen");
    ASSERT_TRUE(zettaal("en"));
    EXPECT_EQ(vertaalmeervoud("%d toets", "%d toetsen", 2), "%d toetsen");
    EXPECT_EQ(onvertaald(), std::set<std::string>{"%d toets"});
}

TEST(Printfdirectieven, AsPrintfReadsThem) {
    using V = std::vector<std::string>;
    EXPECT_EQ(printfdirectieven("gebruik: %s [--taal %s]"), (V{"%s", "%s"}));
    EXPECT_EQ(printfdirectieven("100%% en %-8.3f of %ld, %*d"), (V{"%-8.3f", "%ld", "%*d"}));
    EXPECT_EQ(printfdirectieven("50% korting"), (V{"%?"}));  // no directive: '%' then 'k'
    EXPECT_EQ(printfdirectieven("aan het eind %"), (V{"%?"}));
    EXPECT_TRUE(printfdirectieven("geen").empty());
}

TEST_F(Taal, AFormatForTheTerminalKeepsItsArguments) {
    const char* gebruik = "gebruik: %s [--taal %s] [--help | --version]   (geen andere argumenten)\n";
    EXPECT_EQ(vertaalformaat(gebruik), gebruik);
    ASSERT_TRUE(zettaal("en"));
    EXPECT_EQ(vertaalformaat(gebruik), "usage: %s [--taal %s] [--help | --version]   (it takes no other arguments)\n");
    EXPECT_EQ(printfdirectieven(vertaalformaat(gebruik)), printfdirectieven(gebruik));
    // In UTF-8: code page 437's e-diaeresis (137) is two bytes.
    EXPECT_EQ(alsutf8("melodie\x89n"), "melodie\xC3\xABn");
}

TEST_F(Taal, AnUnknownLanguageIsNamedWithTheLanguagesThereAre) {
    EXPECT_EQ(onbekendetaal("xx"), "onbekende taal 'xx' (" + talenlijst(", ") + ")");
    ASSERT_TRUE(zettaal("en"));
    EXPECT_EQ(onbekendetaal("%s%n"), "unknown language '%s%n' (" + talenlijst(", ") + ")");  // the code is no format
    EXPECT_EQ(talenlijst(", ").substr(0, 4), "nl, ");
    EXPECT_NE(talenlijst(", ").find("en"), std::string::npos);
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
        {"", "", "", "xx_XX.UTF-8", "en"},               // any other language: English
        {"", "", "", "xx", "en"},
        {"en_GB:nl", "", "", "nl_NL.UTF-8", "en"},       // LANGUAGE first
        {"xx:nl", "", "", "en_US.UTF-8", "nl"},          // the first language of it there is
        {"xx:yy", "", "", "nl_NL.UTF-8", "nl"},          // none there: the locale's own
        {"::", "", "", "en_US.UTF-8", "en"},
        {"", "nl_NL.UTF-8", "en_US.UTF-8", "en_US.UTF-8", "nl"},  // LC_ALL before LC_MESSAGES
        {"", "", "en_US.UTF-8", "nl_NL.UTF-8", "en"},    // LC_MESSAGES before LANG
        {"", "C", "", "en_US.UTF-8", "nl"},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(taalvanlocale(g.language, g.lcall, g.lcmessages, g.lang), g.uit)
            << "LANGUAGE=" << g.language << " LC_ALL=" << g.lcall << " LC_MESSAGES=" << g.lcmessages << " LANG=" << g.lang;
}

TEST(Taalvanlocale, LanguagesAfterLanguagesInTheirOrder) {
    using V = std::vector<std::string>;
    EXPECT_EQ(talenvanlocale("xx:en:nl:en", "", "", "xx_XX.UTF-8"), (V{"en", "nl"}));  // each once, unknown ones left out
    EXPECT_EQ(talenvanlocale("en_GB", "", "", "nl_NL.UTF-8"), (V{"en"}));
    EXPECT_EQ(talenvanlocale("", "", "", "xx_XX.UTF-8"), (V{"en"}));
    // Every language of a PO file comes by its locale: fr_BE, de_CH ...
    for (const std::string& code : talen())
        EXPECT_EQ(taalvanlocale("", "", "", code + "_BE.UTF-8"), code == "nl" ? "nl" : code);
}
