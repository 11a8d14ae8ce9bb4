#pragma once
// Room figures/: the figures and their network computations; it uses render/, curves/, state/ and console/.
// Where a segment of the typed function's network bends or breaks: pure
// decisions on points of the surface in the four coordinates, knowing
// nothing of the screen but the size of a pixel.
//
// A segment between two neighbouring points of the grid is drawn straight
// when the surface's point halfway along it lies within the tolerance (about
// a pixel) of the chord's middle. Otherwise it is cut in two at that point,
// and each half judged the same way, down to verfijndiepte halvings (1/64 of
// the segment). A piece that is still off its chord at that depth, or that
// has an end where the function has no value, holds a jump (a pole, or a cut
// that swaps sheets): the line breaks there. Unless it comes closer to its
// chord with each halving as a continuous function does where it is steep
// without bound (z^(1/3) at 0: its miss shrinks by 2^(-1/3) a halving,
// against not at all across a jump, and by 4 where the curve only bends):
// such a piece is followed on down to verfijnhoogstens halvings.
#include <cmath>
#include <complex>
#include <vector>

#include "state/fijnlijnen.h"

struct Punt4 {
    double x1 = NAN, x2 = NAN, y1 = NAN, y2 = NAN;
    // As the network keeps points, in single precision: a value beyond a
    // float has no point.
    bool eindig() const {
        return std::fabs(x1) <= 3.4028234e38 && std::fabs(x2) <= 3.4028234e38 && std::fabs(y1) <= 3.4028234e38 &&
               std::fabs(y2) <= 3.4028234e38;
    }
};

constexpr int verfijndiepte = 6;
constexpr int verfijnhoogstens = 30;
// A piece past verfijndiepte is followed on while each halving leaves its
// miss between these shares of its parent's: less than a jump keeps, more
// than a bend gives.
constexpr double steilvan = 0.5, steiltot = 0.9;

// The tolerance, in the four coordinates, for a window of half-height
// schaal (480 pixel rows from -schaal to schaal): a pixel and a half, so that
// a chord that misses the curve by less than that is as good as the curve.
inline double pixeltolerantie(double schaal) { return 1.5 * 2 * schaal / 480; }

// How far m lies from the middle of a and b, in the Euclidean norm.
double afwijking(const Punt4& a, const Punt4& m, const Punt4& b);

// Squared second differences of the four coordinates, p - 2q + r, for k =
// 0 .. aantal-1: p[c], q[c], r[c] point to the rows of coordinate c (x1, x2,
// y1, y2) of three consecutive points of a line. A segment a-b whose second
// differences on either side are at most tol lies within about tol/8 of its
// chord where the surface is smooth, and needs no look at its middle; a jump
// between a and b shows in both. A point without a value makes them NaN,
// which passes no test.
void tweedeverschillen(const float* const p[4], const float* const q[4], const float* const r[4], int aantal,
                       float* uit);

namespace verfijning {
inline Fijnpunt enkel(const Punt4& p) { return {float(p.x1), float(p.x2), float(p.y1), float(p.y2)}; }
inline void breuk(const Punt4& b, bool laatste, std::vector<Fijnpunt>& uit) {
    uit.push_back({NAN, NAN, NAN, NAN});
    if (!laatste && b.eindig()) uit.push_back(enkel(b));
}
// The piece t0 .. t1 with its end points a and b; laatste when b is the
// segment's own end, which the network holds.
// ouder: the miss of the piece this one is half of (infinite for the
// segment itself).
template <class Punt>
void stuk(Punt& punt, double t0, const Punt4& a, double t1, const Punt4& b, double tol, int diepte, bool laatste,
          std::vector<Fijnpunt>& uit, double ouder = HUGE_VAL) {
    const double tm = 0.5 * (t0 + t1);
    const bool beide = a.eindig() && b.eindig();
    if (!a.eindig() && !b.eindig()) return breuk(b, laatste, uit);
    if (beide || diepte < verfijndiepte) {
        const Punt4 m = punt(tm);
        const double mis = beide && m.eindig() ? afwijking(a, m, b) : HUGE_VAL;
        if (mis <= tol) {
            if (!laatste) uit.push_back(enkel(b));
            return;
        }
        const bool steil = diepte >= verfijndiepte && diepte < verfijnhoogstens && mis < HUGE_VAL &&
                           mis > steilvan * ouder && mis < steiltot * ouder;
        if (diepte < verfijndiepte || steil) {
            stuk(punt, t0, a, tm, m, tol, diepte + 1, false, uit, mis);
            stuk(punt, tm, m, t1, b, tol, diepte + 1, laatste, uit, mis);
            return;
        }
    }
    breuk(b, laatste, uit);
}
}  // namespace verfijning

// The segment from a = punt(0) to b = punt(1): appends its inner points to
// uit, in order, a break as a point of NaNs, and returns whether there are
// any. None: the segment is drawn straight, or, with no value at either end,
// not at all.
template <class Punt>
bool verfijn(Punt punt, const Punt4& a, const Punt4& b, double tol, std::vector<Fijnpunt>& uit) {
    if (!a.eindig() && !b.eindig()) return false;
    const size_t voor = uit.size();
    verfijning::stuk(punt, 0.0, a, 1.0, b, tol, 0, true, uit);
    return uit.size() > voor;
}

// A grid point where F has no value, and F just beside it on both sides along
// each of the two families' directions: n1, n2 along one, m1, m2 along the
// other. The singularity is removable when all four are values, each pair
// differs by no more than tol (no jump across the point), and the two pairs'
// means, in which the first-order terms cancel, agree to 1e-9 relative or
// to four times ruis, a bound of the values' rounding errors (which is
// large where the function's terms cancel, as in (1 - cos z)/z^2); the
// value is then their mean.
bool ophefbaar(std::complex<double> n1, std::complex<double> n2, std::complex<double> m1, std::complex<double> m2,
               double tol, std::complex<double>& waarde, double ruis = 0);
