#include "figures/eigenfijn.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <numbers>
#include <vector>

#include "console/parallel.h"
#include "figures/formule.h"
#include "figures/rekenrijen.h"
#include "figures/verfijnen.h"
#include "state/netwerk.h"
#include "state/toestand.h"

namespace {

// The grid point at indices that may lie between the lines, in double
// precision: the formulas of eigenpunt, which the grid's own points keep.
Complex rasterpunt(const Eigenfunctie& e, double mmax, double nmax, double m, double n) {
    if (e.polair) {
        const double r = e.rvan + (double(e.rtot) - e.rvan) * n / nmax;
        return std::polar(r, 2 * std::numbers::pi * m / mmax);
    }
    return {e.x1van + (double(e.x1tot) - e.x1van) * n / nmax, e.x2van + (double(e.x2tot) - e.x2van) * m / mmax};
}

Punt4 oppervlak(const Formule& f, Complex a) {
    const Complex w = reken(f, a);
    if (f.omgekeerd) return {w.real(), w.imag(), a.real(), a.imag()};
    return {a.real(), a.imag(), w.real(), w.imag()};
}

Punt4 netpunt4(int m, int n) {
    const Netwerk& w = netwerk;
    return {w.x1(m, n), w.x2(m, n), w.y1(m, n), w.y2(m, n)};
}

double grootte(const Punt4& p) { return std::sqrt(p.x1 * p.x1 + p.x2 * p.x2 + p.y1 * p.y1 + p.y2 * p.y2); }

// A coordinate of the grid's plane that is zero at both ends of a segment
// (the segment lies on an axis) is that zero, with its sign, at every point
// between them too: so the points between lie on the same side of a branch
// cut along the axis as the ends (a ray of a polar grid with a negative
// radius lies on the negative real axis, approached from above as its grid
// points are, not from below as the sine of its angle would put it).
double opas(double c, double a, double b) {
    if (a == 0 && b == 0 && std::signbit(a) == std::signbit(b)) return std::copysign(0.0, a);
    return c;
}

// How often the values of F at the corners of a cell of the grid, taken in
// turn (m, n), (m, n+1), (m+1, n+1), (m+1, n), wind around 0: by the
// argument principle the zeros less the poles inside the cell, as far as
// four values can tell (each side taken as the straight way between its two
// values, which turns less than half a turn). 0 where a corner has no value.
// The count is exact arithmetic on the signs, so that the cells on the two
// sides of a segment add up to the two together.
int winding(const float* w1[4], const float* w2[4]) {
    int k = 0;
    for (int j = 0; j < 4; ++j) {
        const float a1 = *w1[j], a2 = *w2[j], b1 = *w1[(j + 1) % 4], b2 = *w2[(j + 1) % 4];
        if (!(std::isfinite(a1) && std::isfinite(a2) && std::isfinite(b1) && std::isfinite(b2))) return 0;
        // Crossing the positive real axis upwards or downwards.
        const double kruis = double(a1) * b2 - double(a2) * b1;
        if (a2 <= 0 && b2 > 0 && kruis > 0) ++k;
        else if (b2 <= 0 && a2 > 0 && kruis < 0) --k;
    }
    return k;
}


}  // namespace

int fijnpuntenperrij(int rijen) { return std::max(256, 2000000 / std::max(rijen, 1)); }

