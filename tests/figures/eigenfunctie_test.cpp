// Figure 11, the typed function: its dialog, its grids, and the points it
// leaves out.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "figures/eigenfunctie.h"
#include "figures/figuren.h"
#include "figures/figuurlijsten.h"
#include "render/venster.h"
#include "shell/hoofdlus.h"
#include "state/netwerk.h"
#include "state/projectie.h"
#include "state/toestand.h"
#include "support/proef.h"

namespace {
std::string leeg(size_t n) { return std::string(n, ' '); }

// The dialog run to its end with these keys; false when it still waits.
bool dialoog(Proef& p) {
    (void)p;
    toestand.figuurtitel = "EIGEN FUNCTIE Y=F(X)";
    try {
        vraageigenfunctie();
        return true;
    } catch (const ScriptExhausted&) {
        return false;
    }
}

// The keys from the start to a drawing of the function with these answers.
std::string tekening(const std::string& antwoorden) {
    return "enter enter enter enter down enter up enter " + antwoorden + " enter";
}
}  // namespace

TEST(Eigenfunctie, DialogWithItsDefaults) {
    Proef p("enter enter enter enter enter enter enter enter enter");
    ASSERT_TRUE(dialoog(p));
    const Eigenfunctie& e = lijsten.eigen;
    EXPECT_EQ(e.tekst, "(X^2+1)/(X^2-1)");
    EXPECT_EQ(toestand.figuurtitel, "EIGEN FUNCTIE Y=(X^2+1)/(X^2-1)");
    EXPECT_FALSE(e.polair);
    EXPECT_EQ(e.x1van, -2);
    EXPECT_EQ(e.x1tot, 2);
    EXPECT_EQ(e.x2van, -2);
    EXPECT_EQ(e.x2tot, 2);
    EXPECT_EQ(netwerk.mmax, 20);
    EXPECT_EQ(netwerk.nmax, 20);
    // The prompts as the pattern of the dialogs has them, fac's default
    // computed and shown, and the value taken the one shown.
    EXPECT_EQ(rij(9), "  -> Y=F(X)? (default=(X^2+1)/(X^2-1)) :" + leeg(39 + 1));
    EXPECT_EQ(kleur(9, 3), 11);
    EXPECT_EQ(rij(14), "  -> Rooster ? (default=1) : " + leeg(51));
    EXPECT_EQ(rij(27), "  -> fac ? (default=.57) :" + leeg(54));
    EXPECT_EQ(toestand.fac, 0.57f);
    EXPECT_EQ(rij(28), "     >>> Wijzigen=andere waarde typen; bevestigen met ENTER <<<" + leeg(17));
}

TEST(Eigenfunctie, PolarGridOverARing) {
    Proef p("\"X^2\" enter 2 enter \".5\" enter \"1.5\" enter \"8\" enter \"4\" enter enter");
    ASSERT_TRUE(dialoog(p));
    const Eigenfunctie& e = lijsten.eigen;
    EXPECT_TRUE(e.polair);
    EXPECT_EQ(toestand.figuurtitel, "EIGEN FUNCTIE Y=X^2");
    netwerk.dimensioneer();
    berekeneigenfunctie();
    // Line m at angle 2pi m/8, line n at radius .5 + n/4: the ring .5 .. 1.5.
    for (int m = 0; m <= 8; ++m)
        for (int n = 0; n <= 4; ++n) {
            const float r = std::hypot(netwerk.x1(m, n), netwerk.x2(m, n));
            EXPECT_NEAR(r, 0.5 + 0.25 * n, 1e-6);
            EXPECT_NEAR(netwerk.x1(m, n), r * std::cos(2 * M_PI * m / 8), 1e-5);
            EXPECT_NEAR(netwerk.x2(m, n), r * std::sin(2 * M_PI * m / 8), 1e-5);
            EXPECT_NEAR(std::hypot(netwerk.y1(m, n), netwerk.y2(m, n)), r * r, 1e-5);
        }
}

// A bad function is answered under the line with what is wrong and where,
// and asked again on the row below; once a line is accepted nothing is left
// of the bad ones.
TEST(Eigenfunctie, BadFunctionAskedAgainAndNothingLeftOfIt) {
    {
        Proef p("\"sinn(X)\" enter");
        EXPECT_FALSE(dialoog(p));
        EXPECT_EQ(rij(10), "sinn(X)" + leeg(73));
        EXPECT_EQ(rij(11), "onbekende naam 'sinn' op positie 1" + leeg(46));
        EXPECT_EQ(kleur(11, 1), 12);
        EXPECT_EQ(cursorRow(), 12);
        EXPECT_EQ(cursorColumn(), 1);
    }
    // A second bad one takes the place of the first, shorter as it is.
    Proef p("\"sinn(X)\" enter \"X+*2\" enter");
    EXPECT_FALSE(dialoog(p));
    EXPECT_EQ(rij(10), "X+*2" + leeg(76));
    EXPECT_EQ(rij(11), "getal verwacht op positie 3" + leeg(53));
    EXPECT_EQ(rij(12), leeg(80));
    EXPECT_EQ(cursorRow(), 12);
}

