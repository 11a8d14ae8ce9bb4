#pragma once
// Room figures/: the figures and their network computations; it uses render/, curves/, state/ and console/.
// A typed function Y = F(X): the text read once into a compact program, a
// flat list of steps for a stack, then evaluated for each point in
// double-precision complex arithmetic. Pure code: nothing here knows the
// screen or the keys.
//
// The language: the variable X (also x, z, Z); the constants i, pi and e;
// decimal numbers with an exponent (2.5, .5, 1e-3; where both readings fit,
// the exponent wins: 2e3 is 2000, 2e is 2 times e); + - * / ^ (or **) with
// the usual precedence, ^ to the right, unary minus and plus; parentheses; a
// name or a parenthesis right after a value multiplies (2X, 3(X+1), X(X-1),
// 2pi i); the functions below, each with its argument in parentheses, and
// f^n(X) for (f(X))^n with n whole and positive; |a| for abs(a). A name is a
// maximal run of letters with the digits right after it (log10, and log3 as
// one unknown name), in any case (Sin, SIN). A run that is no name of its
// own but is made of the constants and the variable is their product: iz,
// 2piz, ez; a run that ends in a function's name before its '(' (or its ^n)
// is the product of its pieces and that function: xsin(x), 2picos(z).
//
// An exponent written as a product without an operator belongs to the power
// as far as the product runs over names: e^iz is e^(iz), e^-2piz is
// e^(-2piz), 2^3x is 2^(3x). An exponent in parentheses is only that
// parenthesis, and a parenthesis after the exponent begins a new factor:
// e^(i)z is e^i z, X^2(X+1) is X^2 (X+1).
//
// A text may begin with Y= (the default form, Y = F(X)) or with X=: then it
// is X = F(Y), a function of Y (also y, w, W), whose graph is the inverse
// relation, every branch of it at once.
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
    asinh, acosh, atanh, log10, log2, cbrt, gamma,
};
constexpr int aantalfuncties = 28;

// The names of the functions, in the order of Functie.
extern const char* const functienamen[aantalfuncties];
// Other names for some of them: arcsin, arccos, arctan, arcsinh, arccosh,
// arctanh, arsinh, arcosh, artanh.
struct Functiealias {
    const char* naam;
    Functie f;
};
constexpr int aantalaliassen = 9;
extern const Functiealias functiealiassen[aantalaliassen];
// The function a name (in lower case) stands for; false when none.
bool functievannaam(std::string_view naam, Functie& f);

// The principal branches of the C++ library's complex functions; cot, sec
// and csc are 1/tan, 1/cos and 1/sin; log10 and log2 are ln over ln 10 and
// ln 2; cbrt(a) is a^(1/3) as the language takes it, the principal root.
Complex pasfunctie(Functie f, Complex a);
// The complex gamma function: Stirling's series for ln Gamma after the
// recurrence has taken |a| past 15, for Re a >= 1/2, and the reflection
// formula below it. Infinite at the poles 0, -1, -2 ...
Complex gammafunctie(Complex a);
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
    // X = F(Y): the program's variable is Y, and each point of the network is
    // (F(Y), Y). Otherwise Y = F(X), the default form.
    bool omgekeerd = false;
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
        inverse,           // naam^-1, a function's inverse by a power, at positie
        machtverwacht,     // naam^ not followed by a whole power 1, 2 ..., at positie
        streepontbreekt,   // a '|' opened is not closed; positie where the closing one is wanted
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

// F at (a1, a2) as the network keeps it, in single precision: a value that
// is not finite as a pair of floats (a pole, an overflow) is NaN in both.
void netwaarde(const Formule& f, float a1, float a2, float& w1, float& w2);
// The network's point over (a1, a2) of the grid, which lies in the plane of
// the form's variable: (a, F(a)) for Y = F(X), (F(a), a) for X = F(Y).
void netpunt(const Formule& f, float a1, float a2, float& x1, float& x2, float& y1, float& y2);

// The text after its form: all of it when it names none, else what follows
// "X=" or "Y=" and the spaces after it. Titles put the form back as X= or Y=.
std::string_view functiedeel(std::string_view tekst);

// F at x. The stack lives on the machine stack: a read formula never needs
// more than it holds.
constexpr int stapelruimte = 64;
Complex reken(const Formule& f, Complex x);
// F at x as reken gives it, and in fout a bound of its rounding error (an
// absolute one, as a first-order estimate): each step's rounding of the
// size of its result, and what its operands bring, through sums, products,
// powers and functions (their slope taken from a second evaluation). Where
// terms cancel (1 - cos(x) at small x) the bound is the size of the terms
// over the size of what is left, which no fixed relative tolerance knows.
Complex rekenmetfout(const Formule& f, Complex x, double& fout);
