#pragma once
// A flat test network: point (m, n) lies at u = m, v = n, so line m = k is the
// vertical u = k and line n = k the horizontal v = k, in a window that shows
// u and v from -1 to 9.
#include <cmath>

#include "console/console.h"
#include "state/netwerk.h"
#include "state/projectie.h"
#include "support/proef.h"

inline void rooster(float mmax, float nmax) {
    netwerk.mmax = mmax;
    netwerk.nmax = nmax;
    projectie.u.dimensioneer(mmax, nmax);
    projectie.v.dimensioneer(mmax, nmax);
    for (int m = 0; m <= projectie.u.hoogstem(); ++m)
        for (int n = 0; n <= projectie.u.hoogsten(); ++n) {
            projectie.u(m, n) = float(m);
            projectie.v(m, n) = float(n);
        }
    setWindow(-1, -1, 9, 9);
}

// The colour of the screen at window point (u, v).
inline int op(double u, double v) {
    const int x = int(std::floor((u + 1) / 10 * (screenWidth - 1) + 0.5));
    const int y = int(std::floor((9 - v) / 10 * (screenHeight - 1) + 0.5));
    return pixelkleur(x, y);
}

// Colour halfway along segment s of line m = k, and of line n = k.
inline int midm(int k, int s) { return op(k, s + 0.5); }
inline int midn(int k, int s) { return op(s + 0.5, k); }

// Pixels of a colour below the two text rows, where the network lies.
inline int telnet(int kleur) {
    int n = 0;
    for (int y = 2 * cellHeight; y < screenHeight; ++y)
        for (int x = 0; x < screenWidth; ++x) n += pixelkleur(x, y) == kleur;
    return n;
}