TEST(Eigenfunctie, AcceptedLineTakesTheEntryRow) {
    for (const char* goed : {"\"sin(X)\" enter", "enter"}) {
        SCOPED_TRACE(goed);
        Proef p(std::string("\"(X+1\" enter \"2 3\" enter ") + goed);
        EXPECT_FALSE(dialoog(p));  // it goes on to the grid
        const bool standaard = std::string(goed) == "enter";
        EXPECT_EQ(lijsten.eigen.tekst, standaard ? "(X^2+1)/(X^2-1)" : "sin(X)");
        EXPECT_EQ(rij(10), standaard ? leeg(80) : "sin(X)" + leeg(74));
        EXPECT_EQ(rij(11), leeg(80));
        EXPECT_EQ(rij(12), "1 = cartesisch rooster: lijnen x2 constant en lijnen x1 constant" + leeg(16));
    }
}

// A whole row for the function: 80 characters fit, the 81st is not taken.
TEST(Eigenfunctie, EightyCharactersOnTheirRow) {
    std::string tekst = "10";
    while (tekst.size() < 80) tekst += "+X";
    ASSERT_EQ(tekst.size(), 80u);
    Proef p("\"" + tekst + "\" \"+X\" enter");
    EXPECT_FALSE(dialoog(p));
    EXPECT_EQ(lijsten.eigen.tekst, tekst);
    EXPECT_EQ(rij(10), tekst);
    // The title fits where it is printed.
    EXPECT_EQ(toestand.figuurtitel.size(), 96u);
    EXPECT_EQ(figuurtitelin(33), "EIGEN FUNCTIE Y=10+X+X+X+X+X+X+..");
}

// fac's default follows the function's size on its grid, never NaN.
TEST(Eigenfunctie, FacDefaultIsAlwaysANumber) {
    const struct {
        const char* tekst;
        const char* fac;
    } gevallen[] = {
        {"X", "1"},                  // X and Y the same size everywhere: as the figures without poles
        {"1e-9 X", "1"},             // |X| sizes it
        {"1e30 X", "1"},             // |Y| sizes it
        {"exp(X)", ".94"},
        {"1/(X-1)", ".59"},          // the values near the pole count for little
        {"(X^2+1)/(X^2-1)", ".57"},
        {"1/0", "1"},                // every point left out
        {"1e300 X", "1"},            // every value beyond a real of the network
    };
    for (const auto& g : gevallen) {
        Eigenfunctie e;
        e.formule = leesformule(g.tekst).formule;
        e.x1van = -2, e.x1tot = 2, e.x2van = -2, e.x2tot = 2;
        EXPECT_EQ(eigenfactekst(e, 20, 20), g.fac) << g.tekst;
    }
}

// A pole on the grid and values beyond a real leave their points out: NaN in
// the network and in the projection in every frame, no line to or from them,
// and the window sized by the points that are left.
TEST(Eigenfunctie, PointsThatAreNotFiniteAreLeftOut) {
    Proef p(tekening("\"1/(X-1)\" enter enter enter enter enter enter enter enter enter"));
    EXPECT_THROW(programma(), ScriptExhausted);
    EXPECT_EQ(p.script().framesEnded(), 10);
    // x1 = 1 is line n = 15, x2 = 0 line m = 10.
    EXPECT_EQ(netwerk.x1(10, 15), 1);
    EXPECT_EQ(netwerk.x2(10, 15), 0);
    EXPECT_TRUE(std::isnan(netwerk.y1(10, 15)) && std::isnan(netwerk.y2(10, 15)));
    EXPECT_TRUE(std::isnan(projectie.u(10, 15)) && std::isnan(projectie.v(10, 15)));
    int weg = 0;
    for (int m = 0; m <= 20; ++m)
        for (int n = 0; n <= 20; ++n) weg += std::isnan(projectie.u(m, n));
    EXPECT_EQ(weg, 1);
    EXPECT_TRUE(std::isfinite(projectie.schaal));
    EXPECT_GT(tel(int(kleuren.lijnkleurm)), 200);
}

// The rule of the typed function only: a point whose projection overflows is
// left out of it, while a built-in figure's network keeps it as it is.
TEST(Eigenfunctie, ProjectionOverflowLeavesOutOnlyTheTypedFunctionsPoints) {
    for (const bool gaten : {true, false}) {
        Proef p;
        netwerk.mmax = 1;
        netwerk.nmax = 0;
        netwerk.dimensioneer();
        projectie.u.dimensioneer(1, 0);
        projectie.v.dimensioneer(1, 0);
        netwerk.gaten = gaten;
        netwerk.x1(0, 0) = 1;
        netwerk.y1(1, 0) = 3e38f;
        netwerk.y2(1, 0) = 3e38f;
        projectie.uy1 = 1, projectie.uy2 = 1, projectie.ux1 = 1;
        toestand.fac = 1;
        projecteer();
        if (gaten) {
            EXPECT_TRUE(std::isnan(projectie.u(1, 0)) && std::isnan(projectie.v(1, 0)));
            EXPECT_FLOAT_EQ(projectie.schaal, 1.02f);
        } else {
            EXPECT_TRUE(std::isinf(projectie.u(1, 0)));
            EXPECT_TRUE(std::isinf(projectie.schaal));
        }
    }
}

