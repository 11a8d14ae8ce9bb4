/*
 * Checks how a network sizes its four grids: dimensioneer turns float counts into inclusive
 * highest indices and sets every element to zero.
 */
#include <gtest/gtest.h>

#include "state/netwerk.h"

TEST(Netwerk, DimensioningClearsEveryElement) {
    Netwerk n;
    n.mmax = 3;
    n.nmax = 2;
    n.dimensioneer();
    n.x1(3, 2) = 5;
    n.y2(0, 0) = 7;
    // The size stays the same, so the 5 and the 7 must be cleared even when the grid does not
    // change shape.
    n.dimensioneer();
    for (const Raster* r : {&n.x1, &n.x2, &n.y1, &n.y2}) {
        ASSERT_EQ(r->hoogstem(), 3);
        ASSERT_EQ(r->hoogsten(), 2);
        for (int m = 0; m <= 3; ++m)
            for (int k = 0; k <= 2; ++k) EXPECT_EQ((*r)(m, k), 0);
    }
}

TEST(Netwerk, BoundsAreTheCountsRoundedHalfToEven) {
    struct Case {
        // Ties go to the even neighbour, 2.5 to 2 and 3.5 to 4, and negative counts end at 0.
        float count;
        int highest;
    } cases[] = {{0, 0}, {18, 18}, {18.6f, 19}, {2.5f, 2}, {3.5f, 4}, {0.4f, 0}, {-0.4f, 0}, {-5, 0}};
    for (auto c : cases) {
        Raster r;
        r.dimensioneer(c.count, c.count);
        EXPECT_EQ(r.hoogstem(), c.highest) << c.count;
        EXPECT_EQ(r.hoogsten(), c.highest) << c.count;
    }
}

TEST(Netwerk, ZeroCountsGiveASinglePoint) {
    Raster r;
    r.dimensioneer(0, 12);
    EXPECT_EQ(r.hoogstem(), 0);
    EXPECT_EQ(r.hoogsten(), 12);
    r(0, 12) = 1;
    EXPECT_EQ(r(0, 12), 1);
}
