// The network coloured by the function's values: the sectors of the phase
// and the bands of the modulus, and the colours a frame draws for the
// typed function's pieces, held against what their values say.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <string>

#include "console/console.h"
#include "figures/figuren.h"
#include "figures/figuurlijsten.h"
#include "render/beeld.h"
#include "render/venster.h"
#include "state/netkleuren.h"
#include "state/netwerk.h"
#include "state/projectie.h"
#include "state/reeks.h"
#include "state/toestand.h"
#include "support/proef.h"

namespace {
// The wheel on the dark screens: red at 0 degrees, counter-clockwise.
constexpr int wiel[12] = {4, 6, 14, 10, 2, 3, 11, 9, 1, 5, 13, 12};

std::complex<double> opdehoek(double graden, double r = 1) {
    return std::polar(r, graden * std::numbers::pi / 180);
}

// The typed function drawn in one frame with its defaults (the grid -2..2
// by -2..2 in steps of 0.2), projected onto its grid's own plane, so that
// every segment lies where its grid points lie.
void getekend(int lijnkleur, int schermkleur = 1) {
    voorkeur.lijnkleur = float(lijnkleur);
    voorkeur.schermkleur = float(schermkleur);
    toestand.figuurnr = 11;
    vraageigenfunctie();
    netwerk.dimensioneer();
    projectie.u.dimensioneer(netwerk.mmax, netwerk.nmax);
    projectie.v.dimensioneer(netwerk.mmax, netwerk.nmax);
    ASSERT_TRUE(berekenfiguur());
    kleurenschema();
    toestand.fac = 1;  // the grid's square fills the window's height
    Projectie& p = projectie;
    p.ux1 = p.vx1 = p.ux2 = p.vx2 = p.uy1 = p.vy1 = p.uy2 = p.vy2 = 0;
    if (netwerk.waardeinx) p.uy1 = 1, p.vy2 = 1;
    else p.ux1 = 1, p.vx2 = 1;
    projecteer();
    reeks.beeldnr = 0;
    beeld();
}

std::string standaard(const std::string& functie) {
    return "\"" + functie + "\" enter enter enter enter enter enter enter enter enter";
}

// The pixels around the middle of the segment from grid point a1 + i a2 to
// its neighbour 0.2 further along the first coordinate: whether one of them
// has colour c.
bool middenin(double a1, double a2, int c) {
    const Eigenfunctie& e = lijsten.eigen;
    const int n = int(std::lround((a1 - e.x1van) / (e.x1tot - e.x1van) * netwerk.nmax));
    const int m = int(std::lround((a2 - e.x2van) / (e.x2tot - e.x2van) * netwerk.mmax));
    const double u = (projectie.u(m, n) + projectie.u(m, n + 1)) / 2, v = (projectie.v(m, n) + projectie.v(m, n + 1)) / 2;
    const double px = (u - screen.wx1) / (screen.wx2 - screen.wx1) * (screenWidth - 1);
    const double py = (screen.wy2 - v) / (screen.wy2 - screen.wy1) * (screenHeight - 1);
    const int x = int(std::lround(px)), y = int(std::lround(py));
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int xx = x + dx, yy = y + dy;
            if (xx >= 0 && yy >= 0 && xx < screenWidth && yy < screenHeight && screen.pixel(xx, yy) == c) return true;
        }
    std::string gezien;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int xx = x + dx, yy = y + dy;
            if (xx >= 0 && yy >= 0 && xx < screenWidth && yy < screenHeight) gezien += std::to_string(pixelkleur(xx, yy)) + " ";
        }
    ADD_FAILURE() << "at pixel " << x << ", " << y << ": " << gezien;
    return false;
}
}  // namespace

TEST(Lijnkleur, SectorsBeginAtTheirFirstAngle) {
    // The axes exactly, then each boundary of 30 degrees from just before
    // and just after it.
    EXPECT_EQ(fasesector(1, 0), 0);
    EXPECT_EQ(fasesector(0, 1), 3);
    EXPECT_EQ(fasesector(-1, 0), 6);
    EXPECT_EQ(fasesector(0, -1), 9);
    EXPECT_EQ(fasesector(1, -1e-12), 11);
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(k);
        const std::complex<double> voor = opdehoek(30 * k - 0.01), na = opdehoek(30 * k + 0.01, 5);
        EXPECT_EQ(fasesector(voor.real(), voor.imag()), (k + 11) % 12);
        EXPECT_EQ(fasesector(na.real(), na.imag()), k);
    }
}