// Written differently, the same function: the same network, the same lines.
TEST(Eigenfunctie, TheSameFunctionWrittenDifferentlyGivesTheSamePicture) {
    const std::pair<const char*, const char*> paren[] = {
        {"2X", "2*X"}, {"X(X+1)", "X*(X+1)"}, {"ln(X)", "log(X)"}};
    auto beeld = [](const char* tekst) {
        Proef p(tekening(std::string("\"") + tekst + "\" enter 2 enter enter enter enter enter enter"));
        EXPECT_THROW(programma(), ScriptExhausted);
        // Below the status line and the title, which shows the text as typed.
        return std::vector<uint8_t>(screen.pixels.begin() + 2 * cellHeight * screenWidth, screen.pixels.end());
    };
    for (const auto& [a, b] : paren) {
        const std::vector<uint8_t> eerste = beeld(a);
        EXPECT_EQ(eerste, beeld(b)) << a << " and " << b;
        EXPECT_GT(std::count(eerste.begin(), eerste.end(), uint8_t(kleuren.lijnkleurm)), 200) << a;
    }
}

// The title and the legend after it keep to the columns before the messages
// at column 60: with the legend the title is cut shorter.
TEST(Eigenfunctie, TitleAndLegendBeforeTheMessages) {
    for (const bool legende : {false, true}) {
        Proef p("down enter up enter enter enter enter enter enter enter enter enter enter enter");
        voorkeur.optiekleur[optieEenheidsvlakken] = legende ? 11 : 7;
        EXPECT_THROW(hoofdlus(), ScriptExhausted);
        if (legende) {
            EXPECT_EQ(tekst(1, 27, 33), "EIGEN FUNCTIE Y=(X^2+1)..   X   Y");
        } else {
            EXPECT_EQ(tekst(1, 27, 33), "EIGEN FUNCTIE Y=(X^2+1)/(X^2-1)  ");
        }
        EXPECT_EQ(tekst(1, 60, 20), "-> Druk een toets...");
    }
}

// Drawing again without the figure menu draws the same function on the same
// grid: the same last frame.
TEST(Eigenfunctie, DrawnAgainTheSame) {
    Proef p(tekening("\"sin(X)X\" enter 2 enter enter enter enter enter enter"));
    EXPECT_THROW(programma(), ScriptExhausted);
    const std::vector<uint8_t> eerste(screen.pixels.begin(), screen.pixels.end());
    p.keys("enter");  // from the main menu, " -> AFBEELDEN" again
    EXPECT_THROW(hoofdlus(), ScriptExhausted);
    EXPECT_EQ(toestand.figuurnr, 11);
    EXPECT_EQ(toestand.figuurtitel, "EIGEN FUNCTIE Y=sin(X)X");
    EXPECT_EQ(std::vector<uint8_t>(screen.pixels.begin(), screen.pixels.end()), eerste);
}

// Whatever the function and the grid make of the figure, the series is drawn
// to its end with a window of a positive, finite size.
TEST(Eigenfunctie, ExtremeFunctionsAndGridsStillDrawASeries) {
    const char* gevallen[] = {
        "\"1/0\" enter enter enter enter enter enter enter enter enter",     // every point left out
        "\"0\" enter enter enter enter enter enter enter enter enter",       // Y = 0 everywhere
        "\"exp(exp(X))\" enter enter \"-40\" enter \"40\" enter enter enter enter enter enter",
        "\"X^1048576\" enter enter enter enter enter enter enter enter enter",
        "\"X^2.5e9 + 1e308 X\" enter enter enter enter enter enter enter enter enter",
        "\"sin(X)\" enter enter \"1e30\" enter \"-1e30\" enter enter enter enter enter enter",
        "\"X\" enter 2 enter \"3\" enter \"1\" enter \"1\" enter \"1\" enter \"1e-30\" enter",  // ring inside out
        "\"1/X\" enter enter enter \"-2\" enter enter \"2\" enter \"1\" enter \"1\" enter enter",  // one line each
    };
    for (const char* g : gevallen) {
        SCOPED_TRACE(g);
        Proef p(tekening(g));
        EXPECT_THROW(programma(), ScriptExhausted);
        EXPECT_EQ(p.script().framesEnded(), 10);
        EXPECT_EQ(tekst(1, 60, 20), "-> Druk een toets...");
        EXPECT_TRUE(screen.windowSet);
        EXPECT_TRUE(std::isfinite(screen.wy2 - screen.wy1) && screen.wy2 - screen.wy1 > 0);
    }
}
