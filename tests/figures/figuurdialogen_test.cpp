// Each dialog answered with Enter alone: its texts, its defaults, and the
// network its computation makes of them.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <string>
#include <vector>

#include "figures/figuren.h"
#include "figures/figuurlijsten.h"
#include "state/netwerk.h"
#include "state/toestand.h"
#include "support/proef.h"

namespace {

using C = std::complex<double>;

// One expected screen row. The text is compared from column 1 and the rest of the 80 columns must
// be blank; the colour is compared for each column of the text.
struct Regel {
    int kleur;  // 0: an empty row
    std::string tekst;
};

// The colour 0 itself is never compared, because an empty text has no columns to loop over. The
// row must still be untouched: the check past the text then looks at column 1.
const Regel leeg{0, ""};
Regel formule(std::string t) { return {3, std::move(t)}; }
Regel uitleg(std::string t) { return {7, std::move(t)}; }
// Colour 11 also works as a marker: TextsOfEveryDialog uses it to recognise a prompt row, where
// the cells after the text may have been coloured by the number entry. Another kind of row must
// not use 11.
Regel prompt(std::string t) { return {11, std::move(t)}; }

// Takes a by value, so the rows are appended to a copy and the caller's lists stay as they were.
std::vector<Regel> samen(std::vector<Regel> a, const std::vector<Regel>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<Regel> facregels(const std::string& p) {
    return {uitleg("fac = aanpassingsfactor schermafmetingen :"), prompt(p)};
}

// The rows shared by the four dialogs with a radius and an angle, holding their four prompts in
// the order they are asked. With three choices it makes 6 + 3 + 2 + 2 = 13 rows. For the circle,
// two formulas and an empty row fill rows 4 to 6, so the mmax prompt stands on row 8.
std::vector<Regel> polairevragen(const std::string& mmax, const std::string& deltr0,
                                 const std::vector<std::string>& keuzes, const std::string& keuze,
                                 const std::string& fac) {
    std::vector<Regel> r = {uitleg("mmax = aantal parameterlijnen 'hoek' (= fijnmazigheid figuur)"), prompt(mmax), leeg,
                            uitleg("deltr0 = stap parameterlijnen 'str' (= fijnmazigheid figuur)"), prompt(deltr0), leeg};
    for (const std::string& k : keuzes) r.push_back(uitleg(k));
    r.push_back(prompt(keuze));
    r.push_back(leeg);
    return samen(r, facregels(fac));
}

const std::vector<std::string> delen = {"1 = volle figuur", "2 = halve figuur", "4 = kwart figuur"};
// Here the number counts thirds of the turn instead of dividing it, so the full figure is 3 and
// not 1, and the default of that dialog is 3 as well.
const std::vector<std::string> derden = {"3 = volle figuur", "2 = 2/3 figuur", "1 = 1/3 figuur"};

// These dialogs ask nmax before mmax, so a key script that answers them must type the counts in
// that order.
std::vector<Regel> tellingen(const std::string& nmax, const std::string& mmax) {
    return samen({uitleg("nmax = aantal parameterlijnen x1 (= fijnmazigheid figuur)"), prompt(nmax), leeg,
                  uitleg("mmax = aantal parameterlijnen x2 (= fijnmazigheid figuur)"), prompt(mmax), leeg},
                 facregels("  -> fac ? (default=1) :"));
}

// The arguments stay float, as in the program's own lists, and are widened before the sine and
// cosine, so the reference adds hardly any rounding of its own. std::polar is undefined for a
// negative radius, so pass only zero or more.
C polair(float r, float hoek) { return std::polar(double(r), double(hoek)); }

// What one figure should show and compute when its dialog gets Enter alone. vragen must equal the
// number of prompts in regels, since it sets how many Enter keys are sent. x and y form a
// reference in double precision to hold against the float network.
struct Figuur {
    float nr;
    std::string titel;
    void (*dialoog)();
    int vragen;
    std::vector<Regel> regels;  // from row 4 on
    float mmax, nmax, fac;
    // Call this only after the dialog has run: for several figures it reads lists, steps or counts
    // that are looked up at the call and not when the table is built.
    std::function<C(int m, int n)> x;  // where point (m, n) lies
    std::function<C(C x)> y;           // the function itself
};

std::vector<Figuur> figuren() {
    const float pi = 4 * std::atan(1.0f);
    // Captures the list by reference, so it sees the radii the dialog fills in later. The list
    // must outlive the table, as the members of the global lijsten do. Index n picks the radius
    // and m the angle, so a fixed n is a circle and a fixed m a ray.
    auto str = [](const Lijst& l) {
        return [&l](int m, int n) { return polair(l.waarden[size_t(n)], float(m) * lijsten.hoekstap); };
    };
    // For figures on a rectangular grid: n picks x1 and m picks x2. The pointers are taken when
    // the table is built, before the dialog runs, so the storage of the lists must stay where it
    // is.
    auto rooster = [](const float* x1, const float* x2) {
        return [x1, x2](int m, int n) { return C(x1[n], x2[m]); };
    };
    // Evenly spaced circles up to rmax over one full turn, computed from the current counts
    // without a list. With rmax 1.3 and nmax 12, n = 6 gives radius 0.65; m = mmax gives the angle
    // 2pi, back on the first ray. Both counts must be above zero.
    auto rond = [pi](float rmax) {
        return [pi, rmax](int m, int n) {
            return polair(rmax * float(n) / netwerk.nmax, 2 * pi * float(m) / netwerk.mmax);
        };
    };
    // The functions follow the formulas the dialogs print, not the titles. Figure 8 is cos(X^2) -
    // 1: X^2 has real part argy and imaginary part r^2 * SIN(2 * arg), mody is EXP of minus that
    // imaginary part, and the two mody sums are its cosh and minus its sinh.
    return {
        {1, "CIRKEL/HYPERBOOL Y=1/X", vraagcirkel, 4,
         samen({formule("x1 = str * COS(hoek) ; x2 = str * SIN(hoek)"),
                formule("y1 = (1/str) * COS(-hoek) ; y2 = (1/str) * SIN(-hoek)"), leeg},
               polairevragen("  -> mmax? (default=18) : ", "  -> deltr0? (default=1) : ", delen,
                             "  -> Keuze ? (default=1) : ", "  -> fac ? (default=1.15) :")),
         18, 6, 1.15f, str(lijsten.strcirkel), [](C x) { return 1.0 / x; }},
        {2, "DUBBELHYPERBOOL Y=1/X^2", vraagdubbelhyperbool, 4,
         samen({formule("Y = .125 / X^2 , of"), formule("x1 = str * COS(hoek) ; x2 = str * SIN(hoek)"),
                formule("y1 = (.125 / (str * str)) * COS(-2 * hoek)"),
                formule("y2 = (.125 / (str * str)) * SIN(-2 * hoek)"), leeg},
               polairevragen("  -> mmax? (default=36) : ", "  -> deltr0? (default=.5) : ", delen,
                             "  -> Keuze ? (default=1) : ", "  -> fac ? (default=1) :")),
         36, 13, 1, str(lijsten.strdubbelhyperbool), [](C x) { return 0.125 / (x * x); }},
        {3, "COSECANS", vraagcosecans, 1,
         samen({formule("y2 = EXP(-x2) * COS(x1) - EXP(x2) * COS(-x1)"),
                formule("y1 = EXP(-x2) * SIN(x1) - EXP(x2) * SIN(-x1)"), leeg},
               facregels("  -> fac ? (default=.02) :")),
         28, 19, 0.02f, [](int m, int n) { return C(lijsten.x1cosecans[size_t(n)], lijsten.x2cosecans[size_t(m)]); },
         [](C x) { return 1.0 / std::sin(x); }},
        {4, "EXPONENTIEEL Y=EXP(X)", vraagexponentieel, 3,
         samen({formule("y1 = EXP(x1) * COS(x2)"), formule("y2 = EXP(x1) * SIN(x2)"), leeg,
                uitleg("mmax = aantal parameterlijnen x2 (= fijnmazigheid figuur)"),
                prompt("  -> mmax? (default=8) : "), leeg,
                uitleg("deltx1 = stap parameterlijnen x1 (= fijnmazigheid figuur)"),
                prompt("  -> deltx1? (default=1) : "), leeg},
               facregels("  -> fac ? (default=1.2) :")),
         8, 9, 1.2f,
         [pi](int m, int n) { return C(lijsten.x1exponentieel.waarden[size_t(n)], -pi + float(m) * pi / 4); },
         [](C x) { return std::exp(x); }},
        {5, "PARABOOL Y=X*X", vraagparabool, 4,
         samen({formule("x1 = str * COS(hoek) ; x2 = str * SIN(hoek)"), formule("y1 = (str ^ 2) * COS(2 * hoek)"),
                formule("y2 = (str ^ 2) * SIN(2 * hoek)"), leeg},
               polairevragen("  -> mmax? (default=24) : ", "  -> deltr0? (default=.4) : ", delen,
                             "  -> Keuze ? (default=1) : ", "  -> fac ? (default=1.2) :")),
         24, 10, 1.2f, str(lijsten.strparabool), [](C x) { return x * x; }},
        {6, "COSINUS", vraagcosinus, 3,
         samen({formule("= tweebladige EXPONENTIEEL:"), leeg, formule("y1 = .5 * COS(x1) * (EXP(x2) + EXP(-x2))"),
                formule("y2 = -.5 * SIN(x1) * (EXP(x2) - EXP(-x2))"), leeg,
                uitleg("ds1 = afstand parameterlijnen x1 (= fijnmazigheid figuur)"),
                prompt("  -> ds1? (default=.3) : "), leeg,
                uitleg("ds2 = afstand parameterlijnen x2 (= fijnmazigheid figuur)"),
                prompt("  -> ds2? (default=1.5) : "), leeg},
               facregels("  -> fac ? (default=1.1) :")),
         14, 24, 1.1f, rooster(lijsten.x1cosinus.waarden.data(), lijsten.x2cosinus.waarden.data()),
         [](C x) { return std::cos(x); }},
        {7, "TANGENS", vraagtangens, 1,
         samen({formule("xi1 = EXP(-x2) * COS(x1): eta1 = EXP(-x2) * SIN(x1)"),
                formule("xi2 = EXP(x2) * COS(-x1): eta2 = EXP(x2) * SIN(-x1)"),
                formule("noem = (xi1 + xi2) ^ 2 + (eta1 + eta2) ^ 2"),
                formule("y1 = ((eta1 - eta2) * (xi1 + xi2) + (-xi1 + xi2) * (eta1 + eta2)) / noem"),
                formule("y2 = (-xi1 ^ 2 + xi2 ^ 2 - eta1 ^ 2 + eta2 ^ 2) / noem"), leeg, leeg},
               facregels("  -> fac ? (default=.0075) :")),
         28, 18, 0.0075f, [](int m, int n) { return C(lijsten.x1tangens[size_t(n)], lijsten.x2tangens[size_t(m)]); },
         [](C x) { return std::tan(x); }},
        {8, "SINUOID Ry=SIN(2pi Rx)", vraagsinuoid, 3,
         samen({formule("x1 = r * COS(arg): x2 = r * SIN(arg)"), formule("argy = COS(2 * arg) * r ^ 2"),
                formule("mody = EXP(-SIN(2 * arg) * r ^ 2)"),
                formule("y1 = (mody / 2 + 1 / (2 * mody)) * COS(argy) - 1"),
                formule("y2 = (mody / 2 - 1 / (2 * mody)) * SIN(argy)"), leeg},
               tellingen("  -> nmax? (default=12) : ", "  -> mmax? (default=72) : ")),
         72, 12, 1, rond(1.3f), [](C x) { return std::cos(x * x) - 1.0; }},
        {9, "QUADSIN Y=sin^2 (X)", vraagquadsin, 3,
         samen({formule("x1 = r * COS(arg): x2 = r * SIN(arg)"), formule("y1 = (SIN(2 * pi * r) ^ 2) * COS(arg)"),
                formule("y2 = (SIN(2 * pi * r) ^ 2) * SIN(arg)"), leeg},
               tellingen("  -> nmax? (default=18) : ", "  -> mmax? (default=18) : ")),
         18, 18, 1, rond(0.5f),
         [pi](C x) {
             // This function changes only the distance to the origin and keeps the angle: x / r is
             // the direction and the squared sine the new length. A radius of 0.25 becomes 1.
             const double r = std::abs(x);
             // The origin has no direction, and x / r would be 0 / 0 there, so it is mapped to 0
             // explicitly.
             return r == 0 ? C(0) : std::pow(std::sin(2 * double(pi) * r), 2) * x / r;
         }},
        {10, "CUBISCHE PARABOOL Y=X^3", vraagcubischeparabool, 4,
         samen({formule("x1 = str * COS(hoek) ; x2 = str * SIN(hoek)"), formule("y1 = (str ^ 3) * COS(3 * hoek)"),
                formule("y2 = (str ^ 3) * SIN(3 * hoek)"), leeg},
               polairevragen("  -> mmax? (default=36) : ", "  -> deltr0? (default=1) : ", derden,
                             "  -> Keuze ? (default=3) : ", "  -> fac ? (default=1.2) :")),
         36, 7, 1.2f, str(lijsten.strcubischeparabool), [](C x) { return x * x * x; }},
    };
}

std::string enters(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "enter ";
    return s;
}

// Dimensions the network as the main loop does, and computes the figure.
void teken(float figuurnr) {
    toestand.figuurnr = figuurnr;
    // The dialog must have set mmax and nmax before this, because the grids get their size from
    // them; the computation then fills those grids.
    netwerk.dimensioneer();
    berekenfiguur();
}

}  // namespace

TEST(Figuurdialogen, TextsOfEveryDialog) {
    for (const Figuur& f : figuren()) {
        SCOPED_TRACE(f.titel);
        Proef p(enters(f.vragen));
        // The menu is skipped here, so the title the dialog prints has to be set by hand.
        toestand.figuurtitel = f.titel;
        f.dialoog();
        EXPECT_EQ(tekst(1, 15, int(f.titel.size())), f.titel);
        // The title starts in column 15 and is underlined at its full length. For COSINUS that is
        // 14 spaces, 7 stars and 59 spaces, 80 in all.
        EXPECT_EQ(tekst(2, 1, 80), std::string(14, ' ') + std::string(f.titel.size(), '*') +
                                       std::string(66 - f.titel.size(), ' '));
        int r = 3;
        EXPECT_EQ(rij(r), std::string(80, ' '));
        for (const Regel& g : f.regels) {
            ++r;
            const int n = int(g.tekst.size());
            EXPECT_EQ(tekst(r, 1, n), g.tekst) << "row " << r;
            EXPECT_EQ(tekst(r, n + 1, 80 - n), std::string(size_t(80 - n), ' ')) << "row " << r;
            for (int c = 1; c <= n; ++c) ASSERT_EQ(kleur(r, c), g.kleur) << "row " << r << " column " << c;
            // Past a prompt the number entry has the row; past any other line nothing was printed.
            if (g.kleur != 11 && n < 80) {
                // A colour of -1 marks a cell that was never printed, which a check for blanks
                // alone cannot tell from a printed space. The test on n keeps the column within
                // 80.
                EXPECT_EQ(kleur(r, n + 1), -1) << "row " << r;
            }
        }
        while (++r < 28) EXPECT_EQ(rij(r), std::string(80, ' ')) << "row " << r;
        EXPECT_EQ(tekst(28, 1, 66), "     >>> Wijzigen=andere waarde typen; bevestigen met ENTER <<<   ");
    }
}

// The defaults give the counts and fac of each figure, and a network whose
// every point lies on the figure's surface: X where its lines cross, Y = F(X).
TEST(Figuurdialogen, DefaultsGiveTheFigureOnItsGrid) {
    for (const Figuur& f : figuren()) {
        SCOPED_TRACE(f.titel);
        Proef p(enters(f.vragen));
        f.dialoog();
        EXPECT_EQ(netwerk.mmax, f.mmax);
        EXPECT_EQ(netwerk.nmax, f.nmax);
        EXPECT_EQ(toestand.fac, f.fac);
        teken(f.nr);
        // These are the highest indices, so mmax 18 means 19 lines. They are asserted because the
        // loops below index the grids up to these counts.
        ASSERT_EQ(netwerk.x1.hoogstem(), int(f.mmax));
        ASSERT_EQ(netwerk.x1.hoogsten(), int(f.nmax));
        double grootste = 0;
        for (int m = 0; m <= int(f.mmax); ++m) {
            for (int n = 0; n <= int(f.nmax); ++n) {
                const C x = f.x(m, n);
                // The margin is absolute near the origin and grows with the distance from it: 2e-6
                // at 0 and 8e-6 at distance 3.
                ASSERT_NEAR(netwerk.x1(m, n), x.real(), 2e-6 * (1 + std::abs(x))) << m << "," << n;
                ASSERT_NEAR(netwerk.x2(m, n), x.imag(), 2e-6 * (1 + std::abs(x))) << m << "," << n;
                // Y is compared with the function at the network's own X, not at the reference
                // point. Near a pole a rounding difference in X would otherwise be magnified: with
                // a slope of 1.6e6, a shift of 5e-8 moves Y by 0.08.
                const C y = f.y(C(netwerk.x1(m, n), netwerk.x2(m, n)));
                const double fout = std::abs(C(netwerk.y1(m, n), netwerk.y2(m, n)) - y) / (1 + std::abs(y));
                grootste = std::max(grootste, fout);
            }
        }
        EXPECT_LE(grootste, 1e-5);  // |Y - F(X)| relative to 1 + |F(X)|
    }
}

namespace {

// A snapshot of the four grids. The defaulted comparison is exact, float by float, so two
// computations match only if they give equal values throughout.
struct Rasters {
    std::vector<float> x1, x2, y1, y2;
    bool operator==(const Rasters&) const = default;
};

Rasters kopie() {
    Rasters r;
    for (int m = 0; m <= netwerk.x1.hoogstem(); ++m)
        for (int n = 0; n <= netwerk.x1.hoogsten(); ++n) {
            r.x1.push_back(netwerk.x1(m, n));
            r.x2.push_back(netwerk.x2(m, n));
            r.y1.push_back(netwerk.y1(m, n));
            r.y2.push_back(netwerk.y2(m, n));
        }
    return r;
}

}  // namespace

// The largest |Y| of each pole figure lies on x2 = 0 next to its pole, and
// that whole line is real: Y = 1/sin(x1) and tan(x1).
TEST(Figuurnetwerk, PolesOnTheRealAxis) {
    const struct {
        float nr;
        void (*dialoog)();
        // The index of the line next to the pole: the first x1 for the cosecant, the last for the
        // tangent. The value 333.33 belongs to an x1 about 0.003 away from a zero of the sine.
        int n;
        float y1, marge;
        float (*reeel)(float);
    } polen[] = {
        {3, vraagcosecans, 0, 333.33f, 0.01f, [](float a) { return 1 / std::sin(a); }},
        // tan(1.57) is 1255.77; x1 holds 1.57 as a float, 5e-8 higher, where
        // the slope of tan is 1.6e6: the float figure reads 1255.85.
        {7, vraagtangens, 18, 1255.77f, 0.1f, [](float a) { return std::tan(a); }},
    };
    for (const auto& f : polen) {
        SCOPED_TRACE(f.nr);
        Proef p("enter");
        f.dialoog();
        teken(f.nr);
        EXPECT_NEAR(netwerk.y1(14, f.n), f.y1, f.marge);
        EXPECT_EQ(netwerk.x2(14, f.n), 0);
        for (int n = 0; n <= int(netwerk.nmax); ++n) {
            // No margin is needed: at x2 = 0 both exponentials in the printed formulas are 1, and
            // the terms of y2 cancel exactly.
            EXPECT_EQ(netwerk.y2(14, n), 0) << n;
            EXPECT_NEAR(netwerk.y1(14, n), f.reeel(netwerk.x1(14, n)), 1e-5 * std::abs(netwerk.y1(14, n))) << n;
        }
        // The reading step starts again at the first built-in value.
        const Rasters eerste = kopie();
        // Computes again without a new dialog, so the counts are unchanged and a difference can
        // only come from what the first computation left behind.
        teken(f.nr);
        EXPECT_TRUE(kopie() == eerste);
    }
}

TEST(Figuurnetwerk, SinusoidRealAxisAndClosedTurn) {
    Proef p("enter enter enter");
    vraagsinuoid();
    teken(8);
    for (int n = 0; n <= 12; ++n) {
        const float r = 1.3f * float(n) / 12;
        EXPECT_FLOAT_EQ(netwerk.x1(0, n), r);
        EXPECT_NEAR(netwerk.y1(0, n), std::cos(r * r) - 1, 1e-6) << n;
        // At angle 0 the sine is exactly 0, so mody is 1 and 1/2 - 1/2 leaves an exact zero.
        EXPECT_EQ(netwerk.y2(0, n), 0) << n;
        // arg = 2pi closes the turn onto arg = 0.
        EXPECT_NEAR(netwerk.x1(72, n), netwerk.x1(0, n), 1e-6);
        // A margin is needed here because 2pi as a float is not the exact turn; its sine is about
        // 1.7e-7 in size instead of 0.
        EXPECT_NEAR(netwerk.x2(72, n), 0, 1e-6);
        EXPECT_NEAR(netwerk.y1(72, n), netwerk.y1(0, n), 1e-6);
    }
    for (int m = 0; m <= 72; ++m) {  // r = 0 is one point, at the origin of X and of Y
        EXPECT_EQ(netwerk.x1(m, 0), 0);
        EXPECT_EQ(netwerk.y1(m, 0), 0);
        EXPECT_EQ(netwerk.y2(m, 0), 0);
    }
}

TEST(Figuurnetwerk, QuadsinUnitCircleAndVanishingRim) {
    Proef p("enter enter enter");
    vraagquadsin();
    teken(9);
    for (int m = 0; m <= 18; ++m) {
        EXPECT_NEAR(std::hypot(netwerk.y1(m, 9), netwerk.y2(m, 9)), 1, 1e-6) << m;   // r = 0.25
        EXPECT_NEAR(std::hypot(netwerk.y1(m, 18), netwerk.y2(m, 18)), 0, 1e-6) << m;  // r = 0.5
    }
}
