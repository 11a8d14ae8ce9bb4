// The four powers of X on a polar grid: line m at the angle m * hoekstap,
// line n at the radius strwaarden(n).
#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "console/parallel.h"
#include "figures/dialoog.h"
#include "figures/figuren.h"
#include "figures/figuurlijsten.h"
#include "state/netwerk.h"
#include "state/toestand.h"

namespace {

// What differs between the four dialogues. Each default stands twice, as text in the prompt and as
// a number beside it, so change both together. waarden turns the chosen radius step into the list
// of radii.
struct Polairevragen {
    std::string_view mmaxprompt;
    float mmaxstandaard;
    std::string_view deltr0prompt;
    float deltr0standaard;
    bool cubisch;  // the cubic parabola counts its range in thirds of a turn
    std::string_view facprompt;
    float facstandaard;
    Lijst (*waarden)(float deltr0);
};

// The parameters after the formula lines; the same description lines for all four.
void vraagpolair(Lijst& strwaarden, const Polairevragen& v) {
    const float mmax = vraagaantal({"mmax = aantal parameterlijnen 'hoek' (= fijnmazigheid figuur)"},
                                   v.mmaxprompt, v.mmaxstandaard, false);
    const float deltr0 = vraagparameter({"deltr0 = stap parameterlijnen 'str' (= fijnmazigheid figuur)"},
                                        v.deltr0prompt, v.deltr0standaard, true);
    const float keuze = v.cubisch
        ? vraagparameter({"3 = volle figuur", "2 = 2/3 figuur", "1 = 1/3 figuur"}, "  -> Keuze ? (default=3) : ",
                         3, true)
        : vraagparameter({"1 = volle figuur", "2 = halve figuur", "4 = kwart figuur"},
                         "  -> Keuze ? (default=1) : ", 1, true);
    toestand.fac = vraagfac(v.facprompt, v.facstandaard);

    const float pi = toestand.pi;
    // The angle the lines cover, in radians. Cubic: choice 3 gives 2 pi and 1 gives 2 pi / 3, over
    // which 3 * hoek already takes Y once round. The others divide: 2 gives pi, 4 gives pi / 2.
    const float bereik = v.cubisch ? 2 * pi * keuze / 3 : 2 * pi / keuze;
    lijsten.hoekstap = bereik / mmax;
    // strwaarden refers to the figure's own list in lijsten, the same one its calculation reads
    // later. It must be filled before nmax is taken from it below.
    strwaarden = v.waarden(deltr0);
    netwerk.mmax = mmax;
    // nmax is not asked but follows from the radii. Changing mmax or nmax does not resize the
    // grids; Netwerk::dimensioneer does that.
    netwerk.nmax = float(strwaarden.hoogste);
}

// Every point (m, n): X from the radius and the angle, Y from beeld(str, hoek).
template <class Beeld>
void berekenpolair(const Lijst& strwaarden, Beeld beeld) {
    const int hm = lushoogste(netwerk.mmax, netwerk.x1.hoogstem());
    // The minimum with the list's own highest index keeps n inside the radii even when nmax is
    // larger.
    const int hn = lushoogste(std::min(netwerk.nmax, float(strwaarden.hoogste)), netwerk.x1.hoogsten());
    // Each point depends on its own (m, n) only: rows m in parallel.
    splitRows(hm + 1, hn + 1, [&](int van, int tot, int) {
        for (int m = van; m < tot; ++m) {
            for (int n = 0; n <= hn; ++n) {
                const float str = strwaarden.waarden[size_t(n)];
                // Multiplied out from m rather than added up row by row, so that a row needs
                // nothing from the one before it and rounding does not pile up.
                const float hoek = float(m) * lijsten.hoekstap;
                netwerk.x1(m, n) = str * std::cos(hoek);
                netwerk.x2(m, n) = str * std::sin(hoek);
                // beeld works in polar form: a power of X is a power of str and a multiple of
                // hoek, so no complex multiplication is needed.
                const std::pair<float, float> y = beeld(str, hoek);
                netwerk.y1(m, n) = y.first;
                netwerk.y2(m, n) = y.second;
            }
        }
    });
}

}  // namespace

