#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "render/projectieassen.h"
#include "state/projectie.h"
#include "state/toestand.h"
#include "support/proef.h"

namespace {
// The colour at window point (u, v) of the editor's window, -2.6..2.6 by -2..2;
// on a slanting line the pixel may lie one step aside, so the colour that
// occurs among the 3 x 3 pixels around it, if only one other than 0 does.
int assenpunt(double u, double v) {
    const int x = int(std::floor((u + 2.6) / 5.2 * (screenWidth - 1) + 0.5));
    const int y = int(std::floor((2 - v) / 4 * (screenHeight - 1) + 0.5));
    int gevonden = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int c = pixelkleur(x + dx, y + dy);
            if (c == 0) continue;
            if (gevonden != 0 && gevonden != c) return -1;
            gevonden = c;
        }
    return gevonden;
}

// Halfway along an axis of the given length and angle in degrees.
int halfweg(float len, float graden) {
    const double r = graden * 3.14159265358979 / 180;
    return assenpunt(len / 2 * std::cos(r), len / 2 * std::sin(r));
}

struct Waarden {
    std::string lenx2, argx2, leny2, argy2;
};

Waarden getoond() { return {tekst(4, 10, 4), tekst(5, 10, 6), tekst(7, 10, 4), tekst(8, 10, 6)}; }
}  // namespace

TEST(Projectieassen, StartDisplay) {
    Proef p;
    EXPECT_THROW(kiesprojectieassen(), ScriptExhausted);
    EXPECT_EQ(tekst(1, 1, 35), "     Keuze projectieassen x2 en y2 ");
    EXPECT_EQ(kleur(1, 6), 15);
    EXPECT_EQ(kleur(1, 27), 11);
    EXPECT_EQ(kleur(1, 30), 15);
    EXPECT_EQ(kleur(1, 33), 13);
    EXPECT_EQ(tekst(2, 1, 34), "     *****************************");
    EXPECT_EQ(tekst(26, 1, 41), "     >>> Wijzig lengte met '+' en '-' <<<");
    EXPECT_EQ(tekst(27, 1, 41), "     >>>    hoek met cursortoetsen    <<<");
    EXPECT_EQ(tekst(28, 1, 41), "     >>>      bevestig met ENTER      <<<");
    EXPECT_EQ(kleur(27, 6), 3);

    EXPECT_EQ(tekst(4, 1, 13), "Len x2 = 0.80");
    EXPECT_EQ(tekst(5, 1, 15), "Arg x2 =   55 \xF8");
    EXPECT_EQ(tekst(7, 1, 13), "Len y2 = 0.70");
    EXPECT_EQ(tekst(8, 1, 15), "Arg y2 =  -40 \xF8");
    EXPECT_EQ(kleur(4, 1), 7);
    EXPECT_EQ(kleur(4, 10), 11);
    EXPECT_EQ(kleur(5, 12), 11);
    EXPECT_EQ(kleur(7, 10), 7);
    EXPECT_EQ(kleur(8, 12), 7);

    // x2 phase: y1 grey, x1 dark cyan, y2 grey, x2 bright.
    EXPECT_EQ(assenpunt(0, 0.5), 7);
    EXPECT_EQ(assenpunt(0.5, 0), 3);
    EXPECT_EQ(halfweg(0.7f, -40), 7);
    EXPECT_EQ(halfweg(0.8f, 55), 11);
    ASSERT_EQ(p.script().tunes().size(), 1u);
    EXPECT_EQ(p.script().tunes()[0].tune, "p21l21o3gp21fp21e");
}

TEST(Projectieassen, ChangesPerKey) {
    struct Geval {
        const char* toetsen;
        Waarden waarden;
        float lenx2, argx2, leny2, argy2;
    };
    const std::string min16 = "- - - - - - - - - - - - - - - - ";
    const std::string in2 = "enter ";
    const Geval gevallen[] = {
        {"up up up up", {"0.80", "  95 \xF8", "0.70", " -40 \xF8"}, 0.8f, 95, 0.7f, -40},
        {"left left right left", {"0.80", "  53 \xF8", "0.70", " -40 \xF8"}, 0.8f, 53, 0.7f, -40},
        {"+ + x", {"0.90", "  55 \xF8", "0.70", " -40 \xF8"}, 0.9f, 55, 0.7f, -40},
        // In single precision the sixteenth step lands just below 0 and is raised to 0.
        {"- - - - - - - - - - - - - - - -", {"0.00", "  55 \xF8", "0.70", " -40 \xF8"}, 0, 55, 0.7f, -40},
        {"- - - - - - - - - - - - - - - - -", {"0.00", "  55 \xF8", "0.70", " -40 \xF8"}, 0, 55, 0.7f, -40},
        {"enter down down down down down down", {"0.80", "  55 \xF8", "0.70", "-100 \xF8"}, 0.8f, 55, 0.7f, -100},
        {"down enter - right", {"0.80", "  45 \xF8", "0.65", " -39 \xF8"}, 0.8f, 45, 0.65f, -39},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.toetsen);
        Proef p(g.toetsen);
        EXPECT_THROW(kiesprojectieassen(), ScriptExhausted);
        const Waarden w = getoond();
        EXPECT_EQ(w.lenx2, g.waarden.lenx2);
        EXPECT_EQ(w.argx2, g.waarden.argx2);
        EXPECT_EQ(w.leny2, g.waarden.leny2);
        EXPECT_EQ(w.argy2, g.waarden.argy2);
        EXPECT_FLOAT_EQ(projectie.lenx2, g.lenx2);
        EXPECT_EQ(projectie.argx2, g.argx2);
        EXPECT_FLOAT_EQ(projectie.leny2, g.leny2);
        EXPECT_EQ(projectie.argy2, g.argy2);
    }
}

