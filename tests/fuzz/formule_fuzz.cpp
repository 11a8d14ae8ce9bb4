// Bytes to the reader of typed functions. Beside it stands a reader of the
// same language written the plain way, by recursive descent over a grammar
// with one rule per priority, evaluating its tree directly with
// std::complex. The two must accept exactly the same texts, and a text both
// accept must give the same value at every test point, bit for bit (both
// use the same elementary functions; the structure, the precedence, the
// implied products and the evaluation are what is checked). A refused text
// must be refused with a position inside it or just after it.
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "figures/formule.h"
#include "fuzz.h"

namespace {

struct Knoop {
    enum Soort { x, getal, neg, functie, plus, min, maal, deel, tot } soort;
    Complex waarde;
    Functie f = Functie::sin;
    std::unique_ptr<Knoop> a, b;
};
using Boom = std::unique_ptr<Knoop>;

Boom knoop(Knoop::Soort s, Boom a = nullptr, Boom b = nullptr) {
    auto k = std::make_unique<Knoop>();
    k->soort = s;
    k->a = std::move(a);
    k->b = std::move(b);
    return k;
}

struct Geweigerd {};

class Referentie {
public:
    explicit Referentie(const std::string& t) : t_(t) {}

    Boom lees() {
        if (t_.size() > 80) throw Geweigerd{};
        vorm();
        volgende();
        Boom b = som();
        if (soort_ != 'E') throw Geweigerd{};
        return b;
    }

private:
    const std::string& t_;
    size_t i_ = 0;
    // The current token: 'E' end, 'N' number, 'X' variable, 'C' constant,
    // 'F' function, or the operator or parenthesis itself.
    char soort_ = 'E';
    Complex waarde_;
    Functie f_ = Functie::sin;
    int open_ = 0;
    bool omgekeerd_ = false;  // X = F(Y)

public:
    bool omgekeerd() const { return omgekeerd_; }

private:
    // "X =" or "Y =" in front, spaces allowed around the letter.
    void vorm() {
        size_t j = t_.find_first_not_of(' ');
        if (j == std::string::npos) return;
        const char v = char(std::tolower(t_[j]));
        if (v != 'x' && v != 'y') return;
        j = t_.find_first_not_of(' ', j + 1);
        if (j == std::string::npos || t_[j] != '=') return;
        omgekeerd_ = v == 'x';
        i_ = j + 1;
    }

    // Every way of writing naam as a row of the variable and the constants,
    // counted: a run is read as their product only when there is exactly one.
    std::vector<std::vector<std::string>> splitsingen(const std::string& naam) const {
        if (naam.empty()) return {{}};
        const std::vector<std::string> stukken = {omgekeerd_ ? "y" : "x", omgekeerd_ ? "w" : "z", "i", "pi", "e"};
        std::vector<std::vector<std::string>> alle;
        for (const std::string& p : stukken) {
            if (naam.compare(0, p.size(), p) != 0) continue;
            for (auto rest : splitsingen(naam.substr(p.size()))) {
                rest.insert(rest.begin(), p);
                alle.push_back(rest);
            }
        }
        return alle;
    }
    std::vector<std::string> wachtend_;  // the pieces of a run still to come

    static bool isletter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool iscijfer(char c) { return c >= '0' && c <= '9'; }

    static const std::vector<std::pair<std::string, Functie>>& allenamen() {
        static const std::vector<std::pair<std::string, Functie>> namen = [] {
            std::vector<std::pair<std::string, Functie>> n;
            for (int k = 0; k < aantalfuncties; ++k) n.emplace_back(functienamen[k], Functie(k));
            n.insert(n.end(), {{"arcsin", Functie::asin},
                               {"arccos", Functie::acos},
                               {"arctan", Functie::atan},
                               {"arcsinh", Functie::asinh},
                               {"arccosh", Functie::acosh},
                               {"arctanh", Functie::atanh},
                               {"arsinh", Functie::asinh},
                               {"arcosh", Functie::acosh},
                               {"artanh", Functie::atanh}});
            return n;
        }();
        return namen;
    }

    // The next piece of a split run as a token; a function is "#" and its
    // name.
    void stuk() {
        const std::string p = wachtend_.front();
        wachtend_.erase(wachtend_.begin());
        if (p[0] == '#') {
            for (const auto& [a, f] : allenamen())
                if (p.substr(1) == a) f_ = f;
            soort_ = 'F';
        } else if (p == "i" || p == "pi" || p == "e") {
            soort_ = 'C';
            waarde_ = p == "i" ? Complex(0, 1) : p == "pi" ? Complex(M_PI) : Complex(M_E);
        } else {
            soort_ = 'X';
        }
    }

