// Values typed into the figure dialogs: counts kept in 0..2000, the rest
// taken as typed.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "figures/figuren.h"
#include "figures/figuurlijsten.h"
#include "state/netwerk.h"
#include "state/toestand.h"
#include "support/proef.h"

namespace {

const float pi = 4 * std::atan(1.0f);

void teken(float figuurnr) {
    toestand.figuurnr = figuurnr;
    netwerk.dimensioneer();
    berekenfiguur();
}

}  // namespace

// -5 and 5000 are refused with "Redo from start" on the next row and the
// prompt again; 7 is then taken. Every typed count of every dialog.
TEST(Figuurinvoer, CountOutsideZeroTo2000IsAskedAgain) {
    const struct {
        const char* naam;
        void (*dialoog)();
        const char* voor;   // keys before the count
        const char* na;     // keys after it
        int promptrij;
        float* telling;
    } gevallen[] = {
        {"circle mmax", vraagcirkel, "", "enter enter enter", 8, &netwerk.mmax},
        {"double hyperbola mmax", vraagdubbelhyperbool, "", "enter enter enter", 10, &netwerk.mmax},
        {"parabola mmax", vraagparabool, "", "enter enter enter", 9, &netwerk.mmax},
        {"cubic parabola mmax", vraagcubischeparabool, "", "enter enter enter", 9, &netwerk.mmax},
        {"exponential mmax", vraagexponentieel, "", "enter enter", 8, &netwerk.mmax},
        {"sinusoid nmax", vraagsinuoid, "", "enter enter", 11, &netwerk.nmax},
        {"sinusoid mmax", vraagsinuoid, "enter", "enter", 14, &netwerk.mmax},
        {"quadsin nmax", vraagquadsin, "", "enter enter", 9, &netwerk.nmax},
        {"quadsin mmax", vraagquadsin, "enter", "enter", 12, &netwerk.mmax},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        {
            // Asked again in its place, the line under it saying why.
            Proef p(std::string(g.voor) + " \"-5\" enter \"5000\" enter");
            EXPECT_THROW(g.dialoog(), ScriptExhausted);
            EXPECT_EQ(cursorRow(), g.promptrij);
            EXPECT_EQ(tekst(g.promptrij, 1, 7), "  -> " + std::string(g.naam).substr(std::string(g.naam).size() - 4, 2));
            EXPECT_EQ(tekst(g.promptrij + 1, 1, 15), "Redo from start");
            EXPECT_EQ(tekst(g.promptrij + 2, 1, 15), std::string(15, ' '));
        }
        Proef p(std::string(g.voor) + " \"-5\" enter \"5000\" enter \"7\" enter " + g.na);
        g.dialoog();
        EXPECT_NE(tekst(g.promptrij + 1, 1, 15), "Redo from start");
        EXPECT_EQ(*g.telling, 7);
    }
}

// The bounds themselves: 2000 is a count, the smallest step past either end
// is not.
TEST(Figuurinvoer, CountBoundsAreInclusive) {
    for (const char* buiten : {"-.01", "2000.01"}) {
        Proef p(std::string("\"") + buiten + "\" enter");
        EXPECT_THROW(vraagquadsin(), ScriptExhausted);
        EXPECT_EQ(tekst(10, 1, 15), "Redo from start") << buiten;
    }
    Proef p("\"-.01\" enter \"2000.01\" enter \"2000\" enter enter enter");
    vraagquadsin();
    EXPECT_EQ(netwerk.nmax, 2000);
    EXPECT_EQ(netwerk.mmax, 18);
}