void vraagcirkel() {
    dialoogkop();
    formuleregels({"x1 = str * COS(hoek) ; x2 = str * SIN(hoek)",
                   "y1 = (1/str) * COS(-hoek) ; y2 = (1/str) * SIN(-hoek)"});
    vraagpolair(lijsten.strcirkel, {"  -> mmax? (default=18) : ", 18, "  -> deltr0? (default=1) : ", 1, false,
                                    "  -> fac ? (default=1.15) :", 1.15f, cirkelwaarden});
}

void berekencirkel() {
    // Y = 1/X: the radius is inverted and the angle changes sign. At str 2 and hoek 0 this gives
    // (0.5, 0); str must not be 0 for a finite point.
    berekenpolair(lijsten.strcirkel, [](float str, float hoek) {
        return std::pair{(1 / str) * std::cos(-hoek), (1 / str) * std::sin(-hoek)};
    });
}

void vraagdubbelhyperbool() {
    dialoogkop();
    formuleregels({"Y = .125 / X^2 , of", "x1 = str * COS(hoek) ; x2 = str * SIN(hoek)",
                   "y1 = (.125 / (str * str)) * COS(-2 * hoek)", "y2 = (.125 / (str * str)) * SIN(-2 * hoek)"});
    vraagpolair(lijsten.strdubbelhyperbool, {"  -> mmax? (default=36) : ", 36, "  -> deltr0? (default=.5) : ",
                                             0.5f, false, "  -> fac ? (default=1) :", 1, dubbelhyperboolwaarden});
}

void berekendubbelhyperbool() {
    berekenpolair(lijsten.strdubbelhyperbool, [](float str, float hoek) {
        // At str 0.5 this is 0.125 / 0.25 = 0.5. As with the circle, a finite Y needs a radius
        // other than 0.
        const float r = 0.125f / (str * str);
        return std::pair{r * std::cos(-2 * hoek), r * std::sin(-2 * hoek)};
    });
}

void vraagparabool() {
    dialoogkop();
    formuleregels({"x1 = str * COS(hoek) ; x2 = str * SIN(hoek)", "y1 = (str ^ 2) * COS(2 * hoek)",
                   "y2 = (str ^ 2) * SIN(2 * hoek)"});
    vraagpolair(lijsten.strparabool, {"  -> mmax? (default=24) : ", 24, "  -> deltr0? (default=.4) : ", 0.4f,
                                      false, "  -> fac ? (default=1.2) :", 1.2f, paraboolwaarden});
}

void berekenparabool() {
    berekenpolair(lijsten.strparabool, [](float str, float hoek) {
        // Y = X^2: str 0.4 gives radius 0.16. The angle doubles, so the half figure already takes
        // Y through a whole turn.
        const float r = std::pow(str, 2.0f);
        return std::pair{r * std::cos(2 * hoek), r * std::sin(2 * hoek)};
    });
}

void vraagcubischeparabool() {
    dialoogkop();
    formuleregels({"x1 = str * COS(hoek) ; x2 = str * SIN(hoek)", "y1 = (str ^ 3) * COS(3 * hoek)",
                   "y2 = (str ^ 3) * SIN(3 * hoek)"});
    // The true selects the choice in thirds, where 3 rather than 1 is the full figure.
    vraagpolair(lijsten.strcubischeparabool, {"  -> mmax? (default=36) : ", 36, "  -> deltr0? (default=1) : ", 1,
                                              true, "  -> fac ? (default=1.2) :", 1.2f, cubischeparaboolwaarden});
}

void berekencubischeparabool() {
    berekenpolair(lijsten.strcubischeparabool, [](float str, float hoek) {
        // Y = X^3: str 2 gives radius 8, and the tripled angle takes Y round three times in the
        // full figure.
        const float r = std::pow(str, 3.0f);
        return std::pair{r * std::cos(3 * hoek), r * std::sin(3 * hoek)};
    });
}
