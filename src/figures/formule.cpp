// Reading a typed function by precedence climbing: one table gives every
// operator a left and a right priority, and the steps are emitted into the
// flat program as the text is read, constants folded on the way.
#include "figures/formule.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <span>

const char* const functienamen[aantalfuncties] = {
    "sin", "cos", "tan", "cot", "sec", "csc", "sinh", "cosh", "tanh", "exp", "ln",
    "log", "sqrt", "abs", "arg", "re", "im", "conj", "asin", "acos", "atan",
    "asinh", "acosh", "atanh", "log10", "log2", "cbrt", "gamma",
};

const Functiealias functiealiassen[aantalaliassen] = {
    {"arcsin", Functie::asin},
    {"arccos", Functie::acos},
    {"arctan", Functie::atan},
    {"arcsinh", Functie::asinh},
    {"arccosh", Functie::acosh},
    {"arctanh", Functie::atanh},
    {"arsinh", Functie::asinh},
    {"arcosh", Functie::acosh},
    {"artanh", Functie::atanh},
};

bool functievannaam(std::string_view naam, Functie& f) {
    for (int k = 0; k < aantalfuncties; ++k)
        if (naam == functienamen[k]) {
            f = Functie(k);
            return true;
        }
    for (const Functiealias& a : functiealiassen)
        if (naam == a.naam) {
            f = a.f;
            return true;
        }
    return false;
}

namespace {
// The wider type of gamma far out, where ln Gamma is large and its rounding
// is the exponential's: long double, with x86's eleven more bits. The page
// has only a software quad, large and slow, and keeps to double: there gamma
// is within 1e-12 (not 1e-13) past |z| = 30.
#ifdef __EMSCRIPTEN__
using Breed = double;
#else
using Breed = long double;
#endif

// ln Gamma(z) for Re z >= 1/2 (some branch of it: what matters is its
// exponential): Stirling's series after the recurrence has taken |z| past
// 15, where it has converged past double precision in eight terms,
// B2j / (2j (2j - 1) z^(2j - 1)), j = 1 .. 8; the recurrence's factors are
// taken as a sum of their logarithms, which neither overflows nor
// underflows.
template <class Getal>
std::complex<Getal> lngamma(std::complex<Getal> z, std::complex<Getal>* deler = nullptr) {
    using C = std::complex<Getal>;
    constexpr Getal pi = std::numbers::pi_v<Getal>;
    C product = 1, lnproduct = 0;
    while (std::abs(z) < 15) {
        product *= z;
        if (std::abs(product) > 1e250 || std::abs(product) < 1e-250) {
            lnproduct += std::log(product);
            product = 1;
        }
        z += Getal(1);
    }
    static constexpr Getal c[8] = {Getal(1) / 12,   Getal(-1) / 360,      Getal(1) / 1260, Getal(-1) / 1680,
                                   Getal(1) / 1188, Getal(-691) / 360360, Getal(1) / 156,  Getal(-3617) / 122400};
    const C w = Getal(1) / z, w2 = w * w;
    C reeks = c[7];
    for (int k = 6; k >= 0; --k) reeks = reeks * w2 + c[k];
    const C ln = (z - Getal(0.5)) * std::log(z) - z + Getal(0.5) * std::log(2 * pi) + w * reeks;
    if (deler && lnproduct == C(0)) {
        *deler = product;
        return ln;
    }
    if (deler) *deler = 1;
    return ln - lnproduct - std::log(product);
}

// ln sin(w), where sin(w) itself would overflow (|Im w| past some 700): sin w
// is e^(-iw) (1 - e^(2iw)) i/2 above the real axis, e^(iw) (1 - e^(-2iw))
// (-i/2) below it.
template <class Getal>
std::complex<Getal> lnsinus(std::complex<Getal> w) {
    using C = std::complex<Getal>;
    const C i(0, 1);
    if (w.imag() > 0) return -i * w + std::log(Getal(1) - std::exp(Getal(2) * i * w)) + std::log(Getal(0.5) * i);
    return i * w + std::log(Getal(1) - std::exp(Getal(-2) * i * w)) + std::log(Getal(-0.5) * i);
}
}  // namespace

