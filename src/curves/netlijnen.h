#pragma once
// Room curves/: drawn over a frame; it uses state/ and console/.
// Drawing parts of the projected network: one segment between two
// neighbouring points (u, v), in one colour. The curves and the scanning name
// lines as the network does: line m = k runs through (k, 0) .. (k, nmax),
// line n = k through (0, k) .. (mmax, k).
#include "console/console.h"
#include "console/getal.h"
#include "state/projectie.h"

// A point inside both projected grids. The counts may have come from a typed
// fraction or a negative entry; a segment that would reach outside the grids
// is left out instead of reading past them.
inline bool inhetnet(int m, int n) {
    return m >= 0 && n >= 0 && m <= projectie.u.hoogstem() && n <= projectie.u.hoogsten() &&
           m <= projectie.v.hoogstem() && n <= projectie.v.hoogsten();
}

// The segment (m1, n1)-(m2, n2); the indices are reals, rounded half to even.
inline void netsegment(float m1, float n1, float m2, float n2, float kleur) {
    const int a = rondaf(m1), b = rondaf(n1), c = rondaf(m2), d = rondaf(n2);
    if (!inhetnet(a, b) || !inhetnet(c, d)) return;
    drawLine(projectie.u(a, b), projectie.v(a, b), projectie.u(c, d), projectie.v(c, d), rondaf(kleur));
}

// Segment s of line m = k, (k, s)-(k, s+1), and of line n = k, (s, k)-(s+1, k).
inline void segmentm(float k, float s, float kleur) { netsegment(k, s, k, s + 1, kleur); }
inline void segmentn(float k, float s, float kleur) { netsegment(s, k, s + 1, k, kleur); }
