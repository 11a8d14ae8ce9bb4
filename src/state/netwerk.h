#pragma once
// Room state/: the run state under curves/, render/ and figures/; it uses console/ only.
// The coordinate network: two families of parameter lines on the surface
// (x1, x2, y1, y2), stored as four grids indexed (m, n), m first.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "state/fijnlijnen.h"

// A grid of reals over (0..mmax, 0..nmax), every element 0 after dimensioning.
class Raster {
public:
    // Bounds are the counts rounded half to even; a negative count gives a
    // single index 0, so that every loop over the counts stays inside.
    void dimensioneer(float mmax, float nmax);
    float& operator()(int m, int n) { return data_[size_t(m) * size_t(kolommen_) + size_t(n)]; }
    float operator()(int m, int n) const { return data_[size_t(m) * size_t(kolommen_) + size_t(n)]; }
    int hoogstem() const { return rijen_ - 1; }
    int hoogsten() const { return kolommen_ - 1; }
    bool leeg() const { return data_.empty(); }

private:
    int rijen_ = 0, kolommen_ = 0;
    std::vector<float> data_;
};

struct Netwerk {
    float mmax = 0, nmax = 0;   // highest indices of the two families
    Raster x1, x2, y1, y2;
    // Points may be left out: a point whose y1 and y2 are NaN, or whose
    // projection is not finite, has no line to or from it and does not size
    // the window. Only the typed function's network has such gaps; the
    // built-in figures keep the window their values give, whatever they are.
    bool gaten = false;
    Fijnlijnen fijn;            // the typed function's refined segments
    // The function's value at a point is Y = (y1, y2), or X = (x1, x2) for
    // the inverse form X = F(Y), whose grid lies over the Y plane.
    bool waardeinx = false;
    // Which network this is: a number never given before at each
    // dimensioning and each computation (nieuwegeneratie), so that what is
    // worked out from one is known to be its, also after a fresh start.
    uint64_t generatie = 0;
    void nieuwegeneratie();
    void dimensioneer();        // all four grids to (0..mmax, 0..nmax), cleared, and no refined segments
};

extern Netwerk netwerk;
