#include <gtest/gtest.h>

#include <string>

#include "console/font.h"
#include "support/proef.h"

namespace {
// Pixels of colour c in the cell at row, column (counted from 1).
int cellPixels(int row, int column, int c) {
    int n = 0;
    for (int y = 0; y < cellHeight; ++y)
        for (int x = 0; x < cellWidth; ++x) n += screen.pixel((column - 1) * cellWidth + x, (row - 1) * cellHeight + y) == c;
    return n;
}

int glyphBits(unsigned char ch) {
    int n = 0;
    for (int r = 0; r < cellHeight; ++r) n += __builtin_popcount(fontGlyphs[ch][r]);
    return n;
}
}  // namespace

TEST(Text, PrintedCharacterFillsItsCell) {
    Proef p;
    setColor(11);
    print("W");
    EXPECT_EQ(rij(1).substr(0, 2), "W ");
    EXPECT_EQ(kleur(1, 1), 11);
    EXPECT_EQ(cellPixels(1, 1, 11), glyphBits('W'));
    EXPECT_EQ(cellPixels(1, 1, 0), cellWidth * cellHeight - glyphBits('W'));
    EXPECT_EQ(cursorColumn(), 2);
    // The degree and plus-minus signs have glyphs of their own.
    EXPECT_GT(glyphBits(0xF8), 0);
    EXPECT_GT(glyphBits(0xF1), 0);
    EXPECT_NE(glyphBits(0xF8), glyphBits('?'));
}

TEST(Text, EightyColumnRule) {
    Proef p;
    // 80 characters and a line end move one row down, not two.
    printLine(std::string(80, 'a'));
    EXPECT_EQ(cursorRow(), 2);
    EXPECT_EQ(cursorColumn(), 1);
    // The 81st character goes to the start of the next row.
    print(std::string(81, 'b'));
    EXPECT_EQ(rij(2), std::string(80, 'b'));
    EXPECT_EQ(rij(3).substr(0, 2), "b ");
    EXPECT_EQ(cursorRow(), 3);
    EXPECT_EQ(cursorColumn(), 2);
    // 80 characters without a line end: the next print starts the next row.
    locate(10, 1);
    print(std::string(80, 'c'));
    EXPECT_EQ(cursorRow(), 10);
    print("d");
    EXPECT_EQ(tekst(11, 1, 1), "d");
}

TEST(Text, LineEndOnTheLastRowScrollsTheWholeScreen) {
    Proef p;
    setColor(15);
    locate(1, 1);
    print("top");
    locate(2, 1);
    print("second");
    screen.pixel(100, 16 + 5) = 4;   // a drawn pixel in text row 2
    screen.pixel(639, 479) = 9;      // and one in the last row
    locate(30, 1);
    printLine("last");
    EXPECT_EQ(cursorRow(), 30);
    EXPECT_EQ(cursorColumn(), 1);
    EXPECT_EQ(rij(1).substr(0, 7), "second ");
    EXPECT_EQ(rij(29).substr(0, 5), "last ");
    EXPECT_EQ(rij(30), std::string(80, ' '));
    EXPECT_EQ(kleur(30, 1), -1);
    EXPECT_EQ(screen.pixel(100, 5), 4);
    EXPECT_EQ(screen.pixel(639, 479 - 16), 9);
    for (int x = 0; x < screenWidth; ++x) ASSERT_EQ(screen.pixel(x, 479), 0);
    EXPECT_EQ(cellPixels(1, 1, 15), glyphBits('s'));
    // Wrapping past column 80 of row 30 scrolls as well.
    locate(30, 75);
    print("1234567");
    EXPECT_EQ(rij(29).substr(74), "123456");
    EXPECT_EQ(tekst(30, 1, 2), "7 ");
}

TEST(Text, PrintingInColourZeroErases) {
    Proef p;
    setColor(7);
    locate(5, 10);
    print("Bent u zeker ?");
    setColor(0);
    locate(5, 10);
    print("Bent u zeker ?");
    EXPECT_EQ(rij(5), std::string(80, ' '));
    EXPECT_EQ(tel(0), screenWidth * screenHeight);
}

TEST(Text, LocateClampsAndClearResets) {
    Proef p;
    const int cases[][4] = {{0, 0, 1, 1}, {-5, 200, 1, 80}, {31, 81, 30, 80}, {12, 40, 12, 40}};
    for (const auto& c : cases) {
        locate(c[0], c[1]);
        EXPECT_EQ(cursorRow(), c[2]);
        EXPECT_EQ(cursorColumn(), c[3]);
    }
    print("x");
    clearScreen();
    EXPECT_EQ(cursorRow(), 1);
    EXPECT_EQ(cursorColumn(), 1);
    EXPECT_EQ(kleur(12, 40), -1);
    EXPECT_EQ(tel(0), screenWidth * screenHeight);
}
