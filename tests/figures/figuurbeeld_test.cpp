// Each figure through the whole program: chosen in the figure menu, every
// prompt answered with Enter, drawn. The replay scripts beside this file are
// the keys; fourview-replay turns them into pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "figures/figuurlijsten.h"
#include "shell/hoofdlus.h"
#include "state/netwerk.h"
#include "state/projectie.h"
#include "state/toestand.h"
#include "support/proef.h"

namespace {

std::string script(const std::string& naam) {
    const std::filesystem::path pad = std::filesystem::path(__FILE__).parent_path() / "replay" / naam;
    std::ifstream in(pad);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Whether a pixel of either line colour lies at the pixel of window point
// (u, v) or next to it.
bool lijnBij(double u, double v) {
    const double px = (u - screen.wx1) / (screen.wx2 - screen.wx1) * (screenWidth - 1);
    const double py = (screen.wy2 - v) / (screen.wy2 - screen.wy1) * (screenHeight - 1);
    const int x = int(std::floor(px + 0.5)), y = int(std::floor(py + 0.5));
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int xx = x + dx, yy = y + dy;
            if (xx < 0 || yy < 0 || xx >= screenWidth || yy >= screenHeight) continue;
            const int c = screen.pixel(xx, yy);
            if (c == kleuren.lijnkleurm || c == kleuren.lijnkleurn) return true;
        }
    return false;
}

}  // namespace

TEST(Figuurbeeld, EveryFigureDrawnWithItsDefaults) {
    const struct {
        float nr;
        const char* script;
        const char* titel;
    } figuren[] = {
        {1, "figuur01_cirkel.txt", "CIRKEL/HYPERBOOL Y=1/X"},
        {2, "figuur02_dubbelhyperbool.txt", "DUBBELHYPERBOOL Y=1/X^2"},
        {3, "figuur03_cosecans.txt", "COSECANS"},
        {4, "figuur04_exponentieel.txt", "EXPONENTIEEL Y=EXP(X)"},
        {5, "figuur05_parabool.txt", "PARABOOL Y=X*X"},
        {6, "figuur06_cosinus.txt", "COSINUS"},
        {7, "figuur07_tangens.txt", "TANGENS"},
        {8, "figuur08_sinuoid.txt", "SINUOID Ry=SIN(2pi Rx)"},
        {9, "figuur09_quadsin.txt", "QUADSIN Y=sin^2 (X)"},
        {10, "figuur10_cubischeparabool.txt", "CUBISCHE PARABOOL Y=X^3"},
        {11, "figuur11_eigenfunctie.txt", "EIGEN FUNCTIE Y=(X^2+1)/(X^2-1)"},
    };
    for (const auto& f : figuren) {
        SCOPED_TRACE(f.script);
        const std::string keys = script(f.script);
        ASSERT_FALSE(keys.empty());
        Proef p(keys);
        EXPECT_THROW(programma(), ScriptExhausted);
        EXPECT_EQ(toestand.figuurnr, f.nr);
        EXPECT_EQ(toestand.figuurtitel, f.titel);
        // Nine images of 40 degrees: ten frames, then the prompt over the last.
        EXPECT_EQ(p.script().framesEnded(), 10);
        EXPECT_EQ(tekst(1, 60, 20), "-> Druk een toets...");
        EXPECT_NE(rij(1).find(f.titel), std::string::npos);
        EXPECT_GT(tel(int(kleuren.lijnkleurm)), 200);
        EXPECT_GT(tel(int(kleuren.lijnkleurn)), 200);

        // Every point of the network that falls on the screen, below the
        // status line, lies on one of its drawn lines.
        int opScherm = 0, getekend = 0;
        for (int m = 0; m <= netwerk.x1.hoogstem(); ++m)
            for (int n = 0; n <= netwerk.x1.hoogsten(); ++n) {
                const double u = projectie.u(m, n), v = projectie.v(m, n);
                const double px = (u - screen.wx1) / (screen.wx2 - screen.wx1) * (screenWidth - 1);
                const double py = (screen.wy2 - v) / (screen.wy2 - screen.wy1) * (screenHeight - 1);
                if (!(px >= 1 && px <= screenWidth - 2 && py >= cellHeight + 1 && py <= screenHeight - 2)) continue;
                ++opScherm;
                getekend += lijnBij(u, v);
            }
        EXPECT_GT(opScherm, 0);
        EXPECT_EQ(getekend, opScherm);
    }
}

// Extreme values are used as typed; the figure is drawn as far as it can be
// and the series ends as usual.
TEST(Figuurbeeld, ExtremeValuesStillDrawASeries) {
    const char* gevallen[] = {
        "down enter enter enter enter \"1e30\" enter",        // circle, fac 1e30
        "down enter enter enter enter \"1e-30\" enter",       // circle, fac 1e-30
        "down enter enter \"-1e30\" enter enter enter",       // circle, a step that runs off to infinity
        "down down enter enter \"1e-30\" enter enter enter",  // double hyperbola, a step that does not move
        "down down down down down down enter \"-.3\" enter \"-1.5\" enter enter",  // cosine, negative steps
        "down down down down down down down down enter \"1\" enter \"1\" enter \"-1\" enter",  // sinusoid
    };
    for (const char* g : gevallen) {
        SCOPED_TRACE(g);
        Proef p(std::string("enter enter enter enter down enter ") + g + " enter");
        EXPECT_THROW(programma(), ScriptExhausted);
        EXPECT_EQ(p.script().framesEnded(), 10);
        EXPECT_EQ(tekst(1, 60, 20), "-> Druk een toets...");
    }
}

// A negative deltr0 of -sqrt(2) walks the circle's radius from 1 to exactly 0,
// where it stays: the list is 1/0 (infinite) 25 times, 1, and 0 25 times,
// whose images are infinite or no number. The series still runs, and the one
// line that is finite everywhere, the unit circle str = 1, is drawn.
TEST(Figuurbeeld, ZeroRadiusAndItsImageAtInfinity) {
    Proef p("enter enter enter enter down enter down enter enter \"-1.4142135\" enter enter enter enter");
    EXPECT_THROW(programma(), ScriptExhausted);
    const Lijst& l = lijsten.strcirkel;
    bool nul = false, oneindig = false;
    for (int n = 0; n <= l.hoogste; ++n) {
        nul = nul || l.waarden[size_t(n)] == 0;
        oneindig = oneindig || std::isinf(l.waarden[size_t(n)]);
    }
    EXPECT_TRUE(nul);
    EXPECT_TRUE(oneindig);
    EXPECT_EQ(p.script().framesEnded(), 10);
    EXPECT_EQ(tekst(1, 60, 20), "-> Druk een toets...");
    EXPECT_GT(tel(int(kleuren.lijnkleurn)), 200);
}
