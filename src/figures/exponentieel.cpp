// The exponential and the cosine on a cartesian grid: line m at constant x2,
// line n at constant x1, the lines placed by an adaptive step.
#include <algorithm>
#include <cmath>

#include "console/parallel.h"
#include "figures/dialoog.h"
#include "figures/figuren.h"
#include "figures/figuurlijsten.h"
#include "state/netwerk.h"
#include "state/toestand.h"

// Leaves behind what berekenexponentieel reads: the x2 step and the x1 list in lijsten, and the
// highest line indices in netwerk.
void vraagexponentieel() {
    dialoogkop();
    formuleregels({"y1 = EXP(x1) * COS(x2)", "y2 = EXP(x1) * SIN(x2)"});
    const float mmax =
        vraagaantal({"mmax = aantal parameterlijnen x2 (= fijnmazigheid figuur)"}, "  -> mmax? (default=8) : ", 8, false);
    // Divides one full period of 2 pi: mmax=8 gives steps of pi/4 and nine lines, m=0 at -pi and
    // m=8 at pi, which have the same Y up to rounding.
    lijsten.x2stap = 2 * toestand.pi / mmax;
    const float deltx1 = vraagparameter({"deltx1 = stap parameterlijnen x1 (= fijnmazigheid figuur)"},
                                        "  -> deltx1? (default=1) : ", 1, true);
    toestand.fac = vraagfac("  -> fac ? (default=1.2) :", 1.2f);

    lijsten.x1exponentieel = exponentieelwaarden(deltx1);
    netwerk.mmax = mmax;
    // The highest index of the list, not its length, since the lines n count from 0.
    netwerk.nmax = float(lijsten.x1exponentieel.hoogste);
}

void berekenexponentieel() {
    const Lijst& x1waarden = lijsten.x1exponentieel;
    const float pi = toestand.pi;
    // Bounded by the list as well as by the grid, because n indexes both.
    const int hn = lushoogste(std::min(netwerk.nmax, float(x1waarden.hoogste)), netwerk.x1.hoogsten());
    const int hm = lushoogste(netwerk.mmax, netwerk.x1.hoogstem());
    // Each point depends on its own (m, n) only: rows m in parallel.
    splitRows(hm + 1, hn + 1, [&](int van, int tot, int) {
        for (int m = van; m < tot; ++m) {
            for (int n = 0; n <= hn; ++n) {
                // x2 runs from -pi to pi; Y is taken from the stored grid values.
                netwerk.x1(m, n) = x1waarden.waarden[size_t(n)];
                // Computed from m rather than by adding up steps, so that a block of rows can
                // start anywhere; with mmax=8, m=4 gives x2=0.
                netwerk.x2(m, n) = -pi + float(m) * lijsten.x2stap;
                // Reads back the X just stored at this point, so the two X assignments have to
                // come first.
                netwerk.y1(m, n) = std::exp(netwerk.x1(m, n)) * std::cos(netwerk.x2(m, n));
                netwerk.y2(m, n) = std::exp(netwerk.x1(m, n)) * std::sin(netwerk.x2(m, n));
            }
        }
    });
}

void vraagcosinus() {
    dialoogkop();
    formuleregels({"= tweebladige EXPONENTIEEL:", "", "y1 = .5 * COS(x1) * (EXP(x2) + EXP(-x2))",
                   "y2 = -.5 * SIN(x1) * (EXP(x2) - EXP(-x2))"});
    const float ds1 = vraagparameter({"ds1 = afstand parameterlijnen x1 (= fijnmazigheid figuur)"},
                                     "  -> ds1? (default=.3) : ", 0.3f, false);
    const float ds2 = vraagparameter({"ds2 = afstand parameterlijnen x2 (= fijnmazigheid figuur)"},
                                     "  -> ds2? (default=1.5) : ", 1.5f, true);
    toestand.fac = vraagfac("  -> fac ? (default=1.1) :", 1.1f);

    // The steps fix the lists, and the lists fix the line counts: x1 gives nmax and x2 gives mmax,
    // the order in which berekencosinus indexes them.
    lijsten.x1cosinus = cosinusx1waarden(ds1, toestand.pi);
    lijsten.x2cosinus = cosinusx2waarden(ds2, toestand.pi);
    netwerk.nmax = float(lijsten.x1cosinus.hoogste);
    netwerk.mmax = float(lijsten.x2cosinus.hoogste);
}

// Splits cos(x1 + i*x2) into cos(x1)cosh(x2) and -sin(x1)sinh(x2), with the hyperbolic functions
// written out as exponentials.
void berekencosinus() {
    const Lijst& x1waarden = lijsten.x1cosinus;
    const Lijst& x2waarden = lijsten.x2cosinus;
    const int hn = lushoogste(std::min(netwerk.nmax, float(x1waarden.hoogste)), netwerk.x1.hoogsten());
    const int hm = lushoogste(std::min(netwerk.mmax, float(x2waarden.hoogste)), netwerk.x1.hoogstem());
    for (int n = 0; n <= hn; ++n) {
        for (int m = 0; m <= hm; ++m) {
            const float a = x1waarden.waarden[size_t(n)];
            const float b = x2waarden.waarden[size_t(m)];
            netwerk.x1(m, n) = a;
            netwerk.x2(m, n) = b;
            netwerk.y1(m, n) = std::cos(a) * 0.5f * (std::exp(b) + std::exp(-b));
            // The minus sign belongs to the imaginary part: a=pi/2, b=1 gives about -1.175. At b=0
            // the exponentials cancel, so that line falls on the real axis.
            netwerk.y2(m, n) = std::sin(a) * -0.5f * (std::exp(b) - std::exp(-b));
        }
    }
}
