#pragma once
// Room curves/: drawn over a frame; it uses state/ and console/.
// Drawing parts of the projected network: one segment between two
// neighbouring points (u, v), in one colour. The curves and the scanning name
// lines as the network does: line m = k runs through (k, 0) .. (k, nmax),
// line n = k through (0, k) .. (mmax, k).
#include "console/console.h"
#include "console/getal.h"
#include "state/netkleuren.h"
#include "state/netwerk.h"
#include "state/projectie.h"

// A point inside both projected grids. The counts may have come from a typed
// fraction or a negative entry; a segment that would reach outside the grids
// is left out instead of reading past them.
inline bool inhetnet(int m, int n) {
    return m >= 0 && n >= 0 && m <= projectie.u.hoogstem() && n <= projectie.u.hoogsten() &&
           m <= projectie.v.hoogstem() && n <= projectie.v.hoogsten();
}

// The one routine that draws a segment of the network: of family m from
// (m, n) to (m, n + 1), of family n from (m, n) to (m + 1, n), both inside
// the grids. lijn(u1, v1, u2, v2, c) draws a straight piece in colour c. A
// segment the typed function refined runs through its refined points and
// leaves out the pieces at its breaks; any other is the one straight line
// between its ends. Each piece is in kleur, or with opwaarde, in the colour
// netkleuren worked out for it when the network is coloured by its values.
template <class Lijn>
inline void netlijn(bool familiem, int m, int n, int kleur, bool opwaarde, Lijn&& lijn) {
    const Raster &u = projectie.u, &v = projectie.v;
    const int m2 = familiem ? m : m + 1, n2 = familiem ? n + 1 : n;
    const Fijnlijnen& f = netwerk.fijn;
    const bool gekleurd = opwaarde && netkleuren.actief();
    const Fijnlijnen::Segment* s = f.segment(familiem, m, n);
    if (!s) {
        lijn(u(m, n), v(m, n), u(m2, n2), v(m2, n2), gekleurd ? netkleuren.segment(familiem, m, n) : kleur);
        return;
    }
    const uint8_t* stukken = gekleurd ? netkleuren.stukken(f, *s) : nullptr;
    float ua = u(m, n), va = v(m, n);
    for (uint32_t i = s->begin; i <= s->eind; ++i) {
        const float ub = i < s->eind ? f.u[i] : u(m2, n2), vb = i < s->eind ? f.v[i] : v(m2, n2);
        // A break is NaN, and so is a point of the grid that is left out.
        if (ua == ua && ub == ub) lijn(ua, va, ub, vb, stukken ? int(stukken[i - s->begin]) : kleur);
        ua = ub;
        va = vb;
    }
}

// Whether the segment needs netlijn's refined path; false for every
// segment of a figure that refined none.
inline bool verfijnd(bool familiem, int m, int n) { return netwerk.fijn.segment(familiem, m, n) != nullptr; }

// The segment (m1, n1)-(m2, n2); the indices are reals, rounded half to even.
// In kleur, or with opwaarde in the network's own colours where it is
// coloured by its values (a line the scanning restores).
inline void netsegment(float m1, float n1, float m2, float n2, float kleur, bool opwaarde = false) {
    const int a = rondaf(m1), b = rondaf(n1), c = rondaf(m2), d = rondaf(n2);
    if (!inhetnet(a, b) || !inhetnet(c, d)) return;
    const int k = rondaf(kleur);
    const auto lijn = [](float u1, float v1, float u2, float v2, int c) { drawLine(u1, v1, u2, v2, c); };
    if (a == c && d == b + 1) return netlijn(true, a, b, k, opwaarde, lijn);
    if (b == d && c == a + 1) return netlijn(false, a, b, k, opwaarde, lijn);
    lijn(projectie.u(a, b), projectie.v(a, b), projectie.u(c, d), projectie.v(c, d), k);
}

// Segment s of line m = k, (k, s)-(k, s+1), and of line n = k, (s, k)-(s+1, k).
inline void segmentm(float k, float s, float kleur, bool opwaarde = false) {
    netsegment(k, s, k, s + 1, kleur, opwaarde);
}
inline void segmentn(float k, float s, float kleur, bool opwaarde = false) {
    netsegment(s, k, s + 1, k, kleur, opwaarde);
}