    void volgende() {
        if (!wachtend_.empty()) return stuk();
        while (i_ < t_.size() && t_[i_] == ' ') ++i_;
        if (i_ == t_.size()) {
            soort_ = 'E';
            return;
        }
        const char c = t_[i_];
        if (iscijfer(c) || c == '.') {
            const size_t begin = i_;
            size_t cijfers = 0;
            while (i_ < t_.size() && iscijfer(t_[i_])) ++i_, ++cijfers;
            if (i_ < t_.size() && t_[i_] == '.') {
                ++i_;
                while (i_ < t_.size() && iscijfer(t_[i_])) ++i_, ++cijfers;
            }
            if (cijfers == 0) throw Geweigerd{};
            if (i_ < t_.size() && (t_[i_] == 'e' || t_[i_] == 'E')) {
                size_t j = i_ + 1;
                if (j < t_.size() && (t_[j] == '+' || t_[j] == '-')) ++j;
                if (j < t_.size() && iscijfer(t_[j])) {
                    while (j < t_.size() && iscijfer(t_[j])) ++j;
                    i_ = j;
                }
            }
            const double v = std::strtod(t_.substr(begin, i_ - begin).c_str(), nullptr);
            if (!std::isfinite(v)) throw Geweigerd{};
            soort_ = 'N';
            waarde_ = v;
            return;
        }
        if (isletter(c)) {
            std::string naam;
            while (i_ < t_.size() && isletter(t_[i_])) naam += char(std::tolower(t_[i_++]));
            while (i_ < t_.size() && iscijfer(t_[i_])) naam += t_[i_++];
            for (const auto& [a, f] : allenamen())
                if (naam == a) {
                    soort_ = 'F';
                    f_ = f;
                    return;
                }
            auto s = splitsingen(naam);
            // Pieces and then a function, right before its '(' or ^n.
            const size_t na = t_.find_first_not_of(' ', i_);
            if (s.empty() && na != std::string::npos && (t_[na] == '(' || t_[na] == '^'))
                for (const auto& [a, f] : allenamen())
                    if (naam.size() > a.size() && naam.compare(naam.size() - a.size(), a.size(), a) == 0)
                        for (auto v : splitsingen(naam.substr(0, naam.size() - a.size()))) {
                            v.push_back("#" + a);
                            s.push_back(v);
                        }
            if (s.size() != 1) throw Geweigerd{};
            wachtend_ = s[0];
            stuk();
            return;
        }
        if (c == '*' && i_ + 1 < t_.size() && t_[i_ + 1] == '*') {
            soort_ = '^';
            i_ += 2;
            return;
        }
        if (std::string("+-*/^()|").find(c) == std::string::npos || c == '\0') throw Geweigerd{};
        soort_ = c;
        ++i_;
    }

    // Inside |...| (and no parenthesis opened since), a '|' after a value
    // closes; elsewhere it begins a value.
    int strepen_ = 0;
    bool waardebegin() const {
        return soort_ == 'X' || soort_ == 'C' || soort_ == 'F' || soort_ == '(' || (soort_ == '|' && strepen_ == 0);
    }

