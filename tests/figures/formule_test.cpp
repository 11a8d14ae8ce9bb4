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
}

TEST(Formule, ConstantsAreFoldedIntoOneStep) {
    const Leesuitslag u = leesformule("2pi i + 3^2 X");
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
