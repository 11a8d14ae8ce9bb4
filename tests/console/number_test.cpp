/*
 * Checks number entry at two levels: parseNumber turns a text into a float or refuses it, and
 * readNumber prompts, echoes the typed keys and asks again until an entry will do. The readNumber
 * tests first build a Proef with the scripted keys, then make the call, then look at what is left
 * on the screen. Rows and columns count from 1, pixels from 0.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "console/number.h"
#include "support/proef.h"

TEST(ParseNumber, GoodEntries) {
    const std::pair<const char*, float> good[] = {
        {"0", 0},      {"12", 12},       {"-5", -5},        {"+3", 3},       {"1.5", 1.5f},
        {".5", 0.5f},  {"5.", 5},        {"  7  ", 7},      {"1e3", 1000},   {"2E-2", 0.02f},
        {"-1.5e+2", -150}, {"3.4028234e38", FLT_MAX}, {"1e-50", 0},     {"1e-99999", 0},
        {"0e99999", 0},    {"000123.4500", 123.45f}, {"1e-40", 1e-40f}, {"0.000001e6", 1},
        // Just above the midpoint of two floats: a detour through double would
        // land on the midpoint and round down to 1.
        {"1.0000000596046448", std::nextafter(1.0f, 2.0f)},
    };
    for (auto [text, value] : good) {
        const auto v = parseNumber(text);
        ASSERT_TRUE(v.has_value()) << text;
        // Compared exactly, with no tolerance: 1e-40 must keep its subnormal value, and 1e-99999
        // is an accepted zero, not an error.
        EXPECT_EQ(*v, value) << text;
    }
}

TEST(ParseNumber, BadEntries) {
    // The size is judged on the whole value, not on the exponent alone: 0.0001e43 is 1e39 and too
    // large, while 0e99999 above is simply 0.
    const char* bad[] = {"abc", "1,5", "--1", "1..2", "12abc", "nan", "inf", "1e39", "-1e39",
                         ".",   "e5",  "1e",  "1e+", "+",    "1 2", "0x10", "1e99999",
                         "3.4028236e38", "0.0001e43", "", "-", "+-1", "1e5.5", "1.5.", "1e--5"};
    for (const char* text : bad) EXPECT_FALSE(parseNumber(text).has_value()) << text;
}

TEST(ParseNumber, TinyNegativeIsNegativeZero) {
    const auto v = parseNumber("-1e-60");
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(*v, 0);
    // -0 equals 0, so the comparison above cannot see the sign.
    EXPECT_TRUE(std::signbit(*v));
}

TEST(ReadNumber, TypedEditedAndEmpty) {
    {
        Proef p("\"12.5\" enter");
        EXPECT_EQ(readNumber("  -> mmax? (default=18) : "), 12.5f);
        // The prompt takes 26 columns and the entry 4; the blank in column 31 shows that no cursor
        // is left behind.
        EXPECT_EQ(tekst(1, 1, 31), "  -> mmax? (default=18) : 12.5 ");
        EXPECT_EQ(cursorRow(), 2);
        EXPECT_EQ(cursorColumn(), 1);
    }
    {
        Proef p("\"19\" bksp bksp \"7\" enter");
        EXPECT_EQ(readNumber("? "), 7);
        EXPECT_EQ(tekst(1, 1, 4), "? 7 ");
    }
    {
        // Enter alone, or only spaces, gives 0, although parseNumber refuses an empty text.
        Proef p("enter");
        EXPECT_EQ(readNumber("? "), 0);
    }
    {
        Proef p("\"   \" enter");
        EXPECT_EQ(readNumber("? "), 0);
    }
}

TEST(ReadNumber, RedoFromStart) {
    // Each refused entry takes two rows, its own and the message's, so the third prompt stands on
    // row 5.
    Proef p("\"abc\" enter \"1e39\" enter \"3\" enter");
    setColor(11);
    EXPECT_EQ(readNumber("x? "), 3);
    EXPECT_EQ(rij(1).substr(0, 6), "x? abc");
    EXPECT_EQ(rij(2).substr(0, 16), "Redo from start ");
    EXPECT_EQ(rij(3).substr(0, 7), "x? 1e39");
    EXPECT_EQ(rij(4).substr(0, 15), "Redo from start");
    EXPECT_EQ(rij(5).substr(0, 4), "x? 3");
    EXPECT_EQ(kleur(5, 4), 11);
}

TEST(ReadNumber, RangeIsAskedAgain) {
    // One entry below the range and one above it; a fraction within it is accepted.
    Proef p("\"-5\" enter \"5000\" enter \"18.6\" enter");
    EXPECT_EQ(readNumber("n? ", 0, 2000), 18.6f);
    EXPECT_EQ(rij(2).substr(0, 15), "Redo from start");
    EXPECT_EQ(rij(4).substr(0, 15), "Redo from start");
}

TEST(ReadNumber, LongLineNeverPassesColumn80) {
    Proef p("\"" + std::string(300, '1') + "\" enter \"2\" enter");
    // 78 ones fit after the prompt; the rest are dropped, and the number is
    // too large for a float, so it is asked again.
    EXPECT_EQ(readNumber("? "), 2);
    EXPECT_EQ(rij(1), "? " + std::string(78, '1'));
    // The full row 1 is followed directly by the message, with no empty row between.
    EXPECT_EQ(rij(2).substr(0, 16), "Redo from start ");
    EXPECT_EQ(rij(3).substr(0, 4), "? 2 ");
}

TEST(ReadNumber, CursorIsVisibleWhileWaiting) {
    // Without an enter the keys run out during the wait, and the exception leaves the screen as it
    // was while waiting.
    Proef p("\"4\"");
    setColor(11);
    EXPECT_THROW(readNumber("? "), ScriptExhausted);
    // After "? 4" the cursor stands in column 4: an underline at the cell's bottom.
    EXPECT_EQ(screen.pixel(3 * 8 + 2, 15), 11);
    EXPECT_EQ(rij(1).substr(0, 4), "? 4 ");
}

TEST(ReadNumber, OtherKeysAreIgnored) {
    // Left does not move the insertion point: the entry becomes 42, not 24.
    Proef p("up esc tab f1 \"4\" left \"2\" enter");
    EXPECT_EQ(readNumber("? "), 42);
    EXPECT_EQ(rij(1).substr(0, 5), "? 42 ");
}

TEST(ReadNumber, BackspaceStopsAtTheStartOfTheEntry) {
    // Two backspaces more than there are characters: the prompt must stay whole.
    Proef p("\"5\" bksp bksp bksp \"6\" enter");
    EXPECT_EQ(readNumber("a? "), 6);
    EXPECT_EQ(rij(1).substr(0, 5), "a? 6 ");
}

TEST(ReadNumber, CursorIsGoneWhenTheEntryEnds) {
    Proef p("\"4\" enter");
    setColor(11);
    EXPECT_EQ(readNumber("? "), 4);
    EXPECT_EQ(screen.pixel(3 * 8 + 2, 15), 0);
    EXPECT_EQ(screen.pixel(3 * 8 + 2, 14), 0);
}

TEST(ReadNumber, PromptFillingTheRowLeavesTheEntryToTheNextRow) {
    Proef p("\"9\" enter");
    EXPECT_EQ(readNumber(std::string(80, 'x')), 9);
    EXPECT_EQ(rij(2).substr(0, 2), "9 ");
    EXPECT_EQ(cursorRow(), 3);
}

TEST(ReadNumber, EntryOnTheLastRowScrolls) {
    Proef p("\"x\" enter \"8\" enter");
    // Three line ends on the bottom row scroll three times, so the first prompt moves from row 30
    // to row 27.
    locate(30, 1);
    EXPECT_EQ(readNumber("? "), 8);
    // The prompt, "Redo from start" and the second prompt have scrolled up.
    EXPECT_EQ(rij(27).substr(0, 4), "? x ");
    EXPECT_EQ(rij(28).substr(0, 15), "Redo from start");
    EXPECT_EQ(rij(29).substr(0, 4), "? 8 ");
    EXPECT_EQ(cursorRow(), 30);
}
