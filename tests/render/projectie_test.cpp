/*
 * Checks the way from network coordinates to the window on the screen. rustbeelden() turns the
 * axes' lengths and angles into their images at rest, zetbeelden() stores these in projectie,
 * projecteer() derives the plane points u, v and the extent schaal from them, and venster() opens
 * the window that schaal asks for. The order counts, since each step reads what the one before
 * left in the globals netwerk, projectie, toestand and screen.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "render/assenbeelden.h"
#include "render/beeldsteun.h"
#include "render/venster.h"
#include "state/projectie.h"
#include "state/toestand.h"
#include "support/proef.h"

namespace {
// Must come before projecteer(), which multiplies the coordinates by the images held in projectie.
void rustpositie() { zetbeelden(projectie, rustbeelden(projectie)); }
}  // namespace

TEST(Projectie, DefaultsAndRestImages) {
    Proef p;
    EXPECT_FLOAT_EQ(projectie.lenx2, 0.8f);
    EXPECT_FLOAT_EQ(projectie.argx2, 55);
    EXPECT_FLOAT_EQ(projectie.leny2, 0.7f);
    EXPECT_FLOAT_EQ(projectie.argy2, -40);
    EXPECT_FLOAT_EQ(projectie.radx2, 55 * toestand.pi / 180);
    EXPECT_FLOAT_EQ(projectie.rady2, -40 * toestand.pi / 180);
    const Assenbeelden r = rustbeelden(projectie);
    EXPECT_EQ(r.ux1, 1);
    EXPECT_EQ(r.vx1, 0);
    EXPECT_EQ(r.uy1, 0);
    EXPECT_EQ(r.vy1, 1);
    // Length times cosine and sine of the angle: 0.8 * cos 55 = 0.4589 and 0.8 * sin 55 = 0.6553.
    EXPECT_NEAR(r.ux2, 0.4589, 5e-5);
    EXPECT_NEAR(r.vx2, 0.6553, 5e-5);
    EXPECT_NEAR(r.uy2, 0.5362, 5e-5);
    EXPECT_NEAR(r.vy2, -0.4500, 5e-5);
}

TEST(Projectie, PointsAtRestAndTheirWindowSize) {
    Proef p;
    leegnetwerk(0, 1);
    // With all four coordinates 1, point (0, 0) lands on the sum of the axis images; (0, 1) has x2
    // alone and lands on that axis' image.
    for (auto* g : {&netwerk.x1, &netwerk.x2, &netwerk.y1, &netwerk.y2}) (*g)(0, 0) = 1;
    netwerk.x2(0, 1) = 1;
    toestand.fac = 1.15f;
    rustpositie();
    projecteer();
    EXPECT_NEAR(projectie.u(0, 0), 1.9951, 5e-5);
    EXPECT_NEAR(projectie.v(0, 0), 1.2054, 5e-5);
    EXPECT_NEAR(projectie.u(0, 1), 0.4589, 5e-5);
    EXPECT_NEAR(projectie.v(0, 1), 0.6553, 5e-5);
    // Summed in the order x1, x2, y1, y2, in single precision.
    const Projectie& q = projectie;
    EXPECT_EQ(projectie.u(0, 0), 1.0f * q.ux1 + 1.0f * q.ux2 + 1.0f * q.uy1 + 1.0f * q.uy2);
    // u (1.9951) exceeds v (1.2054) and so sets the extent: times fac 1.15 and a margin of 1.02,
    // about 2.34.
    EXPECT_EQ(projectie.schaal, projectie.u(0, 0) * 1.15f * 1.02f);
}

TEST(Projectie, ExtremeCoordinateSizesTheWindow) {
    Proef p;
    roosternetwerk(2, 2);  // coordinates -1..1
    netwerk.y1(1, 2) = 5;
    toestand.fac = 1;
    rustpositie();
    projecteer();
    EXPECT_FLOAT_EQ(projectie.schaal, 5.1f);
    venster();
    // The half width is 1.3 times the half height: 1.3 * 5.1 = 6.63.
    EXPECT_NEAR(screen.wx1, -6.63, 1e-5);
    EXPECT_NEAR(screen.wx2, 6.63, 1e-5);
    EXPECT_NEAR(screen.wy1, -5.1, 1e-5);
    EXPECT_NEAR(screen.wy2, 5.1, 1e-5);
}

TEST(Projectie, NegativeExtremeCountsByItsSize) {
    Proef p;
    roosternetwerk(2, 2);
    netwerk.x1(0, 0) = -3;
    netwerk.y1(0, 0) = 0.5f;
    toestand.fac = 1.15f;
    rustpositie();
    projecteer();
    EXPECT_EQ(projectie.schaal, 3 * 1.15f * 1.02f);
}

TEST(Projectie, PointsThatCannotBeDrawnDoNotSizeTheWindow) {
    Proef p;
    roosternetwerk(2, 2);
    // The other corners still reach 1, which leaves schaal at 1 * 1.02.
    netwerk.x1(2, 2) = std::numeric_limits<float>::quiet_NaN();
    toestand.fac = 1;
    rustpositie();
    projecteer();
    EXPECT_TRUE(std::isnan(projectie.u(2, 2)));
    EXPECT_FLOAT_EQ(projectie.schaal, 1.02f);
}

TEST(Venster, SignalsAndOpensTheWindowOfSchaal) {
    Proef p;
    voorkeur.kenmelodie = 2;  // the signal sounds all the same
    setColor(7);
    // Puts text in row 1, so that the blank row below shows that venster() wiped it.
    print("oud");
    projectie.schaal = 2;
    venster();
    ASSERT_EQ(p.script().tunes().size(), 1u);
    EXPECT_EQ(p.script().tunes()[0].tune, "o4l12d");
    EXPECT_EQ(rij(1), std::string(80, ' '));
    EXPECT_FLOAT_EQ(projectie.aspect, 1.3f);
    EXPECT_NEAR(screen.wx1, -2.6, 1e-6);
    EXPECT_NEAR(screen.wy2, 2, 1e-6);
    // The origin is the centre of the screen.
    EXPECT_EQ(pixelvan(0, 0), std::make_pair(320, 240));
}

TEST(Venster, SchaalWithoutAPositiveFiniteExtentFallsBackToTheNullWindow) {
    const float inf = std::numeric_limits<float>::infinity();
    // FLT_MAX is itself finite, but 1.3 times it overflows a float.
    for (float schaal : {0.0f, -0.0f, inf, -inf, std::numeric_limits<float>::quiet_NaN(), FLT_MAX}) {
        SCOPED_TRACE(schaal);
        Proef p;
        projectie.schaal = schaal;
        venster();
        ASSERT_TRUE(screen.windowSet);
        EXPECT_NEAR(screen.wx1, -2.6, 1e-6);
        EXPECT_NEAR(screen.wx2, 2.6, 1e-6);
        EXPECT_NEAR(screen.wy1, -2, 1e-6);
        EXPECT_NEAR(screen.wy2, 2, 1e-6);
    }
}
