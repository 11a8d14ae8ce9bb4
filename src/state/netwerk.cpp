/*
 * Sizes and clears the network's four grids together, so that one index pair (m, n) is valid in
 * all of them, and numbers each dimensioning afresh.
 */
#include "state/netwerk.h"

#include <algorithm>
#include <cstddef>

#include "console/getal.h"
#include "console/parallel.h"

Netwerk netwerk;

void Raster::dimensioneer(float mmax, float nmax) {
    const int hm = rondaf(mmax), hn = rondaf(nmax);
    rijen_ = (hm < 0 ? 0 : hm) + 1;
    kolommen_ = (hn < 0 ? 0 : hn) + 1;
    const size_t aantal = size_t(rijen_) * size_t(kolommen_);
    // A changed element count, or a grid too small to split, is filled here by assign, which also
    // resizes; the split fill below cannot.
    if (data_.size() != aantal || piecesForRows(rijen_, kolommen_) <= 1) {
        data_.assign(aantal, 0.0f);
        return;
    }
    // A dense grid of the same size again, as before every drawing of the
    // same figure: cleared by every core.
    const size_t k = size_t(kolommen_);
    splitRows(rijen_, kolommen_, [&](int van, int tot, int) {
        std::fill(data_.begin() + std::ptrdiff_t(size_t(van) * k), data_.begin() + std::ptrdiff_t(size_t(tot) * k), 0.0f);
    });
}

void Netwerk::dimensioneer() {
    x1.dimensioneer(mmax, nmax);
    x2.dimensioneer(mmax, nmax);
    y1.dimensioneer(mmax, nmax);
    y2.dimensioneer(mmax, nmax);
    fijn.wis();
    waardeinx = false;
    nieuwegeneratie();
}

void Netwerk::nieuwegeneratie() {
    // Static, so assigning Netwerk{} zeroes generatie without restarting the count.
    static uint64_t teller = 0;
    generatie = ++teller;
}
