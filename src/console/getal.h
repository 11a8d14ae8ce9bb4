#pragma once
// Room console/: the platform services under the whole program; it includes no room above it.
// Numbers as the program uses them: reals are 32-bit floats; a real used as an
// index or bound is rounded to the nearest whole number, halves to even.
#include <cmath>

inline int rondaf(float x) {
    if (!(x == x)) return 0;  // NaN
    const float r = std::nearbyint(x);
    if (r > 2.0e9f) return 2000000000;
    if (r < -2.0e9f) return -2000000000;
    return int(r);
}

// INT: the largest whole number not above x.
inline int geheel(float x) { return rondaf(std::floor(x)); }