TEST(Lijnkleur, BandEdgesAreThePowersOfTwo) {
    const struct {
        double re, im;
        int band;
    } gevallen[] = {
        {1, 0, 0}, {0, -1.999, 0}, {-2, 0, 1}, {0, 0.5, -1}, {0.4999, 0, -2}, {3, 4, 2},
        {0, 1024, 10}, {std::ldexp(1.0, -20), 0, -20}, {-std::ldexp(1.0, -20) * 0.99, 0, -21},
    };
    for (const auto& g : gevallen) EXPECT_EQ(modulusband(g.re, g.im), g.band) << g.re << " " << g.im;
}

TEST(Lijnkleur, ColourOfAValue) {
    const double inf = INFINITY, nan = NAN;
    const struct {
        int lijnkleur, schermkleur;
        double re, im;
        int kleur;
    } gevallen[] = {
        {lijnkleurFamilies, 1, 1, 1, 6},          // families: the family's colour
        {lijnkleurFase, 1, 0, 1, 10},             // 90 degrees: light green
        {lijnkleurFase, 3, 0, 1, 2},              // on a light screen its dark green
        {lijnkleurFase, 4, 1, 0.9, 6},            // 42 degrees: brown on either screen,
        {lijnkleurFase, 2, -1, -0.9, 9},          // 222 degrees: light blue
        {lijnkleurFase, 1, 0, 0, 6},              // no phase at a zero
        {lijnkleurFase, 1, inf, 0, 6},            // nor at infinity
        {lijnkleurFase, 1, nan, 1, 6},
        {lijnkleurModulus, 1, 1.5, 0, 15},        // band 0 light, band 1 dark
        {lijnkleurModulus, 1, 0, -3, 7},
        {lijnkleurModulus, 4, 0.3, 0, 0},         // band -2 on a light screen
        {lijnkleurModulus, 3, 0.6, 0, 8},         // band -1
        {lijnkleurFaseModulus, 1, 1.5, 0.1, 12},  // red in an even band: light red
        {lijnkleurFaseModulus, 1, 3, -0.1, 4},    // in an odd band: red; both sectors of the hue
        {lijnkleurFaseModulus, 2, -1.5, 0.8, 11}, // cyan light
        {lijnkleurFaseModulus, 3, -1.5, 0.8, 3},  // on a light screen the hue's dark colour
        {lijnkleurFaseModulus, 3, -3, 1.6, 0},    // and black
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.lijnkleur << " " << g.schermkleur << " " << g.re << " " << g.im);
        EXPECT_EQ(waardekleur(g.lijnkleur, g.schermkleur, g.re, g.im, 6), g.kleur);
    }
}

