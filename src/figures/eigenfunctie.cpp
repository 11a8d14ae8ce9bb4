// Figure 11: a function Y = F(X) typed at its dialog, on a cartesian or a
// polar grid. The text is read once into a program; every drawing evaluates
// it at every point of the grid.
#include "figures/eigenfunctie.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/getal.h"
#include "console/number.h"
#include "console/parallel.h"
#include "console/taal.h"
#include "figures/dialoog.h"
#include "figures/eigenfijn.h"
#include "figures/figuren.h"
#include "state/netwerk.h"
#include "state/toestand.h"

std::string foutmelding(const Leesfout& f) {
    const std::string positie = std::to_string(f.positie);
    // A long name is shown cut, so that the message keeps to one row.
    const std::string naam = f.naam.size() > 24 ? f.naam.substr(0, 22) + ".." : f.naam;
    switch (f.soort) {
        case Leesfout::geen: return {};
        case Leesfout::telang: return vertaal("langer dan 80 tekens");
        case Leesfout::onbekendenaam: return fillIn(vertaal("onbekende naam '%s' op positie %s"), {naam, positie});
        case Leesfout::onbekendteken: return fillIn(vertaal("onbekend teken '%s' op positie %s"), {naam, positie});
        case Leesfout::getalverwacht: return fillIn(vertaal("getal verwacht op positie %s"), {positie});
        case Leesfout::operatorverwacht: return fillIn(vertaal("+ - * / of ^ verwacht op positie %s"), {positie});
        case Leesfout::haakjeontbreekt: return vertaal("')' ontbreekt");
        case Leesfout::haakjeverwacht: return fillIn(vertaal("'(' verwacht na '%s' op positie %s"), {naam, positie});
        case Leesfout::haakjeteveel: return fillIn(vertaal("')' zonder '(' op positie %s"), {positie});
        case Leesfout::tediep: return fillIn(vertaal("meer dan 20 haakjes open op positie %s"), {positie});
        case Leesfout::getaltegroot: return fillIn(vertaal("getal te groot op positie %s"), {positie});
        case Leesfout::inverse:
            return fillIn(vertaal("'%s^-1' op positie %s kan niet: schrijf asin, acos, atan, ln ..."), {naam, positie});
        case Leesfout::machtverwacht:
            return fillIn(vertaal("hele macht 1, 2 ... verwacht na '%s^' op positie %s"), {naam, positie});
    }
    return {};
}

void eigenpunt(const Eigenfunctie& e, float mmax, float nmax, int m, int n, float& x1, float& x2) {
    if (e.polair) {
        const float tweepi = 2 * toestand.pi;
        const float hoek = tweepi * float(m) / mmax;
        const float r = e.rvan + (e.rtot - e.rvan) * float(n) / nmax;
        x1 = r * std::cos(hoek);
        x2 = r * std::sin(hoek);
    } else {
        x1 = e.x1van + (e.x1tot - e.x1van) * float(n) / nmax;
        x2 = e.x2van + (e.x2tot - e.x2van) * float(m) / mmax;
    }
}

namespace {

// A positive, finite value with two significant digits, as the prompts write
// their defaults: ".43", "1.2", "15", "2.5E-07".
std::string tweecijfers(double f) {
    int e = int(std::floor(std::log10(f)));
    long m = std::lround(f / std::pow(10.0, e - 1));
    if (m >= 100) {
        m /= 10;
        ++e;
    }
    if (m < 10) m = 10;
    std::string cijfers = std::to_string(m);
    if (cijfers[1] == '0') cijfers.pop_back();
    if (e < -6 || e > 6) {
        std::string t = cijfers.substr(0, 1);
        if (cijfers.size() > 1) t += "." + cijfers.substr(1);
        return t + "E" + std::to_string(e);
    }
    if (e < 0) return "." + std::string(size_t(-e - 1), '0') + cijfers;
    std::string t = cijfers.substr(0, std::min<size_t>(cijfers.size(), size_t(e) + 1));
    if (cijfers.size() > size_t(e) + 1) t += "." + cijfers.substr(size_t(e) + 1);
    while (int(t.size()) < e + 1) t += '0';
    return t;
}

std::string trim(const std::string& s) {
    const size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') + 1 - b);
}

void wisrij(int rij) {
    locate(rij, 1);
    setColor(0);
    print(std::string(80, ' '));
}

// The function on the row under its prompt, where a whole row is free for
// it. A bad line stays on that row with its message under it, and is asked
// again on the row below those; the line accepted at last takes the row of
// the entry, and nothing is left of the bad ones.
std::string vraagfunctie(Formule& formule) {
    setColor(7);
    printLine(vertaal("F(X) = de functie van X, hoogstens 80 tekens :"));
    setColor(11);
    printLine(vertaal("  -> Y=F(X)? (default=(X^2+1)/(X^2-1)) :"));
    const int rij = cursorRow();
    bool fout = false;
    for (;;) {
        setColor(11);
        const std::string regel = readText("");
        const bool leeg = trim(regel).empty();
        Leesuitslag u = leesformule(leeg ? std::string(eigenstandaard) : regel);
        if (fout) {
            for (int r = rij; r <= rij + 2; ++r) wisrij(r);
            locate(rij, 1);
            setColor(11);
            print(regel);
        }
        if (u.goed()) {
            locate(rij + 1, 1);
            setColor(7);
            formule = std::move(u.formule);
            return leeg ? std::string(eigenstandaard) : trim(regel);
        }
        locate(rij + 1, 1);
        setColor(12);
        printLine(foutmelding(u.fout));
        fout = true;
    }
}

}  // namespace

