// The reader and evaluator of typed functions, on their own: what a text
// means, what it is refused for, and the values it gives against the
// built-in figures' own formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <string>

#include "figures/eigenfunctie.h"
#include "figures/figuren.h"
#include "console/taal.h"
#include "figures/formule.h"
#include "state/netwerk.h"
#include "support/proef.h"

namespace {

Complex waarde(const std::string& tekst, Complex x) {
    const Leesuitslag u = leesformule(tekst);
    EXPECT_TRUE(u.goed()) << tekst << ": " << foutmelding(u.fout);
    return u.goed() ? reken(u.formule, x) : Complex(NAN, NAN);
}

bool dichtbij(Complex a, Complex b, double tolerantie = 1e-12) {
    return std::abs(a - b) <= tolerantie * std::max(1.0, std::abs(b));
}

}  // namespace

TEST(Formule, WhatATextMeans) {
    using std::numbers::e;
    using std::numbers::pi;
    const Complex i(0, 1);
    const struct {
        const char* tekst;
        Complex x, verwacht;
    } gevallen[] = {
        {"2e3", 0, 2000},                 // the exponent wins where both fit
        {"2e", 0, 2 * e},                 // 2 times e
        {"2e-3", 0, 0.002},
        {"2e-X", 1, 2 * e - 1.0},         // no digits after the sign: 2e - X
        {"2E+2", 0, 200},
        {".5 + 2.", 0, 2.5},
        {"2pi i", 0, 2 * pi * i},
        {"2X", 3, 6},
        {"3(X+1)", 2, 9},
        {"X(X-1)", 4, 12},
        {"x + z + Z", 2, 6},              // four names for the variable
        {"Sin(X) + SIN(X)", 1, 2 * std::sin(1.0)},
        {"-X^2", 3, -9},                  // ^ before unary minus
        {"2^-1", 0, 0.5},
        {"2^3^2", 0, 512},                // ^ to the right
        {"2^-X^2", 1, 0.5},               // 2^(-(X^2))
        {"-2X", 3, -6},
        {"1/2X", 4, 2},                   // a product by juxtaposition is an ordinary product: (1/2)X
        {"X/2/2", 8, 2},                  // left to right
        {"8-2-1", 0, 5},
        {"2+3*4^2", 0, 50},
        {"--X", 2, 2},
        {"+X", 2, 2},
        {"e^(i pi)", 0, -1.0},
        {"X^2", Complex(1, 1), Complex(0, 2)},  // whole powers are products
        {"X^0", 0, 1},
        {"X^-1", Complex(0, 2), Complex(0, -0.5)},
        {"X^.5", -4, Complex(0, 2)},      // the principal branch
        {"sqrt(-4)", 0, Complex(0, 2)},
        {"ln(-1)", 0, Complex(0, pi)},
        {"log(e)", 0, 1},
        {"abs(X) + arg(X)i", Complex(0, 2), Complex(2, pi / 2)},
        {"re(X) + 10im(X)", Complex(3, 4), 43},
        {"conj(X)", Complex(3, 4), Complex(3, -4)},
        {"cot(X) sec(X) csc(X)", 0.5, 1 / (std::tan(0.5) * std::cos(0.5) * std::sin(0.5))},
        {"sinh(X)+cosh(X)-exp(X)", 0.7, 0},
        {"tanh(X)", 0.3, std::tanh(0.3)},
        {"asin(sin(X)) + acos(cos(X)) + atan(tan(X))", 0.4, 1.2},
        {"  ( ( X ) )  ", 5, 5},
        // A run of the constants and the variable is their product.
        {"exp(iz)", pi, -1.0},
        {"zi", 2, 2.0 * i},
        {"piz", 2, 2 * pi},
        {"2piz", 1, 2 * pi},
        {"ez", 2, 2 * e},
        {"xe^2", 3, 3 * e * e},           // like 2X^2: the power binds first
        {"iiz", 2, -2.0},
        {"PiZ", 1, pi},
        // Powers of a function as textbooks write them.
        {"sin^2(X) + cos^2(X)", Complex(0.7, 0.3), 1},
        {"Sin^3 (X)", 0.5, std::pow(std::sin(0.5), 3)},
        {"tan^2(X)^2", 0.5, std::pow(std::tan(0.5), 4)},  // (tan^2 X)^2
        {"cos^2.0(X)", 1, std::pow(std::cos(1.0), 2)},
        {"z**2", 3, 9},
        {"2**-1**2", 0, 0.5},              // ** is ^: to the right, 2^-(1^2)
        // The functions that came later, and the other names.
        {"asinh(sinh(X)) + acosh(cosh(X)) + atanh(tanh(X))", 0.4, 1.2},
        {"log10(1000) + log2(8)", 0, 6},
        {"log10(-1)", 0, Complex(0, pi / std::numbers::ln10)},  // principal
        {"cbrt(-8)", 0, Complex(1, std::sqrt(3.0))},             // the principal root, not -2
        {"cbrt(X)^3", Complex(2, 5), Complex(2, 5)},
        {"gamma(5) + gamma(1/2)^2", 0, 24 + pi},
        {"arcsin(X) + arccos(X) + arctan(X) - asin(X) - acos(X) - atan(X)", 0.3, 0},
        // Both forms; X= has the variable Y.
        {"Y=X^2", 3, 9},
        {" y = x^2", 3, 9},
        {"X=Y^2", 3, 9},
        {"x=y + w + W", 1, 3},
        {"X=iy", 2, 2.0 * i},
        {"X=e^Y", 1, e},
        // A product without an operator right after ^ is the exponent, as
        // far as it runs over names; a parenthesis ends it or is all of it.
        {"e^iz", pi, -1.0},
        {"e^-iz", pi / 2, -i},
        {"e^2piz", 0.5, std::exp(pi)},    // e^(2 pi z)
        {"e^2piiz", 0.5, -1.0},
        {"2^3x", 1, 8},
        {"e^2z", 0.5, e},
        {"2^3x^2", 1, 8},                 // 2^(3 x^2)
        {"e^i*z", 2, std::exp(i) * 2.0},
        {"e^(i)z", 2, std::exp(i) * 2.0},
        {"e^i(z)", 2, std::exp(i) * 2.0},
        {"X^2(X+1)", 2, 12},
        {"e^isin(z)", 0.5, std::exp(i * std::sin(0.5))},
        {"2^--3x", 1, 8},
        {"X^2+X", 3, 12},
        // |a|, nested where it reads one way.
        {"|z|", Complex(3, -4), 5},
        {"|z-|z||", -2, 4},
        {"2|z|^2", Complex(1, 1), 4},
        {"|z||z|+1", Complex(0, 2), 5},
        {"|(|z|-3)|", 1, 2},
        {"sqrt(|z|)", -4, 2},
        // The other names of the inverse hyperbolic functions.
        {"arcsinh(z)+arccosh(z)+arctanh(z)", 0.3, std::asinh(0.3) + std::acosh(Complex(0.3)) + std::atanh(0.3)},
        {"arsinh(z)-asinh(z)+arcosh(z)-acosh(z)+artanh(z)-atanh(z)", Complex(0.2, 0.7), 0},
        // A run that ends in a function before its '(' is a product with it.
        {"xsin(x)", 2, 2 * std::sin(2.0)},
        {"2xcos(x)", 1, 2 * std::cos(1.0)},
        {"ZEXP(z)", 1, e},
        {"xsin^2(x)", 2, 2 * std::sin(2.0) * std::sin(2.0)},
        {"pilog10(100)", 0, 2 * pi},
        {"iarctan (x)", 1, i * pi / 4.0},
        {"X=ysin(y)", 1, std::sin(1.0)},
    };
    for (const auto& g : gevallen) {
        EXPECT_TRUE(dichtbij(waarde(g.tekst, g.x), g.verwacht))
            << g.tekst << " at " << g.x << " gives " << waarde(g.tekst, g.x) << ", not " << g.verwacht;
    }
}