// A fractional count is kept as typed: the grid has the nearest whole count
// of lines, the computation stops at the largest index not above the count.
TEST(Figuurinvoer, FractionalCountIsTakenAsTyped) {
    Proef p("\"18.6\" enter enter enter enter");
    vraagcirkel();
    EXPECT_EQ(netwerk.mmax, 18.6f);
    EXPECT_EQ(lijsten.hoekstap, 2 * pi / 18.6f);
    teken(1);
    ASSERT_EQ(netwerk.x1.hoogstem(), 19);
    for (int n = 0; n <= 6; ++n) {
        const float str = lijsten.strcirkel.waarden[size_t(n)];
        EXPECT_EQ(netwerk.x1(18, n), str * std::cos(18 * lijsten.hoekstap));
        EXPECT_EQ(netwerk.x1(19, n), 0);
        EXPECT_EQ(netwerk.y1(19, n), 0);
    }

    p.keys("\"12.5\" enter \"3.5\" enter enter");
    vraagsinuoid();
    teken(8);
    ASSERT_EQ(netwerk.x1.hoogsten(), 12);  // 12.5 rounds to even
    ASSERT_EQ(netwerk.x1.hoogstem(), 4);
    EXPECT_FLOAT_EQ(netwerk.x1(0, 12), 1.3f * 12 / 12.5f);
    EXPECT_FLOAT_EQ(netwerk.x2(3, 12), std::sin(2 * pi * 3 / 3.5f) * 1.3f * 12 / 12.5f);
    for (int n = 0; n <= 12; ++n) EXPECT_EQ(netwerk.x1(4, n), 0);
}

// keuze divides the turn (by thirds for the cubic parabola); other values,
// negative ones included, are used as typed.
TEST(Figuurinvoer, ChoiceOfTheAngularRange) {
    const struct {
        void (*dialoog)();
        const char* keuze;
        float bereik;
    } gevallen[] = {
        {vraagcirkel, "2", pi},
        {vraagparabool, "4", pi / 2},
        {vraagdubbelhyperbool, "-1", -2 * pi},
        {vraagcubischeparabool, "1", 2 * pi / 3},
        {vraagcubischeparabool, "2", 4 * pi / 3},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.keuze);
        Proef p(std::string("\"10\" enter enter \"") + g.keuze + "\" enter enter");
        g.dialoog();
        EXPECT_FLOAT_EQ(lijsten.hoekstap * 10, g.bereik);
    }
    // Half a turn for the circle: the last line m lies on the negative x1 axis.
    Proef p("enter enter \"2\" enter enter");
    vraagcirkel();
    teken(1);
    for (int n = 0; n <= 6; ++n) {
        EXPECT_NEAR(netwerk.x1(18, n), -lijsten.strcirkel.waarden[size_t(n)], 1e-6);
        EXPECT_NEAR(netwerk.x2(18, n), 0, 1e-6);
    }
}

// Steps that need more entries than the lists hold give full lists, and
// networks of 51 lines; nothing else is refused.
TEST(Figuurinvoer, SmallStepsFillTheLists) {
    const struct {
        const char* keys;
        void (*dialoog)();
        float nr, mmax, nmax;
    } gevallen[] = {
        {"enter \".1\" enter enter enter", vraagcirkel, 1, 18, 50},
        {"enter \"-1\" enter enter enter", vraagcirkel, 1, 18, 50},
        {"enter \".1\" enter enter enter", vraagdubbelhyperbool, 2, 36, 50},
        {"enter \".2\" enter enter", vraagexponentieel, 4, 8, 50},
        {"\".14\" enter \".4\" enter enter", vraagcosinus, 6, 50, 50},
        {"enter \"1e-30\" enter enter \"1e30\" enter", vraagparabool, 5, 24, 50},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.keys);
        Proef p(g.keys);
        g.dialoog();
        EXPECT_EQ(netwerk.mmax, g.mmax);
        EXPECT_EQ(netwerk.nmax, g.nmax);
        for (int r = 1; r <= 30; ++r) EXPECT_EQ(rij(r).find("Redo"), std::string::npos) << r;
        teken(g.nr);
        EXPECT_EQ(netwerk.x1.hoogsten(), 50);
    }
    Proef p("enter enter enter \"1e30\" enter");
    vraagparabool();
    EXPECT_EQ(toestand.fac, 1e30f);
}