    // som := product {(+|-) product}
    Boom som() {
        Boom a = product();
        while (soort_ == '+' || soort_ == '-') {
            const Knoop::Soort s = soort_ == '+' ? Knoop::plus : Knoop::min;
            volgende();
            a = knoop(s, std::move(a), product());
        }
        return a;
    }
    // product := teken {(*|/) teken | macht}: a value right after a value
    // multiplies, with a power as its right side.
    Boom product() {
        Boom a = teken();
        for (;;) {
            if (soort_ == '*' || soort_ == '/') {
                const Knoop::Soort s = soort_ == '*' ? Knoop::maal : Knoop::deel;
                volgende();
                a = knoop(s, std::move(a), teken());
            } else if (waardebegin()) {
                a = knoop(Knoop::maal, std::move(a), macht());
            } else if (soort_ == 'N') {
                throw Geweigerd{};
            } else {
                return a;
            }
        }
    }
    // teken := (-|+) teken | macht
    Boom teken() {
        if (soort_ == '-' || soort_ == '+') {
            const bool min = soort_ == '-';
            volgende();
            Boom a = teken();
            return min ? knoop(Knoop::neg, std::move(a)) : std::move(a);
        }
        return macht();
    }
    // macht := enkel [^ exponent]
    Boom macht() {
        Boom a = enkel();
        if (soort_ == 'N') throw Geweigerd{};
        if (soort_ == '^') {
            volgende();
            a = knoop(Knoop::tot, std::move(a), exponent());
        }
        return a;
    }
    // exponent := (-|+) exponent | ( ... ) [^ exponent] | macht {macht}, the
    // factors after the first each beginning with a name.
    Boom exponent() {
        if (soort_ == '-' || soort_ == '+') {
            const bool min = soort_ == '-';
            volgende();
            Boom a = exponent();
            return min ? knoop(Knoop::neg, std::move(a)) : std::move(a);
        }
        const bool haakje = soort_ == '(';
        Boom a = macht();
        if (haakje) return a;
        while (soort_ == 'X' || soort_ == 'C' || soort_ == 'F') a = knoop(Knoop::maal, std::move(a), macht());
        return a;
    }
    Boom haakjes() {
        if (++open_ > 20) throw Geweigerd{};
        const int strepen = strepen_;
        strepen_ = 0;
        volgende();
        Boom a = som();
        if (soort_ != ')') throw Geweigerd{};
        strepen_ = strepen;
        --open_;
        volgende();
        return a;
    }
    Boom streep() {
        if (++open_ > 20) throw Geweigerd{};
        ++strepen_;
        volgende();
        Boom a = som();
        if (soort_ != '|') throw Geweigerd{};
        --strepen_;
        --open_;
        volgende();
        Boom k = knoop(Knoop::functie, std::move(a));
        k->f = Functie::abs;
        return k;
    }
    Boom enkel() {
        Boom k;
        switch (soort_) {
            case 'N':
            case 'C':
                k = knoop(Knoop::getal);
                k->waarde = waarde_;
                volgende();
                return k;
            case 'X':
                volgende();
                return knoop(Knoop::x);
            case 'F': {
                const Functie f = f_;
                volgende();
                // f^n(X) is (f(X))^n for a whole n from 1.
                Boom n;
                if (soort_ == '^') {
                    volgende();
                    if (soort_ != 'N' || !(waarde_.real() >= 1) || waarde_.real() != std::floor(waarde_.real()))
                        throw Geweigerd{};
                    n = knoop(Knoop::getal);
                    n->waarde = waarde_;
                    volgende();
                }
                if (soort_ != '(') throw Geweigerd{};
                k = knoop(Knoop::functie, haakjes());
                k->f = f;
                return n ? knoop(Knoop::tot, std::move(k), std::move(n)) : std::move(k);
            }
            case '(': return haakjes();
            case '|': return streep();
            default: throw Geweigerd{};
        }
    }
};

Complex waarde(const Knoop& k, Complex x) {
    switch (k.soort) {
        case Knoop::x: return x;
        case Knoop::getal: return k.waarde;
        case Knoop::neg: return tegengesteld(waarde(*k.a, x));
        case Knoop::functie: return pasfunctie(k.f, waarde(*k.a, x));
        case Knoop::plus: return waarde(*k.a, x) + waarde(*k.b, x);
        case Knoop::min: return waarde(*k.a, x) - waarde(*k.b, x);
        case Knoop::maal: return waarde(*k.a, x) * waarde(*k.b, x);
        case Knoop::deel: return waarde(*k.a, x) / waarde(*k.b, x);
        case Knoop::tot: return macht(waarde(*k.a, x), waarde(*k.b, x));
    }
    return 0;
}

bool zelfde(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

std::string tekst(Complex z) {
    char buf[80];
    std::snprintf(buf, sizeof buf, "(%.17g, %.17g)", z.real(), z.imag());
    return buf;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string t(reinterpret_cast<const char*>(data), size);
    const Leesuitslag u = leesformule(t);
    Boom boom;
    bool omgekeerd = false;
    try {
        Referentie r(t);
        boom = r.lees();
        omgekeerd = r.omgekeerd();
    } catch (const Geweigerd&) {
    }
    FUZZ_CHECK(u.goed() == bool(boom), "\"" + shown(t) + "\" is " + (u.goed() ? "read" : "refused") +
                                           ", the plain reader " + (boom ? "reads it" : "refuses it"));
    if (!u.goed()) {
        FUZZ_CHECK(u.fout.positie >= 1 && size_t(u.fout.positie) <= std::max<size_t>(size, 80) + 1,
                   "\"" + shown(t) + "\" refused at position " + std::to_string(u.fout.positie));
        return 0;
    }
    FUZZ_CHECK(u.formule.omgekeerd == omgekeerd, "\"" + shown(t) + "\" read in the other form");
    FUZZ_CHECK(u.formule.stapel <= stapelruimte, "\"" + shown(t) + "\" needs a stack of " +
                                                     std::to_string(u.formule.stapel));
    static const Complex punten[] = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0.3, -1.7}, {-2.5, 0.5}, {1e3, 1e-3}};
    for (const Complex x : punten) {
        const Complex a = reken(u.formule, x), b = waarde(*boom, x);
        FUZZ_CHECK(zelfde(a.real(), b.real()) && zelfde(a.imag(), b.imag()),
                   "\"" + shown(t) + "\" at " + tekst(x) + " gives " + tekst(a) + ", directly " + tekst(b));
    }
    return 0;
}