TEST(Formule, ABadTextIsRefusedWithWhatIsWrongAndWhere) {
    const struct {
        std::string tekst, melding;
    } gevallen[] = {
        {"sinn(X)", "onbekende naam 'sinn' op positie 1"},
        {"2 + Xy", "onbekende naam 'Xy' op positie 5"},
        {"(X+1", "')' ontbreekt"},
        {"sin(X", "')' ontbreekt"},
        {"X+*2", "getal verwacht op positie 3"},
        {"X^2+", "getal verwacht op positie 5"},
        {"", "getal verwacht op positie 1"},
        {"()", "getal verwacht op positie 2"},
        {".", "getal verwacht op positie 1"},
        {"X 2", "+ - * / of ^ verwacht op positie 3"},
        {"2.5.3", "+ - * / of ^ verwacht op positie 4"},
        {"sin X", "'(' verwacht na 'sin' op positie 5"},
        {"cos", "'(' verwacht na 'cos' op positie 4"},
        {"X)", "')' zonder '(' op positie 2"},
        {"X # 2", "onbekend teken '#' op positie 3"},
        {"X,2", "onbekend teken ',' op positie 2"},
        {"1e400 + X", "getal te groot op positie 1"},
        {std::string(21, '(') + "X" + std::string(21, ')'), "meer dan 20 haakjes open op positie 21"},
        {std::string(81, 'X'), "langer dan 80 tekens"},
        {"X" + std::string(60, 'q'), "onbekende naam 'Xqqqqqqqqqqqqqqqqqqqqq..' op positie 1"},
        // A name with digits is one name; a run that does not split is unknown.
        {"log3(z)", "onbekende naam 'log3' op positie 1"},
        {"2 + x2", "onbekende naam 'x2' op positie 5"},
        {"sin2(X)", "onbekende naam 'sin2' op positie 1"},
        {"ipx", "onbekende naam 'ipx' op positie 1"},
        {"sinz", "onbekende naam 'sinz' op positie 1"},
        {"X=X^2", "onbekende naam 'X' op positie 3"},   // the variable of X= is Y
        {"Y=Y^2", "onbekende naam 'Y' op positie 3"},
        {"2 + yw", "onbekende naam 'yw' op positie 5"},
        // Powers of functions.
        {"sin^-1(X)", "'sin^-1' op positie 1 kan niet: schrijf asin, acos, atan, ln ..."},
        {"2 EXP^-1(X)", "'exp^-1' op positie 3 kan niet: schrijf asin, acos, atan, ln ..."},
        {"sin^0(X)", "hele macht 1, 2 ... verwacht na 'sin^' op positie 5"},
        {"sin^1.5(X)", "hele macht 1, 2 ... verwacht na 'sin^' op positie 5"},
        {"sin^X(X)", "hele macht 1, 2 ... verwacht na 'sin^' op positie 5"},
        {"sin^2 X", "'(' verwacht na 'sin^2' op positie 7"},
        {"arcsin X", "'(' verwacht na 'arcsin' op positie 8"},
        {"X***2", "getal verwacht op positie 4"},
        {"X = Y = 2", "onbekend teken '=' op positie 7"},
        {"Z=X", "onbekend teken '=' op positie 2"},
        {"X==2", "onbekend teken '=' op positie 3"},
        {"|z", "'|' ontbreekt"},
        {"|z)", "'|' ontbreekt"},
        {"||", "getal verwacht op positie 3"},
        {"(|z)|", "'|' ontbreekt"},
        {"||z|", "'|' ontbreekt"},
        {"|2|z||", "getal verwacht op positie 7"},  // read |2| |z| |..., which never closes
        {"xsin", "onbekende naam 'xsin' op positie 1"},  // a function only before its '('
        {"xsin x", "onbekende naam 'xsin' op positie 1"},
        {"qsin(x)", "onbekende naam 'qsin' op positie 1"},
        {"X=xsin(y)", "onbekende naam 'xsin' op positie 3"},
        {"e^2 3", "+ - * / of ^ verwacht op positie 5"},
    };
    for (const auto& g : gevallen) {
        const Leesuitslag u = leesformule(g.tekst);
        EXPECT_FALSE(u.goed()) << g.tekst;
        EXPECT_EQ(foutmelding(u.fout), g.melding) << g.tekst;
    }
    // At the limits, still read.
    EXPECT_TRUE(leesformule(std::string(20, '(') + "X" + std::string(20, ')')).goed());
    EXPECT_TRUE(leesformule(std::string(80, ' ')).fout.soort == Leesfout::getalverwacht);
    std::string lang = "X";
    while (lang.size() < 79) lang += "^X";
    EXPECT_EQ(lang.size(), 79u);
    const Leesuitslag diep = leesformule(lang);  // forty powers pending at once
    ASSERT_TRUE(diep.goed());
    EXPECT_LE(diep.formule.stapel, stapelruimte);
    EXPECT_EQ(reken(diep.formule, 1), Complex(1));
    // The densest: two values pending for every three characters, each power
    // waiting for the product in its exponent.
    std::string keten = "e^";
    while (keten.size() + 4 <= 80) keten += "Xe^";
    keten += "X";
    const Leesuitslag ketting = leesformule(keten);
    ASSERT_TRUE(ketting.goed()) << keten << ": " << foutmelding(ketting.fout);
    EXPECT_GT(ketting.formule.stapel, 48);
    EXPECT_LE(ketting.formule.stapel, stapelruimte);
}

