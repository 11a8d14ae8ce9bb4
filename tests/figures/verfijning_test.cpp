// Figure 11's refined segments: smooth functions drawn straight as before,
// cuts as gaps, curves that follow a pole on the surface, and removable
// singularities filled.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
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

// Every piece the segments draw, in the four coordinates, as the points of
// the segment from its start, its refined points and its end; a point of
// NaNs breaks the line.
struct Stuk4 {
    Punt4 a, b;
};
std::vector<Stuk4> stukken4() {
    const Netwerk& w = netwerk;
    const auto punt = [&](int m, int n) { return Punt4{w.x1(m, n), w.x2(m, n), w.y1(m, n), w.y2(m, n)}; };
    std::vector<Stuk4> uit;
    const int hm = w.x1.hoogstem(), hn = w.x1.hoogsten();
    for (int m = 0; m <= hm; ++m)
        for (int n = 0; n <= hn; ++n)
            for (const bool familiem : {true, false}) {
                if (familiem ? n >= hn : m >= hm) continue;
                std::vector<Punt4> lijn = {punt(m, n)};
                if (const Fijnlijnen::Segment* s = w.fijn.segment(familiem, m, n))
                    for (uint32_t i = s->begin; i < s->eind; ++i) {
                        const Fijnpunt& q = w.fijn.punten[i];
                        lijn.push_back({q.x1, q.x2, q.y1, q.y2});
                    }
                lijn.push_back(familiem ? punt(m, n + 1) : punt(m + 1, n));
                for (size_t i = 0; i + 1 < lijn.size(); ++i)
                    if (lijn[i].eindig() && lijn[i + 1].eindig()) uit.push_back({lijn[i], lijn[i + 1]});
            }
    return uit;
}

// How far the drawn pieces lie off the surface Y = F(X) at their middles, in
// pixels of the window that fac and the surface's size give: F evaluated
// here, on its own.
double verstafinpixels(const std::function<std::complex<double>(std::complex<double>)>& F) {
    double omvang = 0;
    const Netwerk& w = netwerk;
    for (int m = 0; m <= w.x1.hoogstem(); ++m)
        for (int n = 0; n <= w.x1.hoogsten(); ++n) {
            const Punt4 p{w.x1(m, n), w.x2(m, n), w.y1(m, n), w.y2(m, n)};
            if (p.eindig()) omvang = std::max(omvang, std::sqrt(p.x1 * p.x1 + p.x2 * p.x2 + p.y1 * p.y1 + p.y2 * p.y2));
        }
    const double pixel = 2 * 1.02 * std::fabs(double(toestand.fac)) * omvang / 480;
    double verst = 0;
    for (const Stuk4& s : stukken4()) {
        const std::complex<double> x(0.5 * (s.a.x1 + s.b.x1), 0.5 * (s.a.x2 + s.b.x2));
        const std::complex<double> koorde(0.5 * (s.a.y1 + s.b.y1), 0.5 * (s.a.y2 + s.b.y2));
        const std::complex<double> y = F(x);
        const double af = std::isfinite(std::abs(y)) ? std::abs(y - koorde) / pixel : HUGE_VAL;
        verst = std::max(verst, af);
    }
    return verst;
}

}  // namespace

// A pole between two points of a grid line, whose neighbours are smooth:
// the segment that holds it is looked at all the same, and no piece drawn
// lies more than 2 pixels off the surface.
TEST(Verfijning, APoleInTheMiddleOfASegmentIsNotDrawnThrough) {
    using C = std::complex<double>;
    const struct {
        const char* tekst;
        std::function<C(C)> F;
    } gevallen[] = {
        {"0.0001/(z-0.1)", [](C z) { return 0.0001 / (z - 0.1); }},
        {"z^6+0.01/(z-0.1)", [](C z) { return z * z * z * z * z * z + 0.01 / (z - 0.1); }},
        {"0.0001/(z-0.13-0.4i)", [](C z) { return 0.0001 / (z - C(0.13, 0.4)); }},  // off the grid's midpoints
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        getekend(standaard(g.tekst));
        EXPECT_LE(verstafinpixels(g.F), 2.0);
    }
}