bool verfijneigenfunctie(const Eigenfunctie& e, float mmaxf, float nmaxf, Bezigregel* bezig, int van, int tot) {
    Netwerk& w = netwerk;
    w.fijn.wis();
    const int hm = w.x1.hoogstem(), hn = w.x1.hoogsten();
    if (hm < 0 || hn < 0) return true;
    const double mmax = mmaxf, nmax = nmaxf;
    const int rijen = hm + 1, kolommen = hn + 1;

    // The size of the surface, which with fac sizes the window: the
    // tolerance is a pixel of it, and never finer than a ten-thousandth of
    // the surface, which a float's points could not show in any case. The
    // rows with points without a value are marked on the way.
    std::vector<double> grootste(size_t(piecesForRows(rijen, kolommen)), 0.0);
    std::vector<char> gaten(size_t(rijen), 0);
    splitRows(rijen, kolommen, [&](int van, int tot, int deel) {
        double g = 0;
        for (int m = van; m < tot; ++m)
            for (int n = 0; n <= hn; ++n) {
                const Punt4 p = netpunt4(m, n);
                if (p.eindig()) g = std::max(g, grootte(p));
                else gaten[size_t(m)] = 1;
            }
        grootste[size_t(deel)] = g;
    });
    const double omvang = *std::max_element(grootste.begin(), grootste.end());
    const double tol = std::max(pixeltolerantie(1.02 * std::fabs(double(toestand.fac)) * omvang), 1e-4 * omvang);
    if (!(tol < HUGE_VAL)) return true;
    const Formule& f = e.formule;

    // Removable singularities: F looked at a hundred-thousandth of a step to
    // either side along both families' lines.
    if (bezig) bezig->deel(van, van + (tot - van) / 10);
    const bool ophefbaaraf = rekenrijen(rijen, kolommen, [&](int m) {
        if (!gaten[size_t(m)]) return;
        for (int n = 0; n <= hn; ++n) {
            const Punt4 p = netpunt4(m, n);
            if (p.eindig()) continue;
            const Complex a = rasterpunt(e, mmax, nmax, m, n);
            if (!std::isfinite(a.real()) || !std::isfinite(a.imag())) continue;
            Complex dn = rasterpunt(e, mmax, nmax, m, n < hn ? n + 1 : n - 1) - a;
            Complex dm = rasterpunt(e, mmax, nmax, m < hm ? m + 1 : m - 1, n) - a;
            if (!(std::abs(dn) > 0)) continue;
            if (!(std::abs(dm) > 0)) dm = Complex(0, 1) * dn;  // the centre of a disc
            const Complex sn = 1e-5 * dn, sm = 1e-5 * std::abs(dn) * dm / std::abs(dm);
            Complex waarde;
            const Complex n1 = reken(f, a + sn), n2 = reken(f, a - sn), m1 = reken(f, a + sm), m2 = reken(f, a - sm);
            if (!ophefbaar(n1, n2, m1, m2, tol, waarde)) {
                // Refused for want of agreement alone, it may be the
                // rounding of terms that cancel: asked again with its bound.
                const auto eindig = [](Complex z) { return std::isfinite(z.real()) && std::isfinite(z.imag()); };
                if (!(eindig(n1) && eindig(n2) && eindig(m1) && eindig(m2) && std::abs(n1 - n2) <= tol &&
                      std::abs(m1 - m2) <= tol))
                    continue;
                double e1, e2, e3, e4;
                rekenmetfout(f, a + sn, e1);
                rekenmetfout(f, a - sn, e2);
                rekenmetfout(f, a + sm, e3);
                rekenmetfout(f, a - sm, e4);
                if (!ophefbaar(n1, n2, m1, m2, tol, waarde, std::max({e1, e2, e3, e4}))) continue;
            }
            const float w1 = float(waarde.real()), w2 = float(waarde.imag());
            if (!std::isfinite(w1) || !std::isfinite(w2)) continue;
            if (f.omgekeerd) {
                w.x1(m, n) = w1;
                w.x2(m, n) = w2;
            } else {
                w.y1(m, n) = w1;
                w.y2(m, n) = w2;
            }
        }
    }, bezig);
    if (!ophefbaaraf) return false;

    // The segments, row by row: in row m those of family m, (m, n)-(m, n+1),
    // and of family n, (m, n)-(m+1, n), in the order of their keys. The
    // second differences along each family are taken once a row, over whole
    // rows of the grids; a segment they pass is straight without more.
    const int perrij = fijnpuntenperrij(rijen);
    const float tol2 = float(tol * tol);
    const auto rij = [&](int m, int n, const float* uit[4]) {
        uit[0] = &w.x1(m, n);
        uit[1] = &w.x2(m, n);
        uit[2] = &w.y1(m, n);
        uit[3] = &w.y2(m, n);
    };
    // e(m, .): along the lines n, through rows m - 1, m, m + 1; 0 on the
    // first and last rows, where only the other side counts.
    // The windings of the cells between rows r and r + 1, none outside the
    // grid. A segment whose cells on either side wind, alone or together,
    // holds or borders a pole (or a zero): it is looked at, whatever its
    // neighbours say, so that a pole between two points of a segment is not
    // drawn through.
    const auto cellen = [&](int r, std::vector<int>& uit) {
        std::fill(uit.begin(), uit.end(), 0);
        if (r < 0 || r >= hm) return;
        for (int n = 0; n < hn; ++n) {
            const int hm4[4] = {r, r, r + 1, r + 1}, hn4[4] = {n, n + 1, n + 1, n};
            const float* w1[4];
            const float* w2[4];
            for (int j = 0; j < 4; ++j) {
                w1[j] = f.omgekeerd ? &w.x1(hm4[j], hn4[j]) : &w.y1(hm4[j], hn4[j]);
                w2[j] = f.omgekeerd ? &w.x2(hm4[j], hn4[j]) : &w.y2(hm4[j], hn4[j]);
            }
            uit[size_t(n)] = winding(w1, w2);
        }
    };
    const auto langsm = [&](int m, std::vector<float>& uit) {
        if (m <= 0 || m >= hm) return std::fill(uit.begin(), uit.end(), 0.0f);
        const float *p[4], *q[4], *r[4];
        rij(m - 1, 0, p);
        rij(m, 0, q);
        rij(m + 1, 0, r);
        tweedeverschillen(p, q, r, kolommen, uit.data());
    };
    // A row at a time, so that Escape stops it between rows. A finished
    // row's points join the others' at once, in the order the rows finish
    // (a segment's points stay together, which is all the drawing needs):
    // room for the most the rows can add is reserved, so that the points
    // are never moved and only those made take memory. Its segments wait in
    // the row's list, which is small, to be joined in the order of their keys.
    // A segment adds at most two points for each of its 2^verfijndiepte
    // pieces, and a row stops taking segments once past its share.
    const size_t stukpunten = size_t(2) << verfijndiepte;
    const size_t rijhoogstens = std::min(size_t(perrij) + stukpunten, size_t(2 * kolommen) * stukpunten);
    std::vector<Fijnpunt> punten;
    punten.reserve(size_t(rijen) * rijhoogstens);
    std::mutex puntenslot;
    std::vector<std::vector<Fijnlijnen::Segment>> rijsegmenten(static_cast<size_t>(rijen));
    if (bezig) bezig->deel(van + (tot - van) / 10, tot);
    const bool af = rekenrijen(rijen, 2LL * kolommen, [&](int m) {
        struct {
            std::vector<Fijnlijnen::Segment>& segmenten;
            std::vector<Fijnpunt> punten;
        } d{rijsegmenten[size_t(m)], {}};
        std::vector<float> dn(size_t(kolommen), 0.0f), em(size_t(kolommen), 0.0f), emvolgende(size_t(kolommen), 0.0f);
        langsm(m, em);
        // d(m, .): along line m, through n - 1, n, n + 1.
        if (hn >= 2) {
            const float *p[4], *q[4], *r[4];
            rij(m, 0, p);
            rij(m, 1, q);
            rij(m, 2, r);
            tweedeverschillen(p, q, r, hn - 1, dn.data() + 1);
        }
        if (m < hm) langsm(m + 1, emvolgende);
        std::vector<int> onder(size_t(std::max(hn, 1)), 0), boven(size_t(std::max(hn, 1)), 0);
        cellen(m - 1, onder);
        cellen(m, boven);
        // Two cells that wind together have one that winds on its own.
        const auto pool = [&](int a, int b) { return a != 0 || b != 0; };
        const size_t rijbegin = d.punten.size();
        const auto segment = [&](bool familiem, int n, const Punt4& a, const Punt4& b) {
            if (d.punten.size() - rijbegin >= size_t(perrij)) return;
            // The ends in the grid's plane.
            const double a1 = f.omgekeerd ? a.y1 : a.x1, a2 = f.omgekeerd ? a.y2 : a.x2;
            const double b1 = f.omgekeerd ? b.y1 : b.x1, b2 = f.omgekeerd ? b.y2 : b.x2;
            const auto punt = [&](double t) {
                Complex z = familiem ? rasterpunt(e, mmax, nmax, m, n + t) : rasterpunt(e, mmax, nmax, m + t, n);
                z = {opas(z.real(), a1, b1), opas(z.imag(), a2, b2)};
                return oppervlak(f, z);
            };
            const size_t begin = d.punten.size();
            if (verfijn(punt, a, b, tol, d.punten))
                d.segmenten.push_back({Fijnlijnen::sleutel(familiem, m, n, kolommen), uint32_t(begin),
                                       uint32_t(d.punten.size())});
        };
        for (int n = 0; n <= hn; ++n) {
            if (n < hn && !(hn >= 2 && dn[size_t(n)] <= tol2 && dn[size_t(n) + 1] <= tol2 &&
                            !pool(onder[size_t(n)], boven[size_t(n)])))
                segment(true, n, netpunt4(m, n), netpunt4(m, n + 1));
            if (m < hm && !(hm >= 2 && em[size_t(n)] <= tol2 && emvolgende[size_t(n)] <= tol2 &&
                            !pool(n > 0 ? boven[size_t(n - 1)] : 0, n < hn ? boven[size_t(n)] : 0)))
                segment(false, n, netpunt4(m, n), netpunt4(m + 1, n));
        }
        if (d.punten.empty()) return;
        const std::lock_guard<std::mutex> slot(puntenslot);
        const uint32_t verschuiving = uint32_t(punten.size());
        punten.insert(punten.end(), d.punten.begin(), d.punten.end());
        for (Fijnlijnen::Segment& s : d.segmenten) {
            s.begin += verschuiving;
            s.eind += verschuiving;
        }
        d.segmenten.shrink_to_fit();
    }, bezig);
    if (!af) return false;

    size_t aantalsegmenten = 0;
    for (const auto& r : rijsegmenten) aantalsegmenten += r.size();
    std::vector<Fijnlijnen::Segment> segmenten;
    segmenten.reserve(aantalsegmenten);
    for (auto& r : rijsegmenten) {
        segmenten.insert(segmenten.end(), r.begin(), r.end());
        r = {};
    }
    zetfijnlijnen(w.fijn, kolommen, rijen, std::move(segmenten), std::move(punten));
    return true;
}