// Every message, with the longest name it can show at the farthest
// position, keeps to one row of 80 columns in every language.
TEST(Formule, EveryMessageIsOneRowInEveryLanguage) {
    const std::string lang(40, 'q');
    const std::string teksten[] = {
        std::string(81, 'X'),
        std::string(70, ' ') + lang.substr(0, 10),
        std::string(70, ' ') + "#",
        std::string(78, ' ') + "X+",
        std::string(70, ' ') + "X 2",
        "((X",
        std::string(70, ' ') + "sin X",
        std::string(70, ' ') + "X)",
        "X" + std::string(19, '(') + "(((X",
        std::string(70, ' ') + "1e400",
        std::string(50, ' ') + "arctan^-1(X)",
        std::string(50, ' ') + "arctan^0(X)",
        std::string(50, ' ') + "arctan^2 X",
        lang + "(X)",
    };
    for (const char* taal : {"nl", "en"}) {
        ASSERT_TRUE(zettaal(taal));
        for (const std::string& t : teksten) {
            const Leesuitslag u = leesformule(t);
            ASSERT_FALSE(u.goed()) << t;
            const std::string m = foutmelding(u.fout);
            EXPECT_LE(m.size(), 80u) << taal << ": " << m;
            EXPECT_EQ(m.find('\n'), std::string::npos) << m;
        }
    }
    zettaal("nl");
}