// z^(1/3) is continuous at its branch point 0, steep without bound there:
// the segments from 0 are followed to it without a break, on both grids,
// while the cut beside it is still a gap; every piece lies on the surface.
TEST(Verfijning, NoGapAtABranchPointWhereTheFunctionIsContinuous) {
    const auto wortel3 = [](std::complex<double> z) { return std::pow(z, 1.0 / 3); };
    for (const char* f : {"z^(1/3)", "cbrt(z)"}) {
        for (const bool polair : {false, true}) {
            SCOPED_TRACE(std::string(f) + (polair ? " polar" : " cartesian"));
            getekend("\"" + std::string(f) + "\"" +
                     (polair ? " enter 2 enter enter enter enter enter enter" : " enter enter enter enter enter enter enter enter enter"));
            // The segments with an end at 0.
            const Netwerk& w = netwerk;
            int vanuit0 = 0, breuken = 0;
            for (int m = 0; m <= w.x1.hoogstem(); ++m)
                for (int n = 0; n <= w.x1.hoogsten(); ++n)
                    for (const bool familiem : {true, false}) {
                        if (familiem ? n >= w.x1.hoogsten() : m >= w.x1.hoogstem()) continue;
                        const int m2 = familiem ? m : m + 1, n2 = familiem ? n + 1 : n;
                        const bool bij0 = (w.x1(m, n) == 0 && w.x2(m, n) == 0) != (w.x1(m2, n2) == 0 && w.x2(m2, n2) == 0);
                        if (!bij0) continue;
                        ++vanuit0;
                        if (const Fijnlijnen::Segment* s = w.fijn.segment(familiem, m, n))
                            for (uint32_t i = s->begin; i < s->eind; ++i) breuken += std::isnan(w.fijn.punten[i].x1);
                    }
            EXPECT_EQ(vanuit0, polair ? 37 : 4);
            EXPECT_EQ(breuken, 0);
            EXPECT_LE(verstafinpixels(wortel3), 2.0);
        }
    }
}

// With a negative rtot the polar grid's 0 degree ray lies on the negative
// real axis, its grid points on the upper side of sqrt's cut (x2 = +0): the
// points between them are on that side too, the whole ray on one sheet.
TEST(Verfijning, ANegativeRadiusRayStaysOnOneSheet) {
    getekend("\"sqrt(z)\" enter 2 enter enter \"-2\" enter enter enter enter");
    const Netwerk& w = netwerk;
    ASSERT_LT(w.x1(0, 10), 0);
    for (int n = 0; n < 10; ++n) {
        EXPECT_FALSE(std::signbit(w.x2(0, n + 1))) << n;
        if (const Fijnlijnen::Segment* s = w.fijn.segment(true, 0, n))
            for (uint32_t i = s->begin; i < s->eind; ++i) {
                const Fijnpunt& q = w.fijn.punten[i];
                EXPECT_FALSE(std::isnan(q.x1)) << "a break in segment " << n;
                EXPECT_TRUE(q.x2 == 0 && !std::signbit(q.x2)) << n << ": " << q.x2;
                EXPECT_GT(q.y2, 0) << n;  // the upper sheet: sqrt of -r + 0i is +i sqrt(r)
            }
    }
    EXPECT_LE(verstafinpixels([](std::complex<double> z) { return std::sqrt(z); }), 2.0);
}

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

// Where the terms that cancel leave only a second-order rest, rounding
// shows in it; the test allows for that, on both grids (every centre point
// of the polar disc), and still leaves out what has no limit.
TEST(Verfijning, RemovableSingularitiesOfTheSecondOrderAreFilled) {
    const struct {
        const char* tekst;
        bool gevuld;
        double waarde;
    } gevallen[] = {
        {"(1-cos(z))/z^2", true, 0.5},
        {"(sin(z)-z)/z^3", true, -1.0 / 6},
        {"(exp(z)-1-z)/z^2", true, 0.5},
        {"(1-cos(z))/z^3", false, 0},  // 1/(2z): a pole
        {"1/z^2", false, 0},
    };
    for (const auto& g : gevallen) {
        for (const bool polair : {false, true}) {
            SCOPED_TRACE(std::string(g.tekst) + (polair ? " polar" : " cartesian"));
            getekend("\"" + std::string(g.tekst) + "\"" +
                     (polair ? " enter 2 enter enter enter enter enter enter"
                             : " enter enter enter enter enter enter enter enter enter"));
            std::vector<std::pair<int, int>> punten;
            if (polair)
                for (int m = 0; m <= 36; ++m) punten.push_back({m, 0});
            else
                punten.push_back({10, 10});
            int gevuld = 0;
            for (const auto& [m, n] : punten) {
                ASSERT_EQ(netwerk.x1(m, n), 0);
                const std::complex<double> w(netwerk.y1(m, n), netwerk.y2(m, n));
                if (!std::isnan(w.real())) {
                    ++gevuld;
                    EXPECT_LE(std::abs(w - g.waarde), 1e-3) << m << ": " << w;
                }
            }
            EXPECT_EQ(gevuld, g.gevuld ? int(punten.size()) : 0);
        }
    }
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
