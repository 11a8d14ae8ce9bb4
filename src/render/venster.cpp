#include "render/venster.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "console/console.h"
#include "console/getal.h"
#include "console/parallel.h"
#include "state/melodie.h"
#include "state/netwerk.h"
#include "state/projectie.h"
#include "state/toestand.h"

void projecteer() {
    Projectie& p = projectie;
    const Netwerk& w = netwerk;
    // The loops follow the network's counts but never leave any of the six
    // grids, whatever was dimensioned last.
    const int mm = std::min({rondaf(w.mmax), w.x1.hoogstem(), w.x2.hoogstem(), w.y1.hoogstem(),
                             w.y2.hoogstem(), p.u.hoogstem(), p.v.hoogstem()});
    const int nm = std::min({rondaf(w.nmax), w.x1.hoogsten(), w.x2.hoogsten(), w.y1.hoogsten(),
                             w.y2.hoogsten(), p.u.hoogsten(), p.v.hoogsten()});
    // Rows of the grid in parallel, each share with its own largest value:
    // the largest of those is the largest of all, in any order.
    const int rijen = mm < 0 || nm < 0 ? 0 : mm + 1;
    std::vector<float> grootste(size_t(piecesForRows(rijen, nm + 1)), 0.0f);
    splitRows(rijen, nm + 1, [&](int van, int tot, int deel) {
        float schaal = 0;
        for (int m = van; m < tot; ++m) {
            for (int n = 0; n <= nm; ++n) {
                const float x1 = w.x1(m, n), x2 = w.x2(m, n), y1 = w.y1(m, n), y2 = w.y2(m, n);
                float u = x1 * p.ux1 + x2 * p.ux2 + y1 * p.uy1 + y2 * p.uy2;
                float v = x1 * p.vx1 + x2 * p.vx2 + y1 * p.vy1 + y2 * p.vy2;
                // A point left out stays out in every rotation: NaN in both,
                // which no line is drawn to or from.
                if (w.gaten && !(std::isfinite(u) && std::isfinite(v))) u = v = NAN;
                p.u(m, n) = u;
                p.v(m, n) = v;
                // A NaN never wins these comparisons, so it does not size the window.
                if (schaal < std::fabs(u)) schaal = std::fabs(u);
                if (schaal < std::fabs(v)) schaal = std::fabs(v);
            }
        }
        grootste[size_t(deel)] = schaal;
    });
    // The typed function's refined points go with the network, in every
    // frame; they do not size the window.
    projecteerfijn(netwerk.fijn, p);
    float schaal = 0;
    for (const float g : grootste)
        if (schaal < g) schaal = g;
    schaal = schaal * toestand.fac;
    p.schaal = schaal * 1.02f;
}

void venster() {
    signaaltoon();
    graphicsMode();
    projectie.aspect = 1.3f;
    // A window needs a positive, finite extent. When every point projected
    // onto the origin, or the figure's values overflowed, the window of the
    // null figure is used instead. A negative schaal (a negative fac) opens
    // the same window as its absolute value: the corners come in either order.
    float h = projectie.schaal;
    if (!(std::fabs(h) > 0) || !std::isfinite(h * projectie.aspect)) h = 2;
    const float b = h * projectie.aspect;
    setWindow(-b, -h, b, h);
}
