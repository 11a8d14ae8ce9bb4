#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "curves/rooster.h"
#include "curves/scanlijnen.h"
#include "state/pauzes.h"
#include "state/reeks.h"
#include "state/toestand.h"

namespace {
// The script backend, counting the scan pauses and noting what row 1 shows
// from column 60 when a tune starts.
class Waarnemer : public ScriptBackend {
public:
    using ScriptBackend::ScriptBackend;
    int pauzes = 0;
    std::vector<std::string> bijtoon;
    void sleep(const Screen& s, double seconds) override {
        if (seconds == scanpauze) ++pauzes;
        ScriptBackend::sleep(s, seconds);
    }
    void play(const Screen& s, std::string_view tune, const std::vector<Note>& notes) override {
        bijtoon.push_back(tekst(1, 60, 20));
        ScriptBackend::play(s, tune, notes);
    }
};

// The network as a frame draws it before the scan: all lines m, then the
// lines n over them.
void tekennet() {
    for (int k = 0; k <= projectie.u.hoogstem(); ++k)
        for (int s = 0; s < projectie.u.hoogsten(); ++s)
            drawLine(k, s, k, s + 1, int(kleuren.lijnkleurm));
    for (int k = 0; k <= projectie.u.hoogsten(); ++k)
        for (int s = 0; s < projectie.u.hoogstem(); ++s)
            drawLine(s, k, s + 1, k, int(kleuren.lijnkleurn));
}

// Colour of every line m and every line n, if all its segments agree; -1 otherwise.
int kleurm() {
    const int c = midm(0, 0);
    for (int k = 0; k <= projectie.u.hoogstem(); ++k)
        for (int s = 0; s < projectie.u.hoogsten(); ++s)
            if (midm(k, s) != c) return -1;
    return c;
}
int kleurn() {
    const int c = midn(0, 0);
    for (int k = 0; k <= projectie.u.hoogsten(); ++k)
        for (int s = 0; s < projectie.u.hoogstem(); ++s)
            if (midn(k, s) != c) return -1;
    return c;
}

const std::string leeg20(20, ' ');

struct Scan {
    Proef proef;
    Waarnemer w;
    explicit Scan(const char* keys, float mmax = 3, float nmax = 2) : w(keys) {
        setBackend(&w);
        kleurenschema();
        rooster(mmax, nmax);
    }
};
}  // namespace

TEST(Scanlijnen, DefaultSweepLeavesTheNetworkAsItWas) {
    Scan s("");
    tekennet();
    const auto voor = screen.pixels;
    scanlijnen();
    EXPECT_TRUE(voor == screen.pixels);
    EXPECT_EQ(rij(1), std::string(80, ' '));
    EXPECT_EQ(rij(2), std::string(80, ' '));
    EXPECT_EQ(screen.color, 0);
    EXPECT_EQ(reeks.onderbreken, 0);
    // Three passes per family: m 3 x (1 + mmax), n 3 x (1 + nmax + 1).
    EXPECT_EQ(s.w.pauzes, 3 * 4 + 3 * 4);
    EXPECT_TRUE(s.w.tunes().empty());
}

TEST(Scanlijnen, EraseOrRestorePerPass) {
    struct Geval {
        const char* naam;
        float scanbeurten, schermkleur;
        std::vector<int> wissen;  // passes set to "wissen"
        int m, n;                 // colour of the lines m and n afterwards
    };
    const Geval gevallen[] = {
        {"wissen", 1, 1, {1}, 0, 0},
        {"wissen then herstellen", 2, 1, {1}, 6, 3},
        {"herstellen then wissen", 2, 1, {2}, 0, 0},
        {"wissen on a white screen", 1, 3, {1}, 7, 7},
        {"wissen beyond the passes run", 2, 1, {3}, 6, 3},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Scan s("");
        voorkeur.schermkleur = g.schermkleur;
        voorkeur.scanbeurten = g.scanbeurten;
        for (int p : g.wissen) voorkeur.scanmodikleur[p] = 11;
        kleurenschema();
        tekennet();
        scanlijnen();
        EXPECT_EQ(kleurm(), g.m);
        EXPECT_EQ(kleurn(), g.n);
    }
}

TEST(Scanlijnen, EscapeStopsWithTheCurrentLineHighlighted) {
    // "niet opbouwen": the screen is empty, and after each step only the line
    // the highlight stands on is in the scan colour.
    Scan s("esc@0.05");  // read at the key check after the second step, at 0.06 s
    scanlijnen();
    EXPECT_EQ(reeks.onderbreken, 1);
    for (int s2 = 0; s2 < 2; ++s2) {
        EXPECT_EQ(midm(0, s2), 6);
        EXPECT_EQ(midm(1, s2), 6);
        EXPECT_EQ(midm(2, s2), 12);
        EXPECT_EQ(midm(3, s2), 0);
    }
    // Escape stops at once: label and message stay, the lines n are not scanned.
    EXPECT_EQ(tekst(2, 27, 18), "Parameterkrommen M");
    EXPECT_EQ(kleur(2, 27), 12);
    EXPECT_EQ(tekst(1, 60, 20), "-> Druk een toets...");
    EXPECT_EQ(telnet(3) + telnet(11), 0);
    EXPECT_EQ(s.w.pauzes, 3);
    EXPECT_TRUE(s.w.tunes().empty());
}

