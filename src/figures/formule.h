#pragma once
// Room figures/: the figures and their network computations; it uses render/, curves/, state/ and console/.
// A typed function Y = F(X): the text read once into a compact program, a
// flat list of steps for a stack, then evaluated for each point in
// double-precision complex arithmetic. Pure code: nothing here knows the
// screen or the keys.
//
// The language: the variable X (also x, z, Z); the constants i, pi and e;
// decimal numbers with an exponent (2.5, .5, 1e-3; where both readings fit,
// the exponent wins: 2e3 is 2000, 2e is 2 times e); + - * / ^ with the usual
// precedence, ^ to the right, unary minus and plus; parentheses; a name or a
// parenthesis right after a value multiplies (2X, 3(X+1), X(X-1), 2pi i);
// the functions below, each with its argument in parentheses. Names are
// maximal runs of letters and may be written in any case (Sin, SIN).
#include <complex>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using Complex = std::complex<double>;

constexpr int formulelengte = 80;  // characters of a typed function, at most
constexpr int formulediepte = 20;  // parentheses open at once, at most

enum class Functie : uint8_t {
    sin, cos, tan, cot, sec, csc, sinh, cosh, tanh, exp, ln, log, sqrt, abs, arg, re, im, conj, asin, acos, atan,
};
constexpr int aantalfuncties = 21;

// The names of the functions, in the order of Functie.
extern const char* const functienamen[aantalfuncties];

// The principal branches of the C++ library's complex functions; cot, sec
// and csc are 1/tan, 1/cos and 1/sin.
Complex pasfunctie(Functie f, Complex a);
// -a as 0 - a: a zero part stays +0, so that sqrt(-4) is 2i and ln(-1) is
// pi i, on the side of the branch cut where people read them.
inline Complex tegengesteld(Complex a) { return {0.0 - a.real(), 0.0 - a.imag()}; }
// a^b. A whole real exponent (up to 2^20 either way) by repeated squaring,
// so that X^2 is X*X and 0^2 is 0; any other by std::pow.
Complex macht(Complex a, Complex b);

struct Stap {
    enum Soort : uint8_t { x, getal, neg, plus, min, maal, deel, tot, functie } soort;
    uint8_t index;  // the constant of getal, the Functie of functie
};

struct Formule {
    std::vector<Stap> stappen;
    std::vector<Complex> getallen;
    int stapel = 0;  // the deepest the stack gets
};

// What is wrong with a text that is no function, and where (1 is its first
// character). naam holds the offending name or character.
struct Leesfout {
    enum Soort : uint8_t {
        geen,
        telang,          // more than formulelengte characters
        onbekendenaam,   // naam at positie
        onbekendteken,   // naam is the character at positie
        getalverwacht,   // a value is missing at positie
        operatorverwacht,  // a number right after a value, at positie
        haakjeontbreekt,   // the text ends with a parenthesis open
        haakjeverwacht,    // naam, a function, is not followed by '(' at positie
        haakjeteveel,      // a ')' with none open, at positie
        tediep,            // a parenthesis past formulediepte, at positie
        getaltegroot,      // a number beyond a double, at positie
    } soort = geen;
    int positie = 0;
    std::string naam;
};

struct Leesuitslag {
    Formule formule;
    Leesfout fout;  // soort geen: the text is a function
    bool goed() const { return fout.soort == Leesfout::geen; }
};

// langste: the characters the text may have (a typed text longer than it
// reads as one, the signs of mathematics written out).
Leesuitslag leesformule(std::string_view tekst, size_t langste = formulelengte);

// F at x. The stack lives on the machine stack: a read formula never needs
// more than it holds.
constexpr int stapelruimte = 48;
Complex reken(const Formule& f, Complex x);
