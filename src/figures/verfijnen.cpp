/*
 * Measures how far a point strays from the middle of its neighbours, singly in double or by whole
 * rows in float, and fills a hole from four values around it.
 */
#include "figures/verfijnen.h"

#include <algorithm>

namespace {
double norm4(double a, double b, double c, double d) { return std::sqrt(a * a + b * b + c * c + d * d); }

}  // namespace

double afwijking(const Punt4& a, const Punt4& m, const Punt4& b) {
    return norm4(m.x1 - 0.5 * (a.x1 + b.x1), m.x2 - 0.5 * (a.x2 + b.x2), m.y1 - 0.5 * (a.y1 + b.y1),
                 m.y2 - 0.5 * (a.y2 + b.y2));
}

void tweedeverschillen(const float* const p[4], const float* const q[4], const float* const r[4], int aantal,
                       float* uit) {
    for (int k = 0; k < aantal; ++k) uit[k] = 0;
    for (int c = 0; c < 4; ++c) {
        const float *a = p[c], *b = q[c], *d = r[c];
        for (int k = 0; k < aantal; ++k) {
            // t is minus twice b's miss from the middle of a and d: 0, 1, 0 gives -2, so uit gains
            // 4 where afwijking gives 1.
            const float t = a[k] - 2 * b[k] + d[k];
            uit[k] += t * t;
        }
    }
}

bool ophefbaar(std::complex<double> n1, std::complex<double> n2, std::complex<double> m1, std::complex<double> m2,
               double tol, std::complex<double>& waarde, double ruis) {
    // Must come first: a NaN makes every > below false and would pass for agreement.
    for (const std::complex<double> z : {n1, n2, m1, m2})
        if (!std::isfinite(z.real()) || !std::isfinite(z.imag())) return false;
    if (std::abs(n1 - n2) > tol || std::abs(m1 - m2) > tol) return false;
    const std::complex<double> n = 0.5 * (n1 + n2), m = 0.5 * (m1 + m2);
    // Near zero the relative limit is too strict without ruis: 1e-17 against -1e-17 differ by
    // 2e-17, over a limit of 1e-26.
    if (std::abs(n - m) > std::max(1e-9 * std::max({std::abs(n), std::abs(m), 1e-300}), 4 * ruis)) return false;
    waarde = 0.5 * (n + m);
    return true;
}
