// Figure 11's refined segments: smooth functions drawn straight as before,
// cuts as gaps, curves that follow a pole on the surface, and removable
// singularities filled.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "console/console.h"
#include "curves/netlijnen.h"
#include "figures/eigenfijn.h"
#include "figures/eigenfunctie.h"
#include "figures/figuren.h"
#include "figures/verfijnen.h"
#include "render/venster.h"
#include "state/netwerk.h"
#include "state/projectie.h"
#include "state/toestand.h"
#include "support/proef.h"

namespace {

// The dialog answered with the fixture's keys and the network computed, as
// the main loop does before a drawing.
void berekend() {
    toestand.figuurnr = 11;
    vraageigenfunctie();
    netwerk.dimensioneer();
    projectie.u.dimensioneer(netwerk.mmax, netwerk.nmax);
    projectie.v.dimensioneer(netwerk.mmax, netwerk.nmax);
    berekenfiguur();
}

void getekend(const std::string& keys) {
    Proef p(keys);
    berekend();
}

std::string standaard(const std::string& functie) {
    return "\"" + functie + "\" enter enter enter enter enter enter enter enter enter";
}

struct Stuk {
    float u1, v1, u2, v2;
};

// Every straight piece the segments draw, through the routine the frames,
// the scanning and the curves draw them with, projected onto the X plane
// itself: u = x1, v = x2.
std::vector<Stuk> stukkeninhetxvlak() {
    Projectie& p = projectie;
    p.ux1 = 1, p.vx1 = 0, p.ux2 = 0, p.vx2 = 1;
    p.uy1 = p.vy1 = p.uy2 = p.vy2 = 0;
    projecteer();
    std::vector<Stuk> stukken;
    const auto lijn = [&](float u1, float v1, float u2, float v2, int) {
        if (!std::isnan(u1) && !std::isnan(u2)) stukken.push_back({u1, v1, u2, v2});
    };
    const int hm = netwerk.x1.hoogstem(), hn = netwerk.x1.hoogsten();
    for (int m = 0; m <= hm; ++m)
        for (int n = 0; n <= hn; ++n) {
            if (n < hn) netlijn(true, m, n, 0, false, lijn);
            if (m < hm) netlijn(false, m, n, 0, false, lijn);
        }
    return stukken;
}

}  // namespace

// On the default grid these bend by less than a pixel between the grid's
// points: nothing is refined, and every segment is the straight line it was.
TEST(Verfijning, SmoothFunctionsOnTheDefaultGridStayStraight) {
    for (const char* f : {"z^2", "e^z", "sin(z)", "X^3/4", "X=Y^2"}) {
        getekend(standaard(f));
        EXPECT_TRUE(netwerk.fijn.leeg()) << f << ": " << netwerk.fijn.segmenten.size() << " refined";
    }
    // The same function on a grid too coarse for it is refined.
    getekend("\"z^2\" enter enter enter enter enter enter \"4\" enter \"4\" enter enter");
    EXPECT_FALSE(netwerk.fijn.leeg());
}

// The branch cut of each function lies along the negative real axis. On the
// default grid it is line m = 10, x2 = +0, which takes the upper side's
// values; on the shifted grid the cut runs between the grid's lines. No piece
// that is drawn joins a point on or above it to one below it.
TEST(Verfijning, CutsAreGapsWithNoChordAcross) {
    const char* roosters[] = {" enter enter enter enter enter enter enter enter enter",
                              " enter enter enter enter \"-1.9\" enter \"2.1\" enter enter enter enter"};
    for (const char* f : {"sqrt(z)", "ln(z)", "arg(z)", "z^(1/3)"}) {
        for (const char* rooster : roosters) {
            SCOPED_TRACE(std::string(f) + rooster);
            getekend("\"" + std::string(f) + "\"" + rooster);
            EXPECT_FALSE(netwerk.fijn.leeg());
            const std::vector<Stuk> stukken = stukkeninhetxvlak();
            EXPECT_GT(stukken.size(), 700u);
            int over = 0;
            for (const Stuk& s : stukken) {
                if ((s.v1 >= 0) == (s.v2 >= 0)) continue;
                const double x = s.u1 + (double(s.u2) - s.u1) * (0 - s.v1) / (double(s.v2) - s.v1);
                if (x < -1e-6) ++over;
                EXPECT_GE(x, -1e-6) << "(" << s.u1 << ", " << s.v1 << ") - (" << s.u2 << ", " << s.v2 << ")";
            }
            EXPECT_EQ(over, 0);
        }
    }
}

// Near the poles X = 1 and X = -1 of the default function the lines are
// refined; every refined point lies on the surface, by an evaluation of its
// own, and the segments that end at a pole break before it.
TEST(Verfijning, CurvesFollowThePoleOnTheSurface) {
    getekend(standaard("(X^2+1)/(X^2-1)"));
    const Fijnlijnen& f = netwerk.fijn;
    ASSERT_FALSE(f.leeg());
    int punten = 0;
    double verst = 0;
    for (const Fijnpunt& p : f.punten) {
        if (std::isnan(p.x1)) continue;
        const std::complex<double> x(p.x1, p.x2), y(p.y1, p.y2);
        const std::complex<double> F = (x * x + 1.0) / (x * x - 1.0);
        EXPECT_LE(std::abs(y - F), 1e-4 * std::max(1.0, std::abs(F))) << x;
        verst = std::max(verst, std::abs(F));
        ++punten;
    }
    EXPECT_GT(punten, 100);
    EXPECT_GT(verst, 50);  // far beyond the grid's own values, towards the pole
    // X = 1 is the point (10, 15); the segment from (10, 14) to it.
    ASSERT_TRUE(std::isnan(netwerk.y1(10, 15)));
    const Fijnlijnen::Segment* s = f.segment(true, 10, 14);
    ASSERT_NE(s, nullptr);
    ASSERT_GT(s->eind, s->begin);
    EXPECT_TRUE(std::isnan(f.punten[s->eind - 1].x1));
    // The rest of the grid, away from the poles, is drawn straight.
    EXPECT_EQ(f.segment(true, 0, 0), nullptr);
    EXPECT_EQ(f.segment(false, 20, 0), nullptr);
}

