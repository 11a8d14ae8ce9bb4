#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "support/proef.h"

namespace {
constexpr double inf = std::numeric_limits<double>::infinity();
const double nan_ = std::nan("");

// A rectangle outline in pixel coordinates (no window set).
void rectangle(int x1, int y1, int x2, int y2, int c) {
    drawLine(x1, y1, x2, y1, c);
    lineTo(x2, y2, c);
    lineTo(x1, y2, c);
    lineTo(x1, y1, c);
}
}  // namespace

TEST(Window, CornersLandOnTheCornerPixels) {
    // Either order of the corners gives the same window.
    for (auto [x1, y1, x2, y2] : {std::array{-1.0, -1.0, 1.0, 1.0}, std::array{1.0, 1.0, -1.0, -1.0},
                                  std::array{-1.0, 1.0, 1.0, -1.0}}) {
        Proef p;
        setWindow(x1, y1, x2, y2);
        const struct {
            double u, v;
            int x, y;
        } corners[] = {{-1, 1, 0, 0}, {1, 1, 639, 0}, {-1, -1, 0, 479}, {1, -1, 639, 479}};
        for (const auto& c : corners) {
            clearScreen();
            drawLine(0, 0, c.u, c.v, 14);
            EXPECT_EQ(screen.pixel(c.x, c.y), 14) << c.u << "," << c.v;
            EXPECT_EQ(screen.pixel(320, 240), 14);  // the middle, 319.5 and 239.5 rounded up
        }
    }
}

TEST(Window, ThePointMapsToTheNearestPixel) {
    Proef p;
    setWindow(0, 0, 639, 479);  // one unit a pixel, y upward
    const struct {
        double u, v;
        int x, y;
    } cases[] = {{0, 479, 0, 0}, {10.4, 479, 10, 0}, {10.6, 478.6, 11, 0}, {639, 0, 639, 479}, {100, 100, 100, 379}};
    for (const auto& c : cases) {
        clearScreen();
        setPoint(c.u, c.v, 9);
        EXPECT_EQ(tel(9), 1);
        EXPECT_EQ(screen.pixel(c.x, c.y), 9) << c.u << "," << c.v;
    }
}

TEST(Window, AnEmptyOrEndlessWindowIsIgnored) {
    Proef p;
    setWindow(-2, -2, 2, 2);
    for (auto [x1, y1, x2, y2] : {std::array{0.0, 0.0, 0.0, 1.0}, std::array{0.0, nan_, 1.0, 1.0},
                                  std::array{-inf, 0.0, 1.0, 1.0}, std::array{-1e308, -1.0, 1e308, 1.0}}) {
        setWindow(x1, y1, x2, y2);
        EXPECT_EQ(screen.wx1, -2);
        EXPECT_EQ(screen.wy2, 2);
    }
}

TEST(Lines, ClippedToTheScreen) {
    Proef p;
    // A diagonal from far outside to far outside: exactly the screen's part of it.
    drawLine(-100, -100, 700, 700, 3);
    EXPECT_EQ(tel(3), 480);
    EXPECT_EQ(screen.pixel(0, 0), 3);
    EXPECT_EQ(screen.pixel(479, 479), 3);
    // Far points on both sides, even too far apart for a double to hold the distance.
    for (double far : {1e30, 1e300, 1.7e308}) {
        clearScreen();
        drawLine(-far, 100, far, 100, 5);
        EXPECT_EQ(tel(5), screenWidth) << far;
        clearScreen();
        drawLine(320, -far, 320, far, 5);
        EXPECT_EQ(tel(5), screenHeight) << far;
    }
    // From a point on the screen to one far away: the part on the screen.
    clearScreen();
    drawLine(10, 10, 1e300, 10, 6);
    EXPECT_EQ(tel(6), screenWidth - 10);
}

TEST(Lines, OutsideOrUndrawableLinesLeaveTheScreenAlone) {
    Proef p;
    const double cases[][4] = {
        {-1e6, -1e6, -1e6 + 10, -1e6 + 10}, {700, 0, 900, 479}, {-10, 500, 800, 490},
        {inf, 0, 0, 0},  {0, 0, -inf, 5},   {nan_, 0, 10, 10},   {10, 10, 20, nan_},
        {inf, inf, -inf, -inf},
    };
    for (const auto& c : cases) {
        drawLine(c[0], c[1], c[2], c[3], 12);
        EXPECT_EQ(tel(12), 0) << c[0] << "," << c[1] << " - " << c[2] << "," << c[3];
    }
    for (double v : {inf, -inf, nan_, 1e300, -1e300, 1e10}) {
        setPoint(v, 10, 12);
        setPoint(10, v, 12);
        paint(v, 10, 12);
        lineTo(v, v, 12);
    }
    EXPECT_EQ(tel(12), 0);
    // The same through a window that blows the numbers up.
    setWindow(0, 0, 1e-300, 1e-300);
    drawLine(1, 1, 2, 2, 12);
    setPoint(1e300, 1e300, 12);
    EXPECT_EQ(tel(12), 0);
}

TEST(Lines, LineToStartsAtTheLastPoint) {
    Proef p;
    drawLine(0, 0, 10, 0, 2);
    lineTo(10, 10, 2);
    EXPECT_EQ(tel(2), 21);
    EXPECT_EQ(screen.pixel(10, 10), 2);
    setPoint(100, 100, 2);
    lineTo(100, 110, 2);
    EXPECT_EQ(tel(2), 21 + 11);
}

TEST(Paint, FillsUpToItsBorderAndNotBeyond) {
    Proef p;
    rectangle(100, 100, 200, 150, 4);
    screen.pixel(150, 120) = 9;  // another colour inside is painted over
    screen.pixel(300, 300) = 9;  // and one outside stays
    const int border = tel(4);
    paint(150, 125, 4);
    EXPECT_EQ(tel(4), 101 * 51);
    EXPECT_GT(tel(4), border);
    EXPECT_EQ(screen.pixel(99, 125), 0);
    EXPECT_EQ(screen.pixel(201, 125), 0);
    EXPECT_EQ(screen.pixel(300, 300), 9);
}

TEST(Paint, FillsAroundCornersOfAConcaveShape) {
    Proef p;
    // A U: the fill must go down one arm, along the bottom and up the other.
    setPoint(10, 10, 1);
    for (auto [x, y] : {std::pair{60, 10}, {60, 60}, {50, 60}, {50, 20}, {20, 20}, {20, 60}, {10, 60}, {10, 10}})
        lineTo(x, y, 1);
    paint(15, 55, 1);
    EXPECT_EQ(screen.pixel(55, 55), 1);
    EXPECT_EQ(screen.pixel(35, 15), 1);
    EXPECT_EQ(screen.pixel(35, 40), 0);  // inside the U's notch: outside the shape
    EXPECT_EQ(screen.pixel(5, 5), 0);
}

TEST(Paint, FromABorderPixelNothingHappens) {
    Proef p;
    rectangle(100, 100, 200, 150, 4);
    const int border = tel(4);
    paint(100, 120, 4);
    EXPECT_EQ(tel(4), border);
    EXPECT_EQ(screen.pixel(150, 125), 0);
}

TEST(Paint, AnEmptyScreenFillsWhole) {
    Proef p;
    paint(320, 240, 5);
    EXPECT_EQ(tel(5), screenWidth * screenHeight);
    // A fill of another colour goes through a border that is not its own.
    clearScreen();
    rectangle(100, 100, 200, 150, 4);
    paint(150, 125, 2);
    EXPECT_EQ(tel(2) + tel(4), screenWidth * screenHeight);
}
