#pragma once
// Room render/: projecting and drawing frames and series; it uses curves/, state/ and console/.
// The images of the four axes on the paper plane, and how each of the
// thirteen rotation modes turns them. Pure functions of their arguments.
#include <cstdint>

#include "state/projectie.h"

struct Assenbeelden {
    float ux1 = 0, vx1 = 0, ux2 = 0, vx2 = 0, uy1 = 0, vy1 = 0, uy2 = 0, vy2 = 0;
    bool operator==(const Assenbeelden&) const = default;
};

// The images at rest: x1 and y1 along the paper axes, x2 and y2 oblique with
// the lengths and angles of p.
Assenbeelden rustbeelden(const Projectie& p);

// The images in rotation mode 1..13 at the angle a (radians); any other mode
// leaves the rest images.
Assenbeelden draaibeelden(int16_t modus, float a, const Projectie& p);

// Reading and writing the current images of a projection.
Assenbeelden huidigebeelden(const Projectie& p);
void zetbeelden(Projectie& p, const Assenbeelden& b);
