/*
 * Computes where four axes land on the paper for a rotation mode and angle. Each call builds the
 * rest images from the projection's lengths and angles, then replaces or mixes the images of the
 * axes that turn.
 */
#include "render/assenbeelden.h"

#include <cmath>

namespace {
struct Vec {
    float u, v;
};

// Componentwise, u with u and v with v, in float: c*P + s*Q.
Vec som(float c, Vec p, float s, Vec q) { return {c * p.u + s * q.u, c * p.v + s * q.v}; }

// The plane of axes p and q turned by the angle whose cosine and sine are c, s.
void draaivlak(Vec& p, Vec& q, float c, float s) {
    // Both results need the old pair, so copies are taken before p is overwritten. A quarter turn
    // (c = 0, s = 1) gives p the old q, and q the old p negated.
    const Vec p0 = p, q0 = q;
    p = som(c, p0, s, q0);
    q = som(-s, p0, c, q0);
}
}  // namespace

Assenbeelden rustbeelden(const Projectie& p) {
    return {1, 0, p.lenx2 * p.cosx2, p.lenx2 * p.sinx2, 0, 1, p.leny2 * p.cosy2, p.leny2 * p.siny2};
}

Assenbeelden draaibeelden(int16_t modus, float a, const Projectie& p) {
    // The angle a counts from rest and is not an increment, so repeated calls do not accumulate
    // rounding.
    const Assenbeelden rust = rustbeelden(p);
    Vec x1{rust.ux1, rust.vx1}, x2{rust.ux2, rust.vx2}, y1{rust.uy1, rust.vy1}, y2{rust.uy2, rust.vy2};
    const float c = std::cos(a), s = std::sin(a);
    switch (modus) {
        case 1: x1 = {c, s}; break;
        case 2: y1 = {-s, c}; break;
        case 3: {
            const float h = a + p.radx2;
            x2 = {p.lenx2 * std::cos(h), p.lenx2 * std::sin(h)};
            break;
        }
        case 4: {
            const float h = a + p.rady2;
            y2 = {p.leny2 * std::cos(h), p.leny2 * std::sin(h)};
            break;
        }
        case 5: draaivlak(x1, x2, c, s); break;
        case 6: draaivlak(y1, y2, c, s); break;
        // Same result as draaivlak(x1, y1, c, s), since these two rest at (1, 0) and (0, 1).
        case 7:
            x1 = {c, s};
            y1 = {-s, c};
            break;
        case 8: draaivlak(x2, y2, c, s); break;
        case 9: draaivlak(x1, y2, c, s); break;
        case 10: draaivlak(x2, y1, c, s); break;
        case 11:
            draaivlak(x1, x2, c, s);
            draaivlak(y1, y2, c, s);
            break;
        case 12:
            x1 = {c, s};
            y1 = {-s, c};
            draaivlak(x2, y2, c, s);
            break;
        case 13:
            draaivlak(x1, y2, c, s);
            draaivlak(x2, y1, c, s);
            break;
        default: break;
    }
    return {x1.u, x1.v, x2.u, x2.v, y1.u, y1.v, y2.u, y2.v};
}

Assenbeelden huidigebeelden(const Projectie& p) {
    return {p.ux1, p.vx1, p.ux2, p.vx2, p.uy1, p.vy1, p.uy2, p.vy2};
}

// Writes the images alone; the lengths and angles stay, so rustbeelden still gives the same rest
// afterwards.
void zetbeelden(Projectie& p, const Assenbeelden& b) {
    p.ux1 = b.ux1;
    p.vx1 = b.vx1;
    p.ux2 = b.ux2;
    p.vx2 = b.vx2;
    p.uy1 = b.uy1;
    p.vy1 = b.vy1;
    p.uy2 = b.uy2;
    p.vy2 = b.vy2;
}