// Complex gamma against values from an independent arbitrary-precision
// evaluation, at 1e-13 relative: the real axis on both sides of the poles,
// the imaginary axis, far into either half-plane and close to the real axis.
TEST(Formule, GammaAgainstReferenceValues) {
    const struct {
        Complex z, gamma;
    } gevallen[] = {
        {{0.5, 0.0}, {1.7724538509055160273, 0.0}},
        {{1.0, 0.0}, {1.0, 0.0}},
        {{1.5, 0.0}, {0.88622692545275801365, 0.0}},
        {{2.5, 0.0}, {1.3293403881791370205, 0.0}},
        {{5.0, 0.0}, {24.0, 0.0}},
        {{10.3, 0.0}, {716430.68906237640663, 0.0}},
        {{20.5, 0.0}, {540624298233507504.47, 0.0}},
        {{-0.5, 0.0}, {-3.5449077018110320546, 0.0}},
        {{-1.5, 0.0}, {2.3632718012073547031, 0.0}},
        {{-2.7, 0.0}, {-0.93108278483896396546, 0.0}},
        {{-7.25, 0.0}, {0.00053039770635214786185, 0.0}},
        {{-0.9, 0.0}, {-10.570564109631926448, 0.0}},
        {{0.0, 1.0}, {-0.15494982830181068512, -0.49801566811835604271}},
        {{1.0, 1.0}, {0.49801566811835604271, -0.15494982830181068512}},
        {{0.5, 3.0}, {0.02144567055243064606, 0.0068653648372616779142}},
        {{2.0, -5.0}, {0.0050929325932930837622, 0.0098568418893341515245}},
        {{-1.5, 0.5}, {0.93791666278788505097, 0.34920566814780486859}},
        {{-3.3, -2.2}, {-0.0011072084568542575417, 0.00066467222361039416808}},
        {{0.1, 0.1}, {4.520080204891074599, -4.9173130691424630198}},
        {{7.0, 10.0}, {-1.3296788538019986552, 1.2057353461751718421}},
        {{-10.6, 0.001}, {-2.1830515690363241722e-7, -3.0268491976734723927e-10}},
        {{0.25, -20.0}, {-6.7268773282367755788e-15, -2.606613295268710913e-14}},
        {{30.0, 2.0}, {7.3012059964229016328e+30, 3.8683483026520306762e+30}},
        {{3.0, 0.001}, {1.9999987535352341236, 0.0018455680952028391116}},
        // Large on the real axis, up to where a double ends.
        {{100.0, 0.0}, {9.3326215443944152682e+155, 0.0}},
        {{120.5, 0.0}, {6.1002949740240058744e+197, 0.0}},
        {{150.25, 0.0}, {1.3321507761951634843e+261, 0.0}},
        {{170.9, 0.0}, {4.3413243345352244267e+306, 0.0}},
        {{171.5, 0.0}, {9.4833675668247993363e+307, 0.0}},
        // Tiny far from the real axis, on both sides of Re z = 1/2.
        {{-3.5, 230.0}, {-1.0709504336175315373e-166, 3.2422240868686334949e-167}},
        {{0.25, 300.0}, {-1.3100079062607442875e-205, -2.2079648040360922398e-206}},
        {{-10.0, 250.0}, {2.0213339042538570018e-197, 4.6982608526819628414e-196}},
        {{0.4, -227.0}, {1.0900119023826117076e-155, 1.7085203576523403644e-155}},
        {{-50.5, 240.0}, {-1.2692451839535848599e-285, -3.4107591331224876363e-286}},
        {{88.5, -387.9}, {-3.337650274015549211e-37, 7.380898278840592686e-37}},
        {{-38.4, 99.6}, {8.6806956421709135832e-147, 1.8467832343815341291e-146}},
        {{127.8, 16.85}, {3.7565525852898308979e+212, 1.1983231752827025997e+211}},
    };
    for (const auto& g : gevallen) {
        const Complex w = gammafunctie(g.z);
        EXPECT_LE(std::abs(w - g.gamma), 1e-13 * std::abs(g.gamma)) << "gamma" << g.z << " = " << w << ", not " << g.gamma;
    }
    // The poles are no values, and the typed function leaves them out.
    for (const double n : {0.0, -1.0, -2.0, -30.0}) EXPECT_FALSE(std::isfinite(std::abs(gammafunctie(n)))) << n;
    EXPECT_EQ(waarde("1/gamma(X)", -3), Complex(0));
}