TEST(Scanlijnen, OtherKeyFinishesThePassAndSkipsTheRestOfTheFamily) {
    // Pass 1 of the lines m pauses four times, 0.02 s each; pass 2 checks keys from 0.12 s.
    Scan s("x@0.09");
    voorkeur.scanmodikleur[2] = 11;  // pass 2 erases, so a skipped pass 3 leaves the lines m gone
    tekennet();
    scanlijnen();
    EXPECT_EQ(reeks.onderbreken, 0);
    ASSERT_EQ(s.w.tunes().size(), 1u);
    EXPECT_EQ(s.w.tunes()[0].tune, "o4l12d");
    EXPECT_EQ(s.w.bijtoon[0], ">>> Even geduld...  ");
    EXPECT_EQ(kleurm(), 0);
    EXPECT_EQ(kleurn(), 3);
    EXPECT_EQ(s.w.pauzes, 2 * 4 + 3 * 4);
    EXPECT_EQ(rij(1), std::string(80, ' '));
    EXPECT_EQ(rij(2), std::string(80, ' '));
}

TEST(Scanlijnen, NoKeyIsReadInAFamilyOnceItIsCutShort) {
    // The second key waits from the moment the first is taken; it is read only
    // at the first key check of the lines n.
    {
        Scan s("x@0.09 y@0");
        scanlijnen();
        ASSERT_EQ(s.w.tunes().size(), 2u);
        EXPECT_EQ(s.w.pauzes, 2 * 4 + 1 * 4);
        EXPECT_EQ(reeks.onderbreken, 0);
    }
    {
        // Escape there shows that the lines n had put their own label and message back.
        Scan s("x@0.09 esc@0");
        scanlijnen();
        EXPECT_EQ(s.w.pauzes, 2 * 4 + 2);
        EXPECT_EQ(reeks.onderbreken, 1);
        EXPECT_EQ(tekst(1, 60, 20), "-> Druk een toets...");
        EXPECT_EQ(tekst(2, 27, 18), "Parameterkrommen N");
        EXPECT_EQ(kleur(2, 27), 11);
    }
}

TEST(Scanlijnen, SingleLineM) {
    // mmax 0: the lines m are highlighted and restored at once without a key
    // check; the lines n have no segments but still pause and read keys.
    Scan s("esc@0.01", 0, 2);
    scanlijnen();
    EXPECT_EQ(reeks.onderbreken, 1);
    EXPECT_EQ(s.w.pauzes, 3 + 2);
    EXPECT_EQ(midm(0, 0), 6);
    EXPECT_EQ(midm(0, 1), 6);
    EXPECT_EQ(tekst(2, 27, 18), "Parameterkrommen N");
    EXPECT_EQ(kleur(2, 27), 11);
}

TEST(Scanlijnen, NegativeCountsStayInsideTheGrids) {
    Scan s("", -3, -1);
    scanlijnen();
    EXPECT_EQ(telnet(0), screenWidth * (screenHeight - 2 * cellHeight));
}

TEST(Scanmodi, TableAndHighlight) {
    Proef p("up");
    EXPECT_THROW(scanmodi(), ScriptExhausted);
    EXPECT_EQ(tekst(11, 1, 46), "              Scanbeurt:     Gescande lijnen: ");
    EXPECT_EQ(kleur(11, 15), 15);
    for (int r = 1; r <= 9; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(tekst(r + 12, 19, 3), ">" + std::string(1, ' ') + char('0' + r));
        EXPECT_EQ(tekst(r + 12, 29, 6), "wissen");
        EXPECT_EQ(kleur(r + 12, 29), 7);
        EXPECT_EQ(tekst(r + 12, 39, 10), "herstellen");
        EXPECT_EQ(kleur(r + 12, 39), 11);
        // Up on pass 1 wraps to pass 9.
        EXPECT_EQ(kleur(r + 12, 19), r == 9 ? 11 : 7);
    }
}

TEST(Scanmodi, LeftAndRightToggleTheHighlightedPass) {
    struct Geval {
        const char* toetsen;
        std::vector<int> wissen;  // passes left at "wissen"
    };
    const Geval gevallen[] = {
        {"right", {1}},
        {"left", {1}},
        {"right right", {}},
        {"down down left up right", {2, 3}},
        {"up up right down down left", {1, 8}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.toetsen);
        Proef p(g.toetsen);
        EXPECT_THROW(scanmodi(), ScriptExhausted);
        for (int r = 1; r <= 9; ++r) {
            const bool wissen = std::find(g.wissen.begin(), g.wissen.end(), r) != g.wissen.end();
            EXPECT_EQ(voorkeur.scanmodikleur[r], wissen ? 11 : 7) << r;
            EXPECT_EQ(kleur(r + 12, 29), wissen ? 11 : 7) << r;
            EXPECT_EQ(kleur(r + 12, 39), wissen ? 7 : 11) << r;
        }
    }
}

TEST(Scanmodi, EnterLeavesNoTraceOfTheTable) {
    Proef p("down right enter");
    locate(5, 15);
    print("-> Schermkleur");
    scanmodi();
    EXPECT_EQ(voorkeur.scanmodikleur[2], 11);
    for (int r = 11; r <= 21; ++r) EXPECT_EQ(rij(r), std::string(80, ' ')) << r;
    EXPECT_EQ(tekst(5, 15, 14), "-> Schermkleur");
    EXPECT_EQ(screen.color, 0);
}