Complex gammafunctie(Complex a) {
    constexpr double pi = std::numbers::pi;
    if (a.imag() == 0 && a.real() <= 0 && a.real() == std::floor(a.real())) return {HUGE_VAL, 0.0};
    if (a.real() < 0.5) {
        // Gamma(a) Gamma(1 - a) = pi / sin(pi a), with the real part taken
        // modulo 2 first (exactly), so that pi a is not rounded far out.
        const Complex b(std::fmod(a.real(), 2.0), a.imag());
        // Far from the real axis sin(pi a) overflows while Gamma(1 - a)
        // underflows: the quotient is taken of their logarithms, the
        // exponential last. Their terms are of the size of |a| ln |a|, so
        // that they are taken wider.
        if (std::fabs(a.imag()) > 100) {
            using L = std::complex<Breed>;
            const L ln = std::log(std::numbers::pi_v<Breed>) - lnsinus(std::numbers::pi_v<Breed> * L(b)) -
                         lngamma(L(1) - L(a));
            return Complex(std::exp(ln));
        }
        return pi / (std::sin(pi * b) * gammafunctie(1.0 - a));
    }
    // Up to Re a = 200 near the real axis: the recurrence down to a point
    // with Re between 15 and 16, as a product of its factors, whose rounding
    // grows only with their count, not with the size of ln Gamma; where that
    // product would overflow, Stirling's series at a itself.
    if (a.real() >= 16 && a.real() <= 200 && std::fabs(a.imag()) <= 30) {
        const double k = std::floor(a.real() - 15);
        const Complex z0(a.real() - k, a.imag());
        Complex product = 1;
        for (int j = 0; j < int(k); ++j) product *= z0 + double(j);
        const Complex g = gammafunctie(z0) * product;
        if (std::isfinite(g.real()) && std::isfinite(g.imag())) return g;
    }
    // Far out ln Gamma is large, and its rounding the exponential's: it is
    // taken wider.
    if (std::abs(a) > 30) return Complex(std::exp(lngamma(std::complex<Breed>(a))));
    Complex deler = 1;
    const Complex ln = lngamma<double>(a, &deler);
    return std::exp(ln) / deler;
}

Complex pasfunctie(Functie f, Complex a) {
    switch (f) {
        case Functie::sin: return std::sin(a);
        case Functie::cos: return std::cos(a);
        case Functie::tan: return std::tan(a);
        case Functie::cot: return 1.0 / std::tan(a);
        case Functie::sec: return 1.0 / std::cos(a);
        case Functie::csc: return 1.0 / std::sin(a);
        case Functie::sinh: return std::sinh(a);
        case Functie::cosh: return std::cosh(a);
        case Functie::tanh: return std::tanh(a);
        case Functie::exp: return std::exp(a);
        case Functie::ln:
        case Functie::log: return std::log(a);
        case Functie::sqrt: return std::sqrt(a);
        case Functie::abs: return std::abs(a);
        case Functie::arg: return std::arg(a);
        case Functie::re: return a.real();
        case Functie::im: return a.imag();
        case Functie::conj: return std::conj(a);
        case Functie::asin: return std::asin(a);
        case Functie::acos: return std::acos(a);
        case Functie::atan: return std::atan(a);
        case Functie::asinh: return std::asinh(a);
        case Functie::acosh: return std::acosh(a);
        case Functie::atanh: return std::atanh(a);
        case Functie::log10: return std::log(a) / std::numbers::ln10;
        case Functie::log2: return std::log(a) / std::numbers::ln2;
        case Functie::cbrt: return macht(a, 1.0 / 3.0);
        case Functie::gamma: return gammafunctie(a);
    }
    return a;
}