// Points of the grid whose next segment's middle has a known phase (the
// sector) and modulus (the band's parity), well inside both.
TEST(Lijnkleur, FrameDrawsEachPieceInTheColourOfItsValue) {
    const struct {
        const char* functie;
        double a1, a2;  // the grid point in the plane the grid lies over
        int sector;
        bool even;
    } punten[] = {
        {"X^2", -1, 0.6, 9, true},      // 293 degrees
        {"X^2", 0.4, 1.4, 4, false},    // 140 degrees, |Y| about 2.2
        {"X^2", 1.4, 0.2, 0, false},    // 15 degrees
        {"1/X", 1, 0.4, 11, false},     // 340 degrees, |Y| about 0.8
        {"1/X", -1.6, 0.4, 6, false},   // 195 degrees
        {"1/X", 0.4, 1.2, 9, false},    // 292 degrees
        {"1/X", 1.2, -1.4, 1, false},   // 47 degrees
        {"e^X", 0, 0.4, 0, true},       // the phase is x2: 23 degrees
        {"e^X", 1, 1.4, 2, false},      // 80 degrees, |Y| about 3
        {"e^X", 0.4, 2, 3, true},       // 115 degrees, the last line m
        {"e^X", -1.4, -2, 8, true},     // 245 degrees, the first line m
        {"X=Y^2", -1, 0.6, 9, true},    // the inverse form colours by X
    };
    for (const auto& p : punten) {
        SCOPED_TRACE(testing::Message() << p.functie << " at " << p.a1 << " " << p.a2);
        // The table itself, from the function's values at the segment's ends.
        const std::complex<double> a(p.a1, p.a2), b(p.a1 + 0.2, p.a2);
        const std::string f = p.functie;
        const auto F = [&](std::complex<double> z) {
            return f == "1/X" ? 1.0 / z : f == "e^X" ? std::exp(z) : z * z;
        };
        const std::complex<double> w = (F(a) + F(b)) / 2.0;
        const double graden = std::fmod(std::arg(w) * 180 / std::numbers::pi + 360, 360);
        ASSERT_EQ(int(graden / 30), p.sector) << graden;
        ASSERT_EQ(int(std::floor(std::log2(std::abs(w)))) % 2 == 0, p.even);

        for (const int lijnkleur : {lijnkleurFase, lijnkleurFaseModulus}) {
            Proef proef(standaard(p.functie));
            getekend(lijnkleur);
            const int s = p.sector;
            const int hue = ((s + 1) % 12) / 2;  // the two sectors around each hue
            const int kleur = lijnkleur == lijnkleurFase ? wiel[s]
                              : p.even                    ? (int[]){12, 14, 10, 11, 9, 13}[hue]
                                                          : (int[]){4, 6, 2, 3, 1, 5}[hue];
            EXPECT_TRUE(middenin(p.a1, p.a2, kleur)) << "colouring " << lijnkleur << ", colour " << kleur;
        }
    }
}

TEST(Lijnkleur, FamiliesAndAFreshNetworkAreNotLeftOver) {
    // Coloured once, then drawn by families: the family colours; then the
    // next function's colours, not the last one's.
    Proef p(standaard("X^2") + " " + standaard("X^2") + " " + standaard("e^X"));
    getekend(lijnkleurFase);
    EXPECT_TRUE(middenin(-1, 0.6, wiel[9]));
    getekend(lijnkleurFamilies);
    EXPECT_TRUE(middenin(-1, 0.6, int(kleuren.lijnkleurm)));
    EXPECT_EQ(tel(wiel[9]), 0);
    getekend(lijnkleurFase);
    EXPECT_TRUE(middenin(1, 1.4, wiel[2]));
    EXPECT_TRUE(middenin(-1, 0.6, wiel[1]));  // e^X at x2 = 0.6: 34 degrees
}

TEST(Lijnkleur, ScanningRestoresTheColoursOfTheValues) {
    // One pass over each family that restores the lines it leaves ("herstellen").
    Proef p(standaard("X^2"));
    voorkeur.optiekleur[optieScannen] = 11;
    voorkeur.scanbeurten = 1;
    getekend(lijnkleurFase);
    EXPECT_TRUE(middenin(-1, 0.6, wiel[9]));
    EXPECT_TRUE(middenin(0.4, 1.4, wiel[4]));  // not the families' brown and cyan
}

TEST(Lijnkleur, CaptionAndLegendOnlyWhenColoured) {
    {
        Proef p(standaard("X^2"));
        getekend(lijnkleurFamilies);
        EXPECT_EQ(tekst(2, 60, 20), std::string(20, ' '));
        EXPECT_EQ(pixelkleur(616, 23), 0);
    }
    {
        Proef p(standaard("X^2"));
        getekend(lijnkleurFaseModulus);
        EXPECT_EQ(tekst(2, 60, 14), "fase + modulus");
        EXPECT_EQ(kleur(2, 60), 7);
        // The wheel: the light hues round the dark ones, the axis marked in white.
        EXPECT_EQ(pixelkleur(616 + 6, 23 - 2), 12);
        EXPECT_EQ(pixelkleur(616 - 2, 23 - 6), 10);
        EXPECT_EQ(pixelkleur(616 - 6, 23 + 2), 11);
        EXPECT_EQ(pixelkleur(616 - 2, 23 + 6), 1 + 8);
        EXPECT_EQ(pixelkleur(616 + 10, 23), 15);
    }
}
