/*
 * Keeps the refined segments of a grid, finds them by key and projects their points. zetfijnlijnen
 * replaces everything at once and sizes u and v to the points; projecteerfijn then refills these
 * for each projection. zoek tests one bit first and searches the list when it is set.
 */
#include "state/fijnlijnen.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "state/projectie.h"

void Fijnlijnen::wis() {
    kolommen = 0;
    segmenten.clear();
    punten.clear();
    u.clear();
    v.clear();
    bits_.clear();
}

const Fijnlijnen::Segment* Fijnlijnen::zoek(uint64_t s) const {
    // The bits answer for nearly every segment without a search.
    if (s / 64 >= bits_.size() || !(bits_[s / 64] >> (s % 64) & 1)) return nullptr;
    // The binary search relies on segmenten being ordered by sleutel, as zetfijnlijnen must
    // receive it.
    const auto i = std::lower_bound(segmenten.begin(), segmenten.end(), s,
                                    [](const Segment& a, uint64_t b) { return a.sleutel < b; });
    return i != segmenten.end() && i->sleutel == s ? &*i : nullptr;
}

void zetfijnlijnen(Fijnlijnen& f, int kolommen, int rijen, std::vector<Fijnlijnen::Segment> segmenten,
                   std::vector<Fijnpunt> punten) {
    f.wis();
    if (segmenten.empty()) return;
    f.kolommen = kolommen;
    f.segmenten = std::move(segmenten);
    f.punten = std::move(punten);
    f.u.assign(f.punten.size(), 0.0f);
    f.v.assign(f.punten.size(), 0.0f);
    // Two bits for each grid point, one per family, rounded up to whole words: 10 by 10 points
    // need 200 bits, so (200 + 63) / 64 = 4 words.
    f.bits_.assign((uint64_t(rijen) * uint64_t(kolommen) * 2 + 63) / 64, 0);
    for (const Fijnlijnen::Segment& s : f.segmenten) f.bits_[s.sleutel / 64] |= uint64_t(1) << (s.sleutel % 64);
}

void projecteerfijn(Fijnlijnen& f, const Projectie& p) {
    for (size_t i = 0; i < f.punten.size(); ++i) {
        const Fijnpunt& q = f.punten[i];
        float u = q.x1 * p.ux1 + q.x2 * p.ux2 + q.y1 * p.uy1 + q.y2 * p.uy2;
        float v = q.x1 * p.vx1 + q.x2 * p.vx2 + q.y1 * p.vy1 + q.y2 * p.vy2;
        // An overflow in one coordinate makes both NaN, so either one shows the break.
        if (!(std::isfinite(u) && std::isfinite(v))) u = v = NAN;
        f.u[i] = u;
        f.v[i] = v;
    }
}