std::string eigenfactekst(const Eigenfunctie& e, float mmax, float nmax) {
    // Up to some 200 lines of each family, evenly taken, tell the size well
    // enough, and quickly even on the densest grid.
    const int hm = std::max(0, geheel(mmax)), hn = std::max(0, geheel(nmax));
    const int sm = std::max(1, (hm + 200) / 200), sn = std::max(1, (hn + 200) / 200);
    std::vector<double> groottes;
    for (int m = 0; m <= hm; m += sm) {
        for (int n = 0; n <= hn; n += sn) {
            float x1, x2, y1, y2;
            eigenpunt(e, mmax, nmax, m, n, x1, x2);
            netwaarde(e.formule, x1, x2, y1, y2);
            if (std::isnan(y1)) continue;
            groottes.push_back(std::max(std::hypot(double(x1), double(x2)), std::hypot(double(y1), double(y2))));
        }
    }
    if (groottes.empty()) return "1";
    const double grootste = *std::max_element(groottes.begin(), groottes.end());
    const auto p = groottes.begin() + std::ptrdiff_t(double(groottes.size() - 1) * 0.95);
    std::nth_element(groottes.begin(), p, groottes.end());
    const double fac = 1.15 * *p / grootste;
    if (!(fac > 0) || !std::isfinite(fac)) return "1";
    return tweecijfers(fac);
}

void vraageigenfunctie() {
    dialoogkop();
    formuleregels({"Y=F(X) of X=F(Y); X, x, z; Y, y, w; i pi e 1e-3 + - * / ^ ** ( ) 2piz sin^2(X)",
                   "sin cos tan cot sec csc sinh cosh tanh asin acos atan asinh acosh atanh arcsin",
                   "arccos arctan exp ln log log10 log2 sqrt cbrt abs arg re im conj gamma, met ( )"});
    Eigenfunctie& e = lijsten.eigen;
    e.tekst = vraagfunctie(e.formule);
    toestand.figuurtitel =
        fillIn(e.formule.omgekeerd ? "EIGEN FUNCTIE X=%s" : "EIGEN FUNCTIE Y=%s", {std::string(functiedeel(e.tekst))});

    e.polair = rondaf(vraagkeuze({"1 = cartesisch rooster: lijnen x2 constant en lijnen x1 constant",
                                  "2 = polair rooster: lijnen hoek constant en lijnen straal constant"},
                                 "  -> Rooster ? (default=1) : ", 1, true, 2)) == 2;
    float mmax, nmax;
    if (e.polair) {
        e.rvan = vraagparameter({"rvan, rtot = straal van binnen- en buitenrand (rvan=0: een schijf)"},
                                "  -> rvan? (default=0) : ", 0, true);
        e.rtot = vraagparameter({}, "  -> rtot? (default=2) : ", 2, false);
        mmax = vraagaantal({"mmax, nmax = aantal parameterlijnen 'hoek' en 'straal' (= fijnmazigheid figuur)"},
                           "  -> mmax? (default=36) : ", 36, true);
        nmax = vraagaantal({}, "  -> nmax? (default=10) : ", 10, false);
    } else {
        e.x1van = vraagparameter({"x1van, x1tot, x2van, x2tot = grenzen van het rooster"},
                                 "  -> x1van? (default=-2) : ", -2, true);
        e.x1tot = vraagparameter({}, "  -> x1tot? (default=2) : ", 2, false);
        e.x2van = vraagparameter({}, "  -> x2van? (default=-2) : ", -2, false);
        e.x2tot = vraagparameter({}, "  -> x2tot? (default=2) : ", 2, false);
        mmax = vraagaantal({"mmax, nmax = aantal parameterlijnen x2 en x1 (= fijnmazigheid figuur)"},
                           "  -> mmax? (default=20) : ", 20, true);
        nmax = vraagaantal({}, "  -> nmax? (default=20) : ", 20, false);
    }
    netwerk.mmax = mmax;
    netwerk.nmax = nmax;

    const std::string fac = eigenfactekst(e, mmax, nmax);
    toestand.fac = vraagfac(fillIn("  -> fac ? (default=%s) :", {fac}), parseNumber(fac).value_or(1));
}

void berekeneigenfunctie() {
    const Eigenfunctie& e = lijsten.eigen;
    const float mmax = netwerk.mmax, nmax = netwerk.nmax;
    const int hm = lushoogste(mmax, netwerk.x1.hoogstem());
    const int hn = lushoogste(nmax, netwerk.x1.hoogsten());
    netwerk.gaten = true;
    // Each point depends on its own (m, n) only: rows m in parallel.
    splitRows(hm + 1, hn + 1, [&](int van, int tot, int) {
        for (int m = van; m < tot; ++m) {
            for (int n = 0; n <= hn; ++n) {
                float a1, a2;
                eigenpunt(e, mmax, nmax, m, n, a1, a2);
                netpunt(e.formule, a1, a2, netwerk.x1(m, n), netwerk.x2(m, n), netwerk.y1(m, n), netwerk.y2(m, n));
            }
        }
    });
    verfijneigenfunctie(e, mmax, nmax);
}
