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
            if (!ophefbaar(reken(f, a + sn), reken(f, a - sn), reken(f, a + sm), reken(f, a - sm), tol, waarde))
                continue;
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
        const size_t rijbegin = d.punten.size();
        const auto segment = [&](bool familiem, int n, const Punt4& a, const Punt4& b) {
            if (d.punten.size() - rijbegin >= size_t(perrij)) return;
            const auto punt = [&](double t) {
                return oppervlak(f, familiem ? rasterpunt(e, mmax, nmax, m, n + t) : rasterpunt(e, mmax, nmax, m + t, n));
            };
            const size_t begin = d.punten.size();
            if (verfijn(punt, a, b, tol, d.punten))
                d.segmenten.push_back({Fijnlijnen::sleutel(familiem, m, n, kolommen), uint32_t(begin),
                                       uint32_t(d.punten.size())});
        };
        for (int n = 0; n <= hn; ++n) {
            if (n < hn && !(hn >= 2 && dn[size_t(n)] <= tol2 && dn[size_t(n) + 1] <= tol2))
                segment(true, n, netpunt4(m, n), netpunt4(m, n + 1));
            if (m < hm && !(hm >= 2 && em[size_t(n)] <= tol2 && emvolgende[size_t(n)] <= tol2))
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
