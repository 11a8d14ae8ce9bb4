/*
 * Sizes the four coordinate grids of the one shared network from its mmax and nmax, with each
 * point set to zero.
 */
#include "figures/netwerk.h"

#include "console/getal.h"

Netwerk netwerk;

void Raster::dimensioneer(float mmax, float nmax) {
    const int hm = rondaf(mmax), hn = rondaf(nmax);
    // A negative maximum counts as 0; 18 gives 19 rows, 0 through 18.
    rijen_ = (hm < 0 ? 0 : hm) + 1;
    kolommen_ = (hn < 0 ? 0 : hn) + 1;
    data_.assign(size_t(rijen_) * size_t(kolommen_), 0.0f);
}

void Netwerk::dimensioneer() {
    x1.dimensioneer(mmax, nmax);
    x2.dimensioneer(mmax, nmax);
    y1.dimensioneer(mmax, nmax);
    y2.dimensioneer(mmax, nmax);
}