TEST(Projectieassen, RedrawErasesTheOldAxis) {
    Proef p("up up");
    EXPECT_THROW(kiesprojectieassen(), ScriptExhausted);
    EXPECT_EQ(halfweg(0.8f, 55), 0);
    EXPECT_EQ(halfweg(0.8f, 65), 0);
    EXPECT_EQ(halfweg(0.8f, 75), 11);
}

TEST(Projectieassen, SecondPhase) {
    Proef p("up enter");
    EXPECT_THROW(kiesprojectieassen(), ScriptExhausted);
    // The confirmed x2 axis: its cosine and sine follow the new angle.
    EXPECT_FLOAT_EQ(projectie.cosx2, std::cos(65 * toestand.pi / 180));
    EXPECT_FLOAT_EQ(projectie.sinx2, std::sin(65 * toestand.pi / 180));
    EXPECT_EQ(kleur(4, 10), 11);  // rows 4 and 5 keep their colour
    EXPECT_EQ(kleur(5, 12), 11);
    EXPECT_EQ(kleur(7, 10), 13);
    EXPECT_EQ(kleur(8, 12), 13);
    EXPECT_EQ(assenpunt(0, 0.5), 5);
    EXPECT_EQ(assenpunt(0.5, 0), 7);
    EXPECT_EQ(halfweg(0.8f, 65), 7);
    EXPECT_EQ(halfweg(0.7f, -40), 13);
}

TEST(Projectieassen, EnterAtOnceChangesNothing) {
    Proef p("enter enter");
    Projectie& q = projectie;
    const float lenx2 = q.lenx2, argx2 = q.argx2, leny2 = q.leny2, argy2 = q.argy2;
    const float cosx2 = q.cosx2, siny2 = q.siny2;
    q.cosx2 = q.siny2 = 5;  // stale derived values are recomputed
    q.ux2 = 3;              // the current images are left alone
    kiesprojectieassen();
    EXPECT_EQ(q.lenx2, lenx2);
    EXPECT_EQ(q.argx2, argx2);
    EXPECT_EQ(q.leny2, leny2);
    EXPECT_EQ(q.argy2, argy2);
    EXPECT_EQ(q.cosx2, cosx2);
    EXPECT_EQ(q.siny2, siny2);
    EXPECT_EQ(q.ux2, 3);
}

TEST(Projectieassen, HeldKeysFasterThanATenthAreDropped) {
    // Each repeat arrives at once after its key: within 0.1 s of the last
    // redraw it is dropped together with the change its key asked for.
    Proef p("up@0.04 up@0 up@0.04 up@0 up@0.04 up@0");
    EXPECT_THROW(kiesprojectieassen(), ScriptExhausted);
    EXPECT_EQ(projectie.argx2, 65);
    EXPECT_EQ(tekst(5, 10, 6), "  65 \xF8");
    // The same keys a patient user presses each count.
    p.keys("enter up up up");
    EXPECT_THROW(kiesprojectieassen(), ScriptExhausted);
    EXPECT_EQ(projectie.argy2, -10);

    // The brake carries over into the y2 phase: a second Enter right after the
    // first is taken as its repeat, so the y2 phase opens without a redraw.
    p.keys("up enter@0.05 enter@0");
    EXPECT_THROW(kiesprojectieassen(), ScriptExhausted);
    EXPECT_EQ(p.script().keysLeft(), 0u);
    EXPECT_EQ(kleur(7, 10), 7);
    EXPECT_EQ(kleur(8, 12), 7);
}

TEST(Projectieassen, LongAxisOverflowsItsField) {
    Proef p;
    projectie.lenx2 = 12.5f;
    EXPECT_THROW(kiesprojectieassen(), ScriptExhausted);
    EXPECT_EQ(tekst(4, 10, 1), "%");
}

TEST(Projectieassen, AShorterValueBlanksWhatAnOverflowLeft) {
    auto herhaal = [](const char* toets, int keer) {
        std::string s;
        for (int i = 0; i < keer; ++i) s += std::string(toets) + " ";
        return s;
    };
    struct Geval {
        std::string toetsen;
        int rij;
        const char* overloop;  // the row while the value overflows its field
        const char* daarna;    // after one key more
    };
    const Geval gevallen[] = {
        // 0.80 + 184 * 0.05 is past 9.99; one "-" further it fits again.
        {herhaal("+", 185) + "- ", 4, "Len x2 = %10.00", "Len x2 = 9.95"},
        {herhaal("down", 106), 5, "Arg x2 = %-1005 \xF8", "Arg x2 = -995 \xF8"},
    };
    auto rijtekst = [](const char* t) { return std::string(t) + std::string(20 - std::strlen(t), ' '); };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.overloop);
        {
            Proef p(g.toetsen);
            EXPECT_THROW(kiesprojectieassen(), ScriptExhausted);
            EXPECT_EQ(tekst(g.rij, 1, 20), rijtekst(g.overloop));
        }
        Proef p(g.toetsen + (g.rij == 4 ? " -" : " up"));
        EXPECT_THROW(kiesprojectieassen(), ScriptExhausted);
        EXPECT_EQ(tekst(g.rij, 1, 20), rijtekst(g.daarna));
    }
}
