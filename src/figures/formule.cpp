// Reading a typed function by precedence climbing: one table gives every
// operator a left and a right priority, and the steps are emitted into the
// flat program as the text is read, constants folded on the way.
#include "figures/formule.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <numbers>

const char* const functienamen[aantalfuncties] = {
    "sin", "cos", "tan", "cot", "sec", "csc", "sinh", "cosh", "tanh", "exp", "ln",
    "log", "sqrt", "abs", "arg", "re", "im", "conj", "asin", "acos", "atan",
};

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
    enum Soort { einde, getal, variabele, constante, functie, plus, min, maal, deel, tot, open, dicht } soort = einde;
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

class Lezer {
public:
    explicit Lezer(std::string_view t) : tekst_(t) {}

    Formule lees() {
        volgende();
        if (!mis()) subexpr(0);
        if (!mis() && teken_.soort == Teken::dicht) fout(Leesfout::haakjeteveel, teken_.positie);
        return std::move(formule_);
    }
    const Leesfout& leesfout() const { return fout_; }

private:
    std::string_view tekst_;
    size_t i_ = 0;
    Teken teken_;
    Formule formule_;
    int diepte_ = 0;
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
            const std::string_view naam = tekst_.substr(begin, i_ - begin);
            std::string n;
            for (char ch : naam) n += klein(ch);
            if (n == "x" || n == "z") {
                t.soort = Teken::variabele;
            } else if (n == "i") {
                t.soort = Teken::constante;
                t.waarde = Complex(0, 1);
            } else if (n == "pi") {
                t.soort = Teken::constante;
                t.waarde = std::numbers::pi;
            } else if (n == "e") {
                t.soort = Teken::constante;
                t.waarde = std::numbers::e;
            } else {
                int k = 0;
                while (k < aantalfuncties && n != functienamen[k]) ++k;
                if (k == aantalfuncties) {
                    fout(Leesfout::onbekendenaam, t.positie, std::string(naam));
                    return;
                }
                t.soort = Teken::functie;
                t.f = Functie(k);
            }
        } else {
            ++i_;
            switch (c) {
                case '+': t.soort = Teken::plus; break;
                case '-': t.soort = Teken::min; break;
                case '*': t.soort = Teken::maal; break;
                case '/': t.soort = Teken::deel; break;
                case '^': t.soort = Teken::tot; break;
                case '(': t.soort = Teken::open; break;
                case ')': t.soort = Teken::dicht; break;
                default: fout(Leesfout::onbekendteken, t.positie, std::string(1, c)); return;
            }
        }
        if (mis()) return;
        teken_ = t;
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
        volgende();
        if (!mis()) subexpr(0);
        if (mis()) return;
        // subexpr stops only before ')', the end, or a number it refuses.
        if (teken_.soort != Teken::dicht) return fout(Leesfout::haakjeontbreekt, teken_.positie);
        --diepte_;
        volgende();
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
                volgende();
                if (mis()) return;
                if (teken_.soort != Teken::open)
                    return fout(Leesfout::haakjeverwacht, teken_.positie, functienamen[int(f.f)]);
                haakjes();
                if (!mis()) eenstap({Stap::functie, uint8_t(f.f)});
                return;
            }
            case Teken::open: haakjes(); return;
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
                teken_.soort == Teken::functie || teken_.soort == Teken::open) {
                p = prioriteit(Teken::maal);
                s = Stap::maal;
                naast = true;
            } else if (teken_.soort == Teken::getal) {
                return fout(Leesfout::operatorverwacht, teken_.positie);
            }
            if (p.links <= limiet) return;
            if (!naast) volgende();
            if (!mis()) subexpr(p.rechts);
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
    Lezer lezer(tekst);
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
