// The sinusoid and the quadsin on an evenly spaced polar grid: line m at
// arg = 2pi * m / mmax, line n at r = rmax * n / nmax.
#include <cmath>

#include "console/parallel.h"
#include "figures/dialoog.h"
#include "figures/figuren.h"
#include "figures/figuurlijsten.h"
#include "state/netwerk.h"
#include "state/toestand.h"

namespace {

void vraagtellingen(std::string_view nmaxprompt, float nmaxstandaard, std::string_view mmaxprompt,
                    float mmaxstandaard) {
    netwerk.nmax = vraagaantal({"nmax = aantal parameterlijnen x1 (= fijnmazigheid figuur)"}, nmaxprompt,
                               nmaxstandaard, false);
    netwerk.mmax = vraagaantal({"mmax = aantal parameterlijnen x2 (= fijnmazigheid figuur)"}, mmaxprompt,
                               mmaxstandaard, true);
    toestand.fac = vraagfac("  -> fac ? (default=1) :", 1);
}

// Every point (m, n): X from r and arg, Y from beeld(r, arg).
template <class Beeld>
void berekenrond(float rmax, Beeld beeld) {
    const float tweepi = 2 * toestand.pi;
    const int hn = lushoogste(netwerk.nmax, netwerk.x1.hoogsten());
    const int hm = lushoogste(netwerk.mmax, netwerk.x1.hoogstem());
    // Each point depends on its own (m, n) only: rows m in parallel.
    splitRows(hm + 1, hn + 1, [&](int van, int tot, int) {
        for (int m = van; m < tot; ++m) {
            for (int n = 0; n <= hn; ++n) {
                const float r = rmax * float(n) / netwerk.nmax;
                const float arg = tweepi * float(m) / netwerk.mmax;
                netwerk.x1(m, n) = std::cos(arg) * r;
                netwerk.x2(m, n) = std::sin(arg) * r;
                beeld(r, arg, netwerk.y1(m, n), netwerk.y2(m, n));
            }
        }
    });
}

}  // namespace

void vraagsinuoid() {
    dialoogkop();
    formuleregels({"x1 = r * COS(arg): x2 = r * SIN(arg)", "argy = COS(2 * arg) * r ^ 2",
                   "mody = EXP(-SIN(2 * arg) * r ^ 2)", "y1 = (mody / 2 + 1 / (2 * mody)) * COS(argy) - 1",
                   "y2 = (mody / 2 - 1 / (2 * mody)) * SIN(argy)"});
    vraagtellingen("  -> nmax? (default=12) : ", 12, "  -> mmax? (default=72) : ", 72);
}

void berekensinuoid() {
    // Y = cos(X^2) - 1, with X^2 = r^2 (cos 2arg + i sin 2arg).
    berekenrond(1.3f, [](float r, float arg, float& y1, float& y2) {
        const float argy = std::cos(arg * 2) * std::pow(r, 2.0f);
        const float mody = std::exp(-std::sin(arg * 2) * std::pow(r, 2.0f));
        y1 = (mody / 2 + 1 / (mody * 2)) * std::cos(argy) - 1;
        y2 = (mody / 2 - 1 / (mody * 2)) * std::sin(argy);
    });
}

void vraagquadsin() {
    dialoogkop();
    formuleregels({"x1 = r * COS(arg): x2 = r * SIN(arg)", "y1 = (SIN(2 * pi * r) ^ 2) * COS(arg)",
                   "y2 = (SIN(2 * pi * r) ^ 2) * SIN(arg)"});
    vraagtellingen("  -> nmax? (default=18) : ", 18, "  -> mmax? (default=18) : ", 18);
}

void berekenquadsin() {
    // Y points along X, with length sin^2(2 pi r).
    berekenrond(0.5f, [](float r, float arg, float& y1, float& y2) {
        const float q = std::pow(std::sin(2 * toestand.pi * r), 2.0f);
        y1 = q * std::cos(arg);
        y2 = q * std::sin(arg);
    });
}
