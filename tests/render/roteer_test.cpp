/*
 * Runs rotation series and single axis turns, and compares frame counts and axis images with
 * values worked out here. A Proef puts the global state back to its start values, so each test
 * builds one first and only then changes voorkeur, toestand or netwerk. roteer leaves its results
 * in reeks, projectie and the script's frame counter; draaibeelden returns the images for one
 * angle, which makes it the direct way to check a mode.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "render/assenbeelden.h"
#include "render/roteer.h"
#include "state/projectie.h"
#include "state/reeks.h"
#include "state/toestand.h"
#include "support/proef.h"

namespace {
// Sets count and step together, since they must agree: 9 images give steps of 40 degrees.
void beelden(float n) {
    voorkeur.aantalbeelden = n;
    voorkeur.stap = 360 / n;
}

struct V {
    float u, v;
};
// Lets the quarter-turn table name the opposite end of an axis, such as -X1.
V operator-(V a) { return {-a.u, -a.v}; }

// The tolerance is needed because the cosine of a single-precision 90 degrees is not exactly zero.
void isbeeld(const char* as, float u, float v, V verwacht) {
    SCOPED_TRACE(as);
    EXPECT_NEAR(u, verwacht.u, 1e-6);
    EXPECT_NEAR(v, verwacht.v, 1e-6);
}
}  // namespace

TEST(Roteer, FrameCountFollowsTheRoundedRunningSum) {
    // These counts pass 360 one step early in single precision.
    const std::set<int> zonder360{13, 17, 22, 26, 27, 28, 31};
    for (int n = 1; n <= 36; ++n) {
        SCOPED_TRACE(n);
        Proef p;
        beelden(float(n));
        roteer();
        // A series draws both 0 and 360 degrees, so 9 images give 10 frames. Where the rounded sum
        // passes 360 too early, that closing frame drops out and 13 images give 13.
        const int verwacht = zonder360.count(n) ? n : n + 1;
        EXPECT_EQ(p.script().framesEnded(), verwacht);
        EXPECT_EQ(reeks.beeldnr, float(verwacht));
    }
    Proef p;
    // Steps of 1 degree add up without rounding, so the frame at 360 is kept.
    beelden(360);
    roteer();
    EXPECT_EQ(p.script().framesEnded(), 361);
}

TEST(Roteer, SeriesEndsOnTheRestImagesUnlessItLosesItsLastFrame) {
    Proef p;
    roteer();  // 9 images, mode 4
    const Assenbeelden rust = rustbeelden(projectie), eind = huidigebeelden(projectie);
    // Mode 4 turns only the y2 axis, so the x images match exactly while y2 carries the rounding
    // of a full turn.
    EXPECT_EQ(eind.ux1, rust.ux1);
    EXPECT_EQ(eind.vx2, rust.vx2);
    EXPECT_NEAR(eind.uy2, rust.uy2, 1e-6);
    EXPECT_NEAR(eind.vy2, rust.vy2, 1e-6);

    beelden(13);
    // The same Proef is still in use, and the first series left its count here.
    reeks.beeldnr = 0;
    roteer();
    // The last frame is at 12 steps, about 332.3 degrees.
    const float h = 12 * (360.0f / 13) * toestand.pi / 180 + projectie.rady2;
    EXPECT_NEAR(projectie.uy2, projectie.leny2 * std::cos(h), 1e-5);
    EXPECT_NEAR(projectie.vy2, projectie.leny2 * std::sin(h), 1e-5);
}

TEST(Draaibeelden, EveryModeStartsAtRest) {
    Proef p;
    for (int16_t modus = 1; modus <= 13; ++modus) {
        SCOPED_TRACE(modus);
        // Exact equality holds because the cosine and sine of zero are exactly 1 and 0.
        EXPECT_EQ(draaibeelden(modus, 0, projectie), rustbeelden(projectie));
    }
}

TEST(Draaibeelden, QuarterTurnOfEveryMode) {
    Proef p;
    const Assenbeelden r = rustbeelden(projectie);
    const V X1{r.ux1, r.vx1}, X2{r.ux2, r.vx2}, Y1{r.uy1, r.vy1}, Y2{r.uy2, r.vy2};
    const float l2 = projectie.lenx2, k2 = projectie.leny2;
    const double graad = 3.14159265358979 / 180;
    // The x2 axis rests at 55 degrees and y2 at -40, so a quarter turn brings them to 145 and 50.
    const V x2op145{float(l2 * std::cos(145 * graad)), float(l2 * std::sin(145 * graad))};
    const V y2op50{float(k2 * std::cos(50 * graad)), float(k2 * std::sin(50 * graad))};
    const V op{0, 1}, links{-1, 0};
    struct Geval {
        int16_t modus;
        V x1, x2, y1, y2;
    };
    // Each row gives the four images after 90 degrees. In modes 1 to 4 one axis turns by itself;
    // in mode 5 x1 moves to x2 and x2 to -x1. Later modes can combine such turns: 11 does those of
    // 5 and 6 at once.
    const Geval gevallen[] = {
        {1, op, X2, Y1, Y2},          {2, X1, X2, links, Y2},         {3, X1, x2op145, Y1, Y2},
        {4, X1, X2, Y1, y2op50},      {5, X2, -X1, Y1, Y2},           {6, X1, X2, Y2, -Y1},
        {7, op, X2, links, Y2},       {8, X1, Y2, Y1, -X2},           {9, Y2, X2, Y1, -X1},
        {10, X1, Y1, -X2, Y2},        {11, X2, -X1, Y2, -Y1},         {12, op, Y2, links, -X2},
        {13, Y2, Y1, -X2, -X1},
    };
    const float a = 90 * toestand.pi / 180;
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.modus);
        const Assenbeelden b = draaibeelden(g.modus, a, projectie);
        isbeeld("x1", b.ux1, b.vx1, g.x1);
        isbeeld("x2", b.ux2, b.vx2, g.x2);
        isbeeld("y1", b.uy1, b.vy1, g.y1);
        isbeeld("y2", b.uy2, b.vy2, g.y2);
    }
}

TEST(Draaibeelden, PlaneX2Y1AsStored) {
    Proef p;
    const Projectie& q = projectie;
    const float a = 40 * toestand.pi / 180, c = std::cos(a), s = std::sin(a);
    const Assenbeelden b = draaibeelden(10, a, projectie);
    EXPECT_EQ(b.ux1, 1);
    EXPECT_EQ(b.vx1, 0);
    // Compared bit for bit, so regrouping these factors could fail the test. The y1 axis rests at
    // (0, 1), which is why the sine term appears in v only.
    EXPECT_EQ(b.ux2, q.lenx2 * q.cosx2 * c);
    EXPECT_EQ(b.vx2, q.lenx2 * q.sinx2 * c + s);
    EXPECT_EQ(b.uy1, -(q.lenx2 * q.cosx2) * s);
    EXPECT_EQ(b.vy1, -(q.lenx2 * q.sinx2) * s + c);
    EXPECT_EQ(b.uy2, q.leny2 * q.cosy2);
    EXPECT_EQ(b.vy2, q.leny2 * q.siny2);
}

TEST(Roteer, FigureSeriesProjectsEveryFrameInTheFirstFramesWindow) {
    Proef p;
    toestand.figuurnr = 3;
    toestand.fac = 1;
    kleurenschema();
    // Highest indices of zero leave a grid of one point; they must be set before the grids are
    // dimensioned.
    netwerk.mmax = 0;
    netwerk.nmax = 0;
    netwerk.dimensioneer();
    projectie.u.dimensioneer(0, 0);
    projectie.v.dimensioneer(0, 0);
    netwerk.x2(0, 0) = 1;
    toestand.rotatienr = 5;  // the point on the x2 axis turns towards -x1 and grows in u
    beelden(13);
    roteer();
    EXPECT_EQ(p.script().framesEnded(), 13);
    EXPECT_EQ(reeks.beeldnr, 13);
    // Only the first frame opens the window, with its own schaal.
    EXPECT_EQ(p.script().tunes().size(), 1u);
    // At angle zero the point lies on the resting x2 image, so its v times fac 1 and the margin
    // 1.02 gives the window's edge.
    const float eerste = rustbeelden(projectie).vx2 * 1.0f * 1.02f;
    EXPECT_FLOAT_EQ(float(screen.wy2), eerste);
    // The scale has grown by over a fifth since then, so a window reopened in a later frame would
    // not have kept the first edge.
    EXPECT_GT(projectie.schaal, eerste * 1.2f);
    EXPECT_EQ(projectie.u(0, 0), projectie.ux2);
}