// cbrt is z^(1/3) as the language reads it, to the last bit.
TEST(Formule, CbrtIsThePrincipalCubeRoot) {
    const Leesuitslag a = leesformule("cbrt(X)"), b = leesformule("X^(1/3)");
    ASSERT_TRUE(a.goed() && b.goed());
    for (const Complex x : {Complex(-8, 0), Complex(0, 0), Complex(2, -3), Complex(-1, -1e-300), Complex(1e300, 1)})
        EXPECT_EQ(reken(a.formule, x), reken(b.formule, x)) << x;
}

TEST(Formule, ConstantsAreFoldedIntoOneStep) {
    const Leesuitslag u = leesformule("2pi i + 3^2 * X");
    ASSERT_TRUE(u.goed());
    // 2*pi*i, then 9, X, *, +.
    ASSERT_EQ(u.formule.stappen.size(), 5u);
    EXPECT_EQ(u.formule.stappen[0].soort, Stap::getal);
    EXPECT_EQ(u.formule.stappen[1].soort, Stap::getal);
    EXPECT_EQ(u.formule.stappen[2].soort, Stap::x);
    EXPECT_TRUE(dichtbij(reken(u.formule, 1), Complex(9, 2 * std::numbers::pi)));
}

// The built-in figures' networks with their defaults, and the same function
// typed: at every point of the network, the typed function's value is the
// figure's own, to the rounding of its single-precision formulas.
TEST(Formule, SameValuesAsTheBuiltInFigures) {
    const struct {
        void (*dialoog)();
        void (*lees)();
        void (*bereken)();
        const char* enters;
        const char* tekst;
    } gevallen[] = {
        {vraagcirkel, nullptr, berekencirkel, "enter enter enter enter", "1/X"},
        {vraagdubbelhyperbool, nullptr, berekendubbelhyperbool, "enter enter enter enter", ".125/X^2"},
        {vraagparabool, nullptr, berekenparabool, "enter enter enter enter", "X^2"},
        {vraagcubischeparabool, nullptr, berekencubischeparabool, "enter enter enter enter", "X^3"},
        {vraagexponentieel, nullptr, berekenexponentieel, "enter enter enter", "e^X"},
        {vraagexponentieel, nullptr, berekenexponentieel, "enter enter enter", "exp(X)"},
        {vraagcosinus, nullptr, berekencosinus, "enter enter enter", "cos(X)"},
        {vraagcosecans, leescosecans, berekencosecans, "enter", "1/sin(X)"},
        {vraagtangens, leestangens, berekentangens, "enter", "sin(X)/cos(X)"},
        {vraagsinuoid, nullptr, berekensinuoid, "enter enter enter", "cos(X^2)-1"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        Proef p(g.enters);
        g.dialoog();
        netwerk.dimensioneer();
        if (g.lees) g.lees();
        g.bereken();
        const Leesuitslag u = leesformule(g.tekst);
        ASSERT_TRUE(u.goed());
        int punten = 0;
        for (int m = 0; m <= netwerk.x1.hoogstem(); ++m)
            for (int n = 0; n <= netwerk.x1.hoogsten(); ++n) {
                const Complex y = reken(u.formule, Complex(netwerk.x1(m, n), netwerk.x2(m, n)));
                const Complex figuur(netwerk.y1(m, n), netwerk.y2(m, n));
                EXPECT_TRUE(dichtbij(y, figuur, 2e-5)) << "(" << m << ", " << n << "): " << y << ", the figure " << figuur;
                ++punten;
            }
        EXPECT_GT(punten, 50);
    }
}

// The value with a bound of its rounding: the very value reken gives, and a
// bound that is large exactly where terms cancel.
TEST(Formule, RoundingBoundFollowsTheTermsThatCancel) {
    const struct {
        const char* tekst;
        Complex x;
        double laagste, hoogste;  // the bound relative to |F(x)|
    } gevallen[] = {
        {"X^2+1", Complex(0.5, 0.25), 0, 1e-14},
        {"sin(X)*exp(X)/X", Complex(0.3, -0.2), 0, 1e-14},
        {"(1-cos(X))/X^2", 2e-6, 1e-6, 1e-2},      // 1 - cos: terms of 1 leave 2e-12
        {"(exp(X)-1-X)/X^2", Complex(0, 2e-6), 1e-6, 1e-2},
    };
    for (const auto& g : gevallen) {
        const Leesuitslag u = leesformule(g.tekst);
        ASSERT_TRUE(u.goed()) << g.tekst;
        double fout = -1;
        const Complex w = rekenmetfout(u.formule, g.x, fout);
        EXPECT_EQ(w, reken(u.formule, g.x)) << g.tekst;
        EXPECT_GE(fout / std::abs(w), g.laagste) << g.tekst;
        EXPECT_LE(fout / std::abs(w), g.hoogste) << g.tekst;
    }
}