TEST(Verfijning, RemovableSingularitiesAreFilled) {
    const struct {
        const char* tekst;
        int m, n;                   // the point, at X = (n - 10)/5 + (m - 10)/5 i
        bool gevuld;
        std::complex<double> waarde;
    } gevallen[] = {
        {"sin(z)/z", 10, 10, true, 1},
        {"(z^2-1)/(z-1)", 10, 15, true, 2},
        {"z^2/z", 10, 10, true, 0},
        {"(exp(z)-1)/z", 10, 10, true, 1},
        {"X=sin(Y)/Y", 10, 10, true, 1},
        {"1/z", 10, 10, false, 0},
        {"z/abs(z)", 10, 10, false, 0},  // no limit: a jump across the point
        {"(X^2+1)/(X^2-1)", 10, 15, false, 0},
        {"sqrt(z)/sqrt(z)", 10, 10, true, 1},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        getekend(standaard(g.tekst));
        const bool omgekeerd = std::string(g.tekst).starts_with("X=");
        const std::complex<double> w = omgekeerd ? std::complex<double>(netwerk.x1(g.m, g.n), netwerk.x2(g.m, g.n))
                                                 : std::complex<double>(netwerk.y1(g.m, g.n), netwerk.y2(g.m, g.n));
        if (g.gevuld) {
            EXPECT_LE(std::abs(w - g.waarde), 1e-6) << w;
        } else {
            EXPECT_TRUE(std::isnan(w.real()) && std::isnan(w.imag())) << w;
        }
    }
    // The centre of a polar disc, where the lines of the angle all meet.
    getekend("\"sin(z)/z\" enter 2 enter enter enter enter enter enter");
    for (int m = 0; m <= 36; m += 9) EXPECT_FLOAT_EQ(netwerk.y1(m, 0), 1.0f) << m;
}

// The pure decisions on their own.
TEST(Verfijning, HowASegmentIsJudged) {
    std::vector<Fijnpunt> uit;
    // A straight line needs nothing.
    const auto recht = [](double t) { return Punt4{t, 0, 2 * t, 0}; };
    EXPECT_FALSE(verfijn(recht, recht(0), recht(1), 1e-3, uit));
    EXPECT_TRUE(uit.empty());
    // A step at t = 0.3: points on both sides up to 1/64 of it, one break.
    const auto trede = [](double t) { return Punt4{t, 0, t < 0.3 ? 0.0 : 1.0, 0}; };
    ASSERT_TRUE(verfijn(trede, trede(0), trede(1), 1e-3, uit));
    int breuken = 0;
    for (size_t i = 0; i < uit.size(); ++i) {
        if (std::isnan(uit[i].x1)) {
            ++breuken;
            ASSERT_GT(i, 0u);
            ASSERT_LT(i + 1, uit.size());
            EXPECT_LT(uit[i - 1].x1, 0.3);
            EXPECT_GE(uit[i + 1].x1, 0.3);
            EXPECT_LE(uit[i + 1].x1 - uit[i - 1].x1, 1.0 / 64 + 1e-9);
        }
    }
    EXPECT_EQ(breuken, 1);
    // No value at either end: nothing to draw.
    uit.clear();
    EXPECT_FALSE(verfijn(recht, Punt4{}, Punt4{}, 1e-3, uit));
    // The share of a row never leaves a grid's points unbounded.
    EXPECT_EQ(fijnpuntenperrij(2001), 999);
    EXPECT_EQ(fijnpuntenperrij(21), 95238);
}

// The scanning and the characteristic curves draw a segment through the same
// routine as the frames: a refined segment runs through its refined points.
TEST(Verfijning, TheScanningDrawsTheRefinedSegments) {
    Proef p(standaard("(X^2+1)/(X^2-1)"));
    berekend();
    projecteer();
    venster();
    const Fijnlijnen& f = netwerk.fijn;
    int getoetst = 0;
    for (const Fijnlijnen::Segment& s : f.segmenten) {
        const bool familiem = s.sleutel % 2 == 0;
        const int m = int(s.sleutel / 2 / uint64_t(f.kolommen)), n = int(s.sleutel / 2 % uint64_t(f.kolommen));
        for (uint32_t i = s.begin; i < s.eind; ++i) {
            const PixelPoint p = toPixels(f.u[i], f.v[i]);
            if (std::isnan(f.u[i]) || p.x < 1 || p.y < 1 || p.x > 638 || p.y > 478) continue;
            clearScreen();
            if (familiem) segmentm(float(m), float(n), 14);
            else segmentn(float(n), float(m), 14);
            EXPECT_EQ(pixelkleur(int(std::lround(p.x)), int(std::lround(p.y))), 14) << m << ", " << n;
            ++getoetst;
            break;
        }
    }
    EXPECT_GT(getoetst, 20);
}
