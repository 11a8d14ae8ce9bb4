// The inverse view X = F(Y): the grid over the Y plane, each point of the
// network (F(Y), Y), its title, and its picture against the graph of the
// inverse relation drawn the other way round.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "console/console.h"
#include "figures/eigenfunctie.h"
#include "figures/figuren.h"
#include "figures/figuurlijsten.h"
#include "render/beeld.h"
#include "render/venster.h"
#include "state/netwerk.h"
#include "state/projectie.h"
#include "state/toestand.h"
#include "support/proef.h"

namespace {

// The dialog answered with the fixture's keys and the network computed, as
// the main loop does before a drawing.
void getekend() {
    toestand.figuurnr = 11;
    vraageigenfunctie();
    netwerk.dimensioneer();
    projectie.u.dimensioneer(netwerk.mmax, netwerk.nmax);
    projectie.v.dimensioneer(netwerk.mmax, netwerk.nmax);
    berekenfiguur();
    kleurenschema();
}

}  // namespace

TEST(Omgekeerd, EachPointIsFOfYAndY) {
    const struct {
        const char* tekst;
        const char* titel;
        Complex (*f)(Complex);
    } gevallen[] = {
        {"X=Y^2", "EIGEN FUNCTIE X=Y^2", [](Complex y) { return y * y; }},
        {"x = e^y", "EIGEN FUNCTIE X=e^y", [](Complex y) { return std::exp(y); }},
        {"X=sin(W)", "EIGEN FUNCTIE X=sin(W)", [](Complex y) { return std::sin(y); }},
        {"X=w^3-3w", "EIGEN FUNCTIE X=w^3-3w", [](Complex y) { return y * y * y - 3.0 * y; }},
        {"Y=X^2", "EIGEN FUNCTIE Y=X^2", nullptr},  // the default form, written out
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        Proef p(std::string("\"") + g.tekst + "\" enter enter enter enter enter enter enter enter enter");
        getekend();
        EXPECT_EQ(toestand.figuurtitel, g.titel);
        const Eigenfunctie& e = lijsten.eigen;
        EXPECT_EQ(e.formule.omgekeerd, g.f != nullptr);
        for (int m = 0; m <= 20; m += 3)
            for (int n = 0; n <= 20; n += 4) {
                float a1, a2;
                eigenpunt(e, 20, 20, m, n, a1, a2);
                const Complex a(a1, a2);
                const Complex x(netwerk.x1(m, n), netwerk.x2(m, n)), y(netwerk.y1(m, n), netwerk.y2(m, n));
                if (g.f) {
                    EXPECT_EQ(y, a);
                    EXPECT_LE(std::abs(x - g.f(a)), 1e-5 * std::max(1.0, std::abs(g.f(a))));
                } else {
                    EXPECT_EQ(x, a);
                    EXPECT_LE(std::abs(y - a * a), 1e-5 * std::max(1.0, std::abs(a * a)));
                }
            }
    }
    // The polar grid lies over the Y plane too: line n at radius n/10 * 2.
    Proef p("\"X=Y^2\" enter 2 enter enter enter enter enter enter");
    getekend();
    EXPECT_TRUE(lijsten.eigen.polair);
    EXPECT_NEAR(std::hypot(netwerk.y1(5, 10), netwerk.y2(5, 10)), 2, 1e-6);
    EXPECT_NEAR(std::hypot(netwerk.x1(5, 10), netwerk.x2(5, 10)), 4, 1e-5);
}

// X = Y^2 drawn with the images of the X axes and the Y axes exchanged is
// Y = X^2: the same points, the same lines, the same pixels. The grid and the
// images are dyadic, so that both sums are exact and the pictures can be
// compared bit for bit.
TEST(Omgekeerd, InverseIsTheGraphWithTheAxesSwapped) {
    std::vector<uint8_t> beelden[2];
    for (int k = 0; k < 2; ++k) {
        Proef proef(std::string(k == 0 ? "\"X=Y^2\"" : "\"Y=X^2\"") +
                    " enter enter enter enter enter enter \"16\" enter \"16\" enter \"1\" enter");
        getekend();
        Projectie& p = projectie;
        float x[4] = {1, 0, 0.5f, 0.25f}, y[4] = {0, 1, -0.25f, 0.5f};  // u, v of the 1 and 2 axes
        if (k == 1) std::swap(x, y);
        p.ux1 = x[0], p.vx1 = x[1], p.ux2 = x[2], p.vx2 = x[3];
        p.uy1 = y[0], p.vy1 = y[1], p.uy2 = y[2], p.vy2 = y[3];
        projecteer();
        venster();
        clearScreen();
        parameterlijnen();
        beelden[k].assign(screen.pixels.begin(), screen.pixels.end());
    }
    EXPECT_GT(std::count_if(beelden[0].begin(), beelden[0].end(), [](uint8_t c) { return c != 0; }), 2000);
    EXPECT_TRUE(beelden[0] == beelden[1]);
}

// The grid of X=F(Y) lies over the Y plane: its prompts say so, those of
// Y=F(X) stay as they were.
TEST(Omgekeerd, TheGridsPromptsNameTheYPlane) {
    const struct {
        const char* tekst;
        const char* lijnen;
        const char* grenzen;
        const char* eerste;
    } gevallen[] = {
        {"X=Y^2", "lijnen y2 constant en lijnen y1 constant", "y1van, y1tot, y2van, y2tot", "  -> y1van?"},
        {"Y=X^2", "lijnen x2 constant en lijnen x1 constant", "x1van, x1tot, x2van, x2tot", "  -> x1van?"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        Proef p(std::string("\"") + g.tekst + "\" enter enter");
        EXPECT_THROW(vraageigenfunctie(), ScriptExhausted);
        std::string scherm;
        for (int r = 1; r <= 30; ++r) scherm += rij(r) + "\n";
        EXPECT_NE(scherm.find(g.lijnen), std::string::npos) << scherm;
        EXPECT_NE(scherm.find(g.grenzen), std::string::npos) << scherm;
        EXPECT_NE(scherm.find(g.eerste), std::string::npos) << scherm;
    }
}
