// The text entry: every character typed arrives and is shown, the line is
// edited where the cursor is, and a line longer than its row scrolls.
#include <gtest/gtest.h>

#include <string>

#include "console/cp437.h"
#include "console/utf8.h"
#include "support/proef.h"

namespace {
struct Uitkomst {
    EnteredText invoer;
    int rij, kolom;  // the screen's cursor after it
};

Uitkomst invoer(const std::string& toetsen, TextEntry t = {}) {
    Proef p(toetsen);
    locate(5, 3);
    setColor(11);
    Uitkomst u{editText(t), 0, 0};
    u.rij = cursorRow();
    u.kolom = cursorColumn();
    return u;
}
}  // namespace

TEST(Tekstinvoer, EditingKeysWorkInsideTheLine) {
    const struct {
        const char* toetsen;
        const char* regel;
    } gevallen[] = {
        {"\"X+1\" enter", "X+1"},
        {"\"X+1\" home \"2\" end bksp \"3\" enter", "2X+3"},
        {"\"abc\" left left del enter", "ac"},
        {"\"abc\" left left bksp enter", "bc"},
        {"\"abc\" home bksp del right \"x\" enter", "bxc"},
        {"\"ab\" right right end left left left \"<\" enter", "<ab"},
        {"\"abc\" home del del del del bksp enter", ""},
        {"\"z\xC2\xB2+\xE2\x88\x9A\" left \"2\" enter", "z\xC2\xB2+2\xE2\x88\x9A"},
    };
    for (const auto& g : gevallen) {
        const Uitkomst u = invoer(g.toetsen);
        EXPECT_EQ(u.invoer.text, g.regel) << g.toetsen;
        EXPECT_FALSE(u.invoer.escaped);
        // The cursor is left after the line, on its row.
        EXPECT_EQ(u.rij, 5);
        EXPECT_EQ(u.kolom, 3 + int(fromUtf8(g.regel).size())) << g.toetsen;
        EXPECT_EQ(tekst(5, 3, int(fromUtf8(g.regel).size())), cp437Text(g.regel)) << g.toetsen;
    }
}

// Every character arrives and is shown: its own glyph where the PC
// character set has one, a look-alike for minus and times, '?' otherwise.
TEST(Tekstinvoer, CharactersShownInTheirCells) {
    const Uitkomst u = invoer("\"\xC2\xB2\xE2\x88\x9A\xCF\x80\xC2\xB7\xC3\x97\xE2\x88\x92\xC3\xA9\xE2\x82\xAC\" enter");
    EXPECT_EQ(u.invoer.text, "\xC2\xB2\xE2\x88\x9A\xCF\x80\xC2\xB7\xC3\x97\xE2\x88\x92\xC3\xA9\xE2\x82\xAC");
    EXPECT_EQ(screen.cell(5, 3).ch, 0xFD);   // ²
    EXPECT_EQ(screen.cell(5, 4).ch, 0xFB);   // √
    EXPECT_EQ(screen.cell(5, 5).ch, 0xE3);   // π
    EXPECT_EQ(screen.cell(5, 6).ch, 0xFA);   // ·
    EXPECT_EQ(screen.cell(5, 7).ch, 'x');    // ×
    EXPECT_EQ(screen.cell(5, 8).ch, '-');    // −
    EXPECT_EQ(screen.cell(5, 9).ch, 0x82);   // é
    EXPECT_EQ(screen.cell(5, 10).ch, '?');   // €
    EXPECT_EQ(kleur(5, 3), 11);
}

// A line longer than its row: the row shows the part around the cursor, and
// nothing typed is lost.
TEST(Tekstinvoer, LongLineScrollsAndKeepsEverything) {
    std::string lang;
    for (int i = 0; i < 100; ++i) lang += char('a' + i % 26);
    const Uitkomst u = invoer("\"" + lang + "\" enter");
    EXPECT_EQ(u.invoer.text, lang);
    // 78 cells from column 3: the last 78 characters, the cursor past the row.
    EXPECT_EQ(tekst(5, 3, 78), lang.substr(22));
    EXPECT_EQ(u.kolom, 81);
    // Home shows the start again.
    const Uitkomst v = invoer("\"" + lang + "\" home \"#\" enter");
    EXPECT_EQ(v.invoer.text, "#" + lang);
    EXPECT_EQ(tekst(5, 3, 78), ("#" + lang).substr(0, 78));
}

// The line to begin with and the cursor in it; changes reported; Escape
// leaves where it is asked to.
TEST(Tekstinvoer, StartLineCursorChangesAndEscape) {
    TextEntry t;
    t.text = "sinn(X)";
    t.cursor = 3;
    std::vector<size_t> lengtes;
    t.changed = [&](const std::string&, size_t n) {
        lengtes.push_back(n);
        locate(20, 1);  // what it prints elsewhere does not move the entry
        setColor(12);
        print("melding");
    };
    const Uitkomst u = invoer("del \"Q\" enter", t);
    EXPECT_EQ(u.invoer.text, "sinQ(X)");
    EXPECT_EQ(lengtes, (std::vector<size_t>{6, 7}));
    EXPECT_EQ(tekst(5, 3, 7), "sinQ(X)");
    EXPECT_EQ(kleur(5, 6), 11);

    EXPECT_EQ(invoer("\"ab\" esc \"c\" enter").invoer.text, "abc");  // Escape types nothing
    t = {};
    t.escapeLeaves = true;
    const Uitkomst e = invoer("\"ab\" esc", t);
    EXPECT_TRUE(e.invoer.escaped);
    EXPECT_EQ(e.invoer.text, "ab");
}

// The number entry keeps its own keys: printable ASCII up to the row's end
// and Backspace; the cursor keys type nothing.
TEST(Tekstinvoer, NumberEntryKeepsItsKeys) {
    Proef p("\"12\" left home \"3\" bksp \"4\" \"\xC2\xB2\" enter");
    EXPECT_EQ(readText("> "), "124");
}
