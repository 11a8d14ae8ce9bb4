#pragma once
// Small fixtures for the renderer tests: a network laid out as a grid on the
// paper plane, and where a window point lands on the screen.
#include <cmath>
#include <utility>

#include "console/screen.h"
#include "state/netwerk.h"
#include "state/projectie.h"
#include "state/toestand.h"

// Pixel of a window point, rounded to the nearest pixel as the raster does.
inline std::pair<int, int> pixelvan(double u, double v) {
    const double x = (u - screen.wx1) / (screen.wx2 - screen.wx1) * (screenWidth - 1);
    const double y = (screen.wy2 - v) / (screen.wy2 - screen.wy1) * (screenHeight - 1);
    return {int(std::floor(x + 0.5)), int(std::floor(y + 0.5))};
}

inline int kleurop(double u, double v) {
    const auto [x, y] = pixelvan(u, v);
    return screen.pixel(x, y);
}

// Dimensions the network and its projection for (0..mmax, 0..nmax), all zero.
inline void leegnetwerk(float mmax, float nmax) {
    netwerk.mmax = mmax;
    netwerk.nmax = nmax;
    netwerk.dimensioneer();
    projectie.u.dimensioneer(mmax, nmax);
    projectie.v.dimensioneer(mmax, nmax);
}

// A network whose point (m, n) lies at x1 = m - mmax/2, y1 = n - nmax/2: at
// rest, line m is vertical at u = m - mmax/2 and line n horizontal.
inline void roosternetwerk(int mmax, int nmax) {
    leegnetwerk(float(mmax), float(nmax));
    for (int m = 0; m <= mmax; ++m)
        for (int n = 0; n <= nmax; ++n) {
            netwerk.x1(m, n) = float(m) - float(mmax) / 2;
            netwerk.y1(m, n) = float(n) - float(nmax) / 2;
        }
}

// Whether a pixel within one of the window point has colour c: a slanted
// line need not pass through the rounded point itself.
inline bool nabij(double u, double v, int c) {
    const auto [x, y] = pixelvan(u, v);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int px = x + dx, py = y + dy;
            if (px >= 0 && px < screenWidth && py >= 0 && py < screenHeight && screen.pixel(px, py) == c)
                return true;
        }
    return false;
}