Complex macht(Complex a, Complex b) {
    const double n = b.real();
    if (b.imag() == 0 && n == std::floor(n) && std::fabs(n) <= 1048576) {
        unsigned long k = (unsigned long)std::fabs(n);
        Complex r = 1, p = a;
        while (k) {
            if (k & 1) r *= p;
            k >>= 1;
            if (k) p *= p;
        }
        return n < 0 ? 1.0 / r : r;
    }
    return std::pow(a, b);
}

namespace {

bool letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool cijfer(char c) { return c >= '0' && c <= '9'; }
char klein(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

struct Teken {
    enum Soort { einde, getal, variabele, constante, functie, plus, min, maal, deel, tot, open, dicht, streep } soort = einde;
    int positie = 0;  // 1 for the first character
    Complex waarde;   // getal, constante
    Functie f = Functie::sin;
};

// The operators by priority: left binds to what stands before, right to
// what follows. ^ is right-associative: its right priority is the lower.
struct Prioriteit {
    int links, rechts;
};
constexpr int unairprioriteit = 12;  // -X^2 is -(X^2), 2*-X is 2*(-X)
constexpr Prioriteit prioriteit(Teken::Soort s) {
    switch (s) {
        case Teken::plus:
        case Teken::min: return {10, 10};
        case Teken::maal:
        case Teken::deel: return {11, 11};
        case Teken::tot: return {14, 13};
        default: return {-1, -1};  // no binary operator
    }
}

// A binary step on two constants, as the program would take it.
Complex tweewaarden(Stap::Soort s, Complex a, Complex b) {
    switch (s) {
        case Stap::plus: return a + b;
        case Stap::min: return a - b;
        case Stap::maal: return a * b;
        case Stap::deel: return a / b;
        default: return macht(a, b);
    }
}

// The pieces of a run of letters, in lower case: the variable, then the
// constants.
constexpr std::string_view stukkenyx[] = {"x", "z", "i", "pi", "e"};
constexpr std::string_view stukkenxy[] = {"y", "w", "i", "pi", "e"};
constexpr std::span<const std::string_view> stukken(bool omgekeerd) {
    return omgekeerd ? std::span<const std::string_view>(stukkenxy) : std::span<const std::string_view>(stukkenyx);
}
constexpr bool prefixvrij(std::span<const std::string_view> s) {
    for (const std::string_view a : s)
        for (const std::string_view b : s)
            if (a != b && b.starts_with(a)) return false;
    return true;
}
// What makes a run's split unique. The reader takes the first piece that
// fits; should a piece ever begin another, two splits could fit a run, and
// it would have to count them and refuse such a run instead.
static_assert(prefixvrij(stukkenyx) && prefixvrij(stukkenxy));

// The form at the start of a text: the index just after "X=" or "Y=" (with
// spaces around either character), or 0 for none.
size_t vormlengte(std::string_view t, bool& omgekeerd) {
    size_t j = 0;
    while (j < t.size() && t[j] == ' ') ++j;
    if (j >= t.size()) return 0;
    const char v = klein(t[j]);
    if (v != 'x' && v != 'y') return 0;
    ++j;
    while (j < t.size() && t[j] == ' ') ++j;
    if (j >= t.size() || t[j] != '=') return 0;
    omgekeerd = v == 'x';
    return j + 1;
}

class Lezer {
public:
    Lezer(std::string_view t, size_t begin, bool omgekeerd) : tekst_(t), i_(begin), omgekeerd_(omgekeerd) {}

    Formule lees() {
        formule_.omgekeerd = omgekeerd_;
        volgende();
        if (!mis()) subexpr(0);
        if (!mis() && teken_.soort == Teken::dicht) fout(Leesfout::haakjeteveel, teken_.positie);
        return std::move(formule_);
    }
    const Leesfout& leesfout() const { return fout_; }

private:
    std::string_view tekst_;
    size_t i_ = 0;
    bool omgekeerd_ = false;
    Teken teken_;
    Formule formule_;
    int diepte_ = 0;
    int strepen_ = 0;  // the '|' open since the innermost open parenthesis
    Leesfout fout_;

    // The first fault found is the one told; reading stops there, every
    // step returning as soon as mis() says so.
    void fout(Leesfout::Soort s, int positie, std::string naam = {}) {
        if (mis()) return;
        fout_ = {s, positie, std::move(naam)};
        teken_.soort = Teken::einde;
    }
    bool mis() const { return fout_.soort != Leesfout::geen; }

    // The next token into teken_.
    void volgende() {
        while (i_ < tekst_.size() && tekst_[i_] == ' ') ++i_;
        Teken t;
        t.positie = int(i_) + 1;
        if (i_ >= tekst_.size()) {
            teken_ = t;
            return;
        }
        const char c = tekst_[i_];
        if (cijfer(c) || c == '.') {
            t.soort = Teken::getal;
            t.waarde = getal();
        } else if (letter(c)) {
            const size_t begin = i_;
            while (i_ < tekst_.size() && letter(tekst_[i_])) ++i_;
            while (i_ < tekst_.size() && cijfer(tekst_[i_])) ++i_;
            const std::string_view naam = tekst_.substr(begin, i_ - begin);
            std::string n;
            for (char ch : naam) n += klein(ch);
            if (functievannaam(n, t.f)) {
                t.soort = Teken::functie;
            } else {
                // A run that is no function is read piece by piece: its first
                // piece now, the rest as the next run. Every rest of a run
                // made of pieces is made of pieces too, and so is every rest
                // of a run of pieces that ends in a function.
                int lengte = splitsbaar(n);
                if (lengte == 0 && voorfunctie()) lengte = eindigtinfunctie(n);
                if (lengte == 0) {
                    fout(Leesfout::onbekendenaam, t.positie, std::string(naam));
                    return;
                }
                i_ = begin + size_t(lengte);
                stuk(n.substr(0, size_t(lengte)), t);
            }
        } else if (c == '*' && i_ + 1 < tekst_.size() && tekst_[i_ + 1] == '*') {
            i_ += 2;
            t.soort = Teken::tot;
        } else {
            ++i_;
            switch (c) {
                case '+': t.soort = Teken::plus; break;
                case '-': t.soort = Teken::min; break;
                case '*': t.soort = Teken::maal; break;
                case '/': t.soort = Teken::deel; break;
                case '^': t.soort = Teken::tot; break;
                case '|': t.soort = Teken::streep; break;
                case '(': t.soort = Teken::open; break;
                case ')': t.soort = Teken::dicht; break;
                default: fout(Leesfout::onbekendteken, t.positie, std::string(1, c)); return;
            }
        }
        if (mis()) return;
        teken_ = t;
    }

    // The pieces a run of letters is made of: the variable of the form and
    // the constants. The length of the first piece of n when all of n is
    // made of them, else 0. No piece begins another, so a run is split from
    // the left in one way or in none.
    int splitsbaar(std::string_view n) const {
        int eerste = 0;
        for (size_t j = 0; j < n.size();) {
            int l = 0;
            for (const std::string_view p : stukken(omgekeerd_))
                if (n.substr(j).starts_with(p)) l = int(p.size());
            if (l == 0) return 0;
            if (j == 0) eerste = l;
            j += size_t(l);
        }
        return eerste;
    }
    // Whether what follows the run just read is a function's '(' or ^.
    bool voorfunctie() const {
        size_t j = i_;
        while (j < tekst_.size() && tekst_[j] == ' ') ++j;
        return j < tekst_.size() && (tekst_[j] == '(' || tekst_[j] == '^');
    }
    // A run made of pieces and then a function's name: the length of its
    // first piece, or 0 when it is no such run or could be split in more
    // than one way.
    int eindigtinfunctie(std::string_view n) const {
        int eerste = 0, manieren = 0;
        const auto probeer = [&](std::string_view f) {
            if (f.size() >= n.size() || !n.ends_with(f)) return;
            const std::string_view voor = n.substr(0, n.size() - f.size());
            const int l = splitsbaar(voor);
            if (l == 0) return;
            eerste = l;
            ++manieren;
        };
        for (const char* f : functienamen) probeer(f);
        for (const Functiealias& a : functiealiassen) probeer(a.naam);
        return manieren == 1 ? eerste : 0;
    }
    void stuk(std::string_view p, Teken& t) const {
        if (p == "i") {
            t.soort = Teken::constante;
            t.waarde = Complex(0, 1);
        } else if (p == "pi") {
            t.soort = Teken::constante;
            t.waarde = std::numbers::pi;
        } else if (p == "e") {
            t.soort = Teken::constante;
            t.waarde = std::numbers::e;
        } else {
            t.soort = Teken::variabele;
        }
    }

    // Digits with at most one point, then an exponent when e or E is followed
    // by digits, with or without a sign; otherwise the e is the next token.
    double getal() {
        const int positie = int(i_) + 1;
        std::string cijfers;  // the digits without the point, for a locale-free strtod
        long verschuiving = 0;
        while (i_ < tekst_.size() && cijfer(tekst_[i_])) cijfers += tekst_[i_++];
        if (i_ < tekst_.size() && tekst_[i_] == '.') {
            ++i_;
            while (i_ < tekst_.size() && cijfer(tekst_[i_])) {
                cijfers += tekst_[i_++];
                --verschuiving;
            }
        }
        if (cijfers.empty()) {
            fout(Leesfout::getalverwacht, positie);
            return 0;
        }
        long exponent = 0;
        if (i_ < tekst_.size() && (tekst_[i_] == 'e' || tekst_[i_] == 'E')) {
            size_t j = i_ + 1;
            const bool omlaag = j < tekst_.size() && tekst_[j] == '-';
            if (j < tekst_.size() && (tekst_[j] == '+' || tekst_[j] == '-')) ++j;
            if (j < tekst_.size() && cijfer(tekst_[j])) {
                for (; j < tekst_.size() && cijfer(tekst_[j]); ++j)
                    if (exponent < 100000) exponent = exponent * 10 + (tekst_[j] - '0');
                if (omlaag) exponent = -exponent;
                i_ = j;
            }
        }
        const std::string t = cijfers + "e" + std::to_string(exponent + verschuiving);
        errno = 0;
        const double v = std::strtod(t.c_str(), nullptr);
        if (!std::isfinite(v)) fout(Leesfout::getaltegroot, positie);
        return std::isfinite(v) ? v : 0;
    }

    // --- emitting, with constants folded ---
    bool constant(size_t vanachter) const {
        const auto& s = formule_.stappen;
        return s.size() >= vanachter && s[s.size() - vanachter].soort == Stap::getal;
    }
    Complex& laatste(size_t vanachter) {
        return formule_.getallen[formule_.stappen[formule_.stappen.size() - vanachter].index];
    }
    void getalstap(Complex w) {
        formule_.getallen.push_back(w);
        formule_.stappen.push_back({Stap::getal, uint8_t(formule_.getallen.size() - 1)});
    }
    void eenstap(Stap s) {
        if (constant(1)) {
            Complex& a = laatste(1);
            a = s.soort == Stap::neg ? tegengesteld(a) : pasfunctie(Functie(s.index), a);
            return;
        }
        formule_.stappen.push_back(s);
    }
    void tweestap(Stap::Soort s) {
        if (constant(1) && constant(2)) {
            const Complex b = laatste(1);
            Complex& a = laatste(2);
            a = tweewaarden(s, a, b);
            formule_.getallen.pop_back();
            formule_.stappen.pop_back();
            return;
        }
        formule_.stappen.push_back({s, 0});
    }

    static Stap::Soort binair(Teken::Soort s) {
        switch (s) {
            case Teken::plus: return Stap::plus;
            case Teken::min: return Stap::min;
            case Teken::maal: return Stap::maal;
            case Teken::deel: return Stap::deel;
            default: return Stap::tot;
        }
    }

    // A value in parentheses; teken_ is the '('.
    void haakjes() {
        if (++diepte_ > formulediepte) return fout(Leesfout::tediep, teken_.positie);
        const int strepen = strepen_;
        strepen_ = 0;
        volgende();
        if (!mis()) subexpr(0);
        if (mis()) return;
        // subexpr stops only before ')', the end, or a number it refuses.
        if (teken_.soort != Teken::dicht) return fout(Leesfout::haakjeontbreekt, teken_.positie);
        strepen_ = strepen;
        --diepte_;
        volgende();
    }

    // |a|; teken_ is the opening '|'. Inside, a '|' where a value is wanted
    // opens another, and one after a value closes: |z-|z|| is read one way.
    void absoluut() {
        if (++diepte_ > formulediepte) return fout(Leesfout::tediep, teken_.positie);
        ++strepen_;
        volgende();
        if (!mis()) subexpr(0);
        if (mis()) return;
        if (teken_.soort != Teken::streep) return fout(Leesfout::streepontbreekt, teken_.positie);
        --strepen_;
        --diepte_;
        volgende();
        if (!mis()) eenstap({Stap::functie, uint8_t(Functie::abs)});
    }

    // The right side of ^: signs, then one factor with its own powers; when
    // that factor is no parenthesis, the factors that follow it without an
    // operator, as long as each begins with a name (a variable, a constant,
    // a function).
    void exponent() {
        if (teken_.soort == Teken::min || teken_.soort == Teken::plus) {
            const bool min = teken_.soort == Teken::min;
            volgende();
            if (!mis()) exponent();
            if (mis()) return;
            if (min) eenstap({Stap::neg, 0});
            return;
        }
        const bool haakje = teken_.soort == Teken::open;
        subexpr(prioriteit(Teken::tot).rechts);
        if (mis() || haakje) return;
        while (teken_.soort == Teken::variabele || teken_.soort == Teken::constante ||
               teken_.soort == Teken::functie) {
            subexpr(prioriteit(Teken::tot).rechts);
            if (mis()) return;
            tweestap(Stap::maal);
        }
    }

    void operand() {
        switch (teken_.soort) {
            case Teken::getal:
            case Teken::constante:
                getalstap(teken_.waarde);
                volgende();
                return;
            case Teken::variabele:
                formule_.stappen.push_back({Stap::x, 0});
                volgende();
                return;
            case Teken::functie: {
                const Teken f = teken_;
                std::string naam;  // the name as read, in lower case
                for (size_t j = size_t(f.positie - 1); j < i_; ++j) naam += klein(tekst_[j]);
                volgende();
                if (mis()) return;
                // f^n(X), as textbooks write (f(X))^n.
                double n = 0;
                if (teken_.soort == Teken::tot) {
                    volgende();
                    if (mis()) return;
                    if (teken_.soort == Teken::min) return fout(Leesfout::inverse, f.positie, naam);
                    const double w = teken_.waarde.real();
                    if (teken_.soort != Teken::getal || !(w >= 1) || w != std::floor(w))
                        return fout(Leesfout::machtverwacht, teken_.positie, naam);
                    n = w;
                    naam += "^" + std::string(tekst_.substr(size_t(teken_.positie - 1), i_ - size_t(teken_.positie - 1)));
                    volgende();
                    if (mis()) return;
                }
                if (teken_.soort != Teken::open) return fout(Leesfout::haakjeverwacht, teken_.positie, naam);
                haakjes();
                if (mis()) return;
                eenstap({Stap::functie, uint8_t(f.f)});
                if (n > 0) {
                    getalstap(n);
                    tweestap(Stap::tot);
                }
                return;
            }
            case Teken::open: haakjes(); return;
            case Teken::streep: absoluut(); return;
            default: fout(Leesfout::getalverwacht, teken_.positie);
        }
    }

    // A value whose operators all bind tighter than limiet.
    void subexpr(int limiet) {
        if (teken_.soort == Teken::min || teken_.soort == Teken::plus) {
            const bool min = teken_.soort == Teken::min;
            volgende();
            if (!mis()) subexpr(unairprioriteit);
            if (mis()) return;
            if (min) eenstap({Stap::neg, 0});
        } else {
            operand();
            if (mis()) return;
        }
        for (;;) {
            Prioriteit p = prioriteit(teken_.soort);
            Stap::Soort s = binair(teken_.soort);
            bool naast = false;  // a value right after a value: multiplied
            if (teken_.soort == Teken::variabele || teken_.soort == Teken::constante ||
                teken_.soort == Teken::functie || teken_.soort == Teken::open ||
                (teken_.soort == Teken::streep && strepen_ == 0)) {
                p = prioriteit(Teken::maal);
                s = Stap::maal;
                naast = true;
            } else if (teken_.soort == Teken::getal) {
                return fout(Leesfout::operatorverwacht, teken_.positie);
            }
            if (p.links <= limiet) return;
            if (!naast) volgende();
            if (mis()) return;
            if (s == Stap::tot) exponent();
            else subexpr(p.rechts);
            if (mis()) return;
            tweestap(s);
        }
    }
};

// The deepest the stack gets while the program runs.
int stapeldiepte(const Formule& f) {
    int d = 0, hoogste = 0;
    for (const Stap& s : f.stappen) {
        if (s.soort == Stap::x || s.soort == Stap::getal) ++d;
        else if (s.soort != Stap::neg && s.soort != Stap::functie) --d;
        if (d > hoogste) hoogste = d;
    }
    return hoogste;
}

}  // namespace

Leesuitslag leesformule(std::string_view tekst, size_t langste) {
    Leesuitslag u;
    if (tekst.size() > langste) {
        u.fout = {Leesfout::telang, int(langste) + 1, {}};
        return u;
    }
    bool omgekeerd = false;
    const size_t begin = vormlengte(tekst, omgekeerd);
    Lezer lezer(tekst, begin, omgekeerd);
    u.formule = lezer.lees();
    if (lezer.leesfout().soort != Leesfout::geen) {
        u.formule = {};
        u.fout = lezer.leesfout();
        return u;
    }
    u.formule.stapel = stapeldiepte(u.formule);
    // Eighty characters never hold more values pending at once than the
    // stack has room for; should a longer limit ever change that, the
    // text is refused rather than run past the stack.
    if (u.formule.stapel > stapelruimte) {
        u.formule = {};
        u.fout = {Leesfout::tediep, 1, {}};
    }
    return u;
}

Complex reken(const Formule& f, Complex x) {
    Complex s[stapelruimte];
    int n = 0;
    for (const Stap& st : f.stappen) {
        switch (st.soort) {
            case Stap::x: s[n++] = x; break;
            case Stap::getal: s[n++] = f.getallen[st.index]; break;
            case Stap::neg: s[n - 1] = tegengesteld(s[n - 1]); break;
            case Stap::functie: s[n - 1] = pasfunctie(Functie(st.index), s[n - 1]); break;
            case Stap::plus: --n; s[n - 1] += s[n]; break;
            case Stap::min: --n; s[n - 1] -= s[n]; break;
            case Stap::maal: --n; s[n - 1] *= s[n]; break;
            case Stap::deel: --n; s[n - 1] /= s[n]; break;
            case Stap::tot: --n; s[n - 1] = macht(s[n - 1], s[n]); break;
        }
    }
    return n > 0 ? s[0] : Complex(0, 0);
}

Complex rekenmetfout(const Formule& f, Complex x, double& fout) {
    constexpr double eps = 0x1p-52;
    Complex s[stapelruimte];
    double e[stapelruimte];
    int n = 0;
    for (const Stap& st : f.stappen) {
        switch (st.soort) {
            case Stap::x:
                s[n] = x;
                e[n++] = 0;
                break;
            case Stap::getal:
                s[n] = f.getallen[st.index];
                e[n] = eps * std::abs(s[n]);
                ++n;
                break;
            case Stap::neg: s[n - 1] = tegengesteld(s[n - 1]); break;
            case Stap::functie: {
                const Complex a = s[n - 1];
                const Complex r = pasfunctie(Functie(st.index), a);
                // The slope from a step of the operand's own error (or a
                // relative step where it has none) beside it.
                double stap = e[n - 1];
                if (!(stap > 0)) stap = 0x1p-26 * std::max(std::abs(a), 1e-300);
                const double helling = std::abs(pasfunctie(Functie(st.index), a + stap) - r) / stap;
                s[n - 1] = r;
                e[n - 1] = (std::isfinite(helling) ? helling * e[n - 1] : HUGE_VAL) + 4 * eps * std::abs(r);
                break;
            }
            case Stap::plus:
            case Stap::min: {
                --n;
                s[n - 1] = st.soort == Stap::plus ? s[n - 1] + s[n] : s[n - 1] - s[n];
                e[n - 1] += e[n] + eps * (std::abs(s[n - 1]) + std::abs(s[n]));
                break;
            }
            case Stap::maal: {
                --n;
                const Complex a = s[n - 1], b = s[n];
                s[n - 1] = a * b;
                e[n - 1] = std::abs(a) * e[n] + std::abs(b) * e[n - 1] + 2 * eps * std::abs(s[n - 1]);
                break;
            }
            case Stap::deel: {
                --n;
                const Complex a = s[n - 1], b = s[n];
                s[n - 1] = a / b;
                e[n - 1] = (e[n - 1] + std::abs(s[n - 1]) * e[n]) / std::abs(b) + 2 * eps * std::abs(s[n - 1]);
                break;
            }
            case Stap::tot: {
                --n;
                const Complex a = s[n - 1], b = s[n];
                const Complex r = macht(a, b);
                const double ra = std::abs(a) > 0 ? e[n - 1] / std::abs(a) : HUGE_VAL;
                const double lna = std::abs(a) > 0 ? std::abs(std::log(a)) : 0;
                s[n - 1] = r;
                e[n - 1] = std::abs(r) * (std::abs(b) * ra + lna * e[n] + eps * (std::log2(std::abs(b) + 1) + 2));
                break;
            }
        }
    }
    fout = n > 0 ? e[0] : 0;
    if (std::isnan(fout)) fout = HUGE_VAL;
    return n > 0 ? s[0] : Complex(0, 0);
}

void netwaarde(const Formule& f, float a1, float a2, float& w1, float& w2) {
    const Complex w = reken(f, Complex(a1, a2));
    w1 = float(w.real());
    w2 = float(w.imag());
    if (!std::isfinite(w1) || !std::isfinite(w2)) w1 = w2 = NAN;
}

void netpunt(const Formule& f, float a1, float a2, float& x1, float& x2, float& y1, float& y2) {
    if (f.omgekeerd) {
        y1 = a1;
        y2 = a2;
        netwaarde(f, a1, a2, x1, x2);
    } else {
        x1 = a1;
        x2 = a2;
        netwaarde(f, a1, a2, y1, y2);
    }
}

std::string_view functiedeel(std::string_view tekst) {
    bool omgekeerd = false;
    const size_t begin = vormlengte(tekst, omgekeerd);
    if (begin == 0) return tekst;
    std::string_view rest = tekst.substr(begin);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    return rest;
}
