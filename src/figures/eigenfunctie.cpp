// Figure 11: a function Y = F(X) typed at its dialog, on a cartesian or a
// polar grid. The text is read once into a program; every drawing evaluates
// it at every point of the grid.
#include "figures/eigenfunctie.h"

#include <algorithm>
#include <optional>
#include <cmath>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/cp437.h"
#include "console/utf8.h"
#include "console/getal.h"
#include "console/number.h"
#include "console/parallel.h"
#include "console/taal.h"
#include "figures/dialoog.h"
#include "figures/eigenfijn.h"
#include "figures/figuren.h"
#include "figures/functietekst.h"
#include "figures/rekenrijen.h"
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
        const float r = e.rvan + (e.rtot - e.rvan) * float(n) / nmax;
        // The lines at a quarter turn lie on the axes exactly: the 180° line
        // on the negative real axis approached from above (x2 = +0), as the
        // cartesian grid's x2 = 0 line, so that sqrt and arg take the same
        // side of their branch cut on both grids.
        const int kwart = 4 * m;
        const int hm = int(mmax);
        if (float(hm) == mmax && hm > 0 && kwart % hm == 0) {
            switch ((kwart / hm) % 4) {
                case 0: x1 = r, x2 = 0; break;
                case 1: x1 = 0, x2 = r; break;
                case 2: x1 = -r, x2 = 0; break;
                default: x1 = 0, x2 = -r; break;
            }
            return;
        }
        const float tweepi = 2 * toestand.pi;
        const float hoek = tweepi * float(m) / mmax;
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

// The prompt with the default it shows, cut with ".." where a long one would
// not leave the prompt on its row.
std::string functieprompt(const std::string& standaard) {
    const std::string patroon = vertaal("  -> Y=F(X)? (default=%s) :");
    const int ruimte = textColumns - int(patroon.size()) + 2;
    std::string getoond = cp437Text(standaard);
    if (int(getoond.size()) > ruimte) getoond = getoond.substr(0, size_t(std::max(ruimte - 2, 0))) + "..";
    return fillIn(patroon, {getoond});
}
}  // namespace

Functielezing leesfunctie(const std::string& getypt) {
    Functielezing l;
    const std::u32string tekens = fromUtf8(getypt);
    // Spaces around the function count for nothing, also for its length.
    size_t b = 0, t = tekens.size();
    while (b < t && tekens[b] == U' ') ++b;
    while (t > b && tekens[t - 1] == U' ') --t;
    if (t - b > size_t(formulelengte)) {
        l.fout = {Leesfout::telang, int(b) + formulelengte + 1, {}};
        return l;
    }
    const Functietekst tekst = leesbaretekst(tekens);
    if (tekst.fout.soort != Leesfout::geen) {
        l.fout = tekst.fout;
        return l;
    }
    Leesuitslag u = leesformule(tekst.tekst, tekst.tekst.size());
    if (!u.goed()) {
        l.fout = u.fout;
        l.fout.positie = getyptepositie(tekst, u.fout.positie);
        return l;
    }
    l.formule = std::move(u.formule);
    return l;
}

namespace {
// The function on the row under its prompt, where a whole row is free for
// it (a longer line shows the part around the cursor). A line that is no
// function comes back for editing, the cursor where it is wrong, with one
// line under it that says what is wrong; a line past 80 characters says so
// under it at once. Nothing when Escape leaves for the main menu.
std::optional<std::string> vraagfunctie(Formule& formule, const std::string& standaard, const std::string& begin,
                                        const std::string& melding) {
    const int rij = cursorRow();
    std::string regel = begin;
    size_t cursor = std::string::npos;
    bool telanggemeld = false;
    const auto meld = [&](const std::string& m, bool telang) {
        wisrij(rij + 1);
        locate(rij + 1, 1);
        setColor(12);
        print(m);
        telanggemeld = telang;
    };
    if (!melding.empty()) meld(melding, false);
    for (;;) {
        wisrij(rij);
        locate(rij, 1);
        setColor(11);
        TextEntry invoer;
        invoer.text = regel;
        invoer.cursor = cursor;
        invoer.escapeLeaves = true;
        invoer.changed = [&](const std::string&, size_t tekens) {
            if (tekens > size_t(formulelengte) && !telanggemeld) {
                meld(foutmelding({Leesfout::telang, formulelengte + 1, {}}), true);
            } else if (tekens <= size_t(formulelengte) && telanggemeld) {
                wisrij(rij + 1);
                telanggemeld = false;
            }
        };
        const EnteredText uit = editText(invoer);
        if (uit.escaped) return std::nullopt;
        regel = uit.text;
        const bool leeg = trim(regel).empty();
        Functielezing l = leesfunctie(leeg ? standaard : regel);
        if (l.goed()) {
            wisrij(rij + 1);
            locate(rij + 1, 1);
            setColor(7);
            formule = std::move(l.formule);
            return leeg ? standaard : trim(regel);
        }
        meld(foutmelding(l.fout), l.fout.soort == Leesfout::telang);
        if (leeg) regel = standaard;
        cursor = size_t(std::max(l.fout.positie - 1, 0));
    }
}
}  // namespace

std::optional<std::string> eigenfactekst(const Eigenfunctie& e, float mmax, float nmax, bool* gestopt) {
    // Every point, as the window is sized from every point: a dense grid
    // gets the scale of a coarse one over the same region.
    const int hm = std::max(0, geheel(mmax)), hn = std::max(0, geheel(nmax));
    const size_t perrij = size_t(hn) + 1;
    std::vector<double> groottes(size_t(hm + 1) * perrij);
    const bool af = rekenrijen(hm + 1, (long long)perrij, [&](int m) {
        double* uit = groottes.data() + size_t(m) * perrij;
        for (int n = 0; n <= hn; ++n) {
            float x1, x2, y1, y2;
            eigenpunt(e, mmax, nmax, m, n, x1, x2);
            netwaarde(e.formule, x1, x2, y1, y2);
            // Squares: the order is the same, and a real of the network
            // squared stays finite as a double.
            const double x = double(x1) * x1 + double(x2) * x2, y = double(y1) * y1 + double(y2) * y2;
            uit[n] = std::isnan(y1) ? NAN : std::max(x, y);
        }
    });
    if (gestopt) *gestopt = !af;
    if (!af) return std::nullopt;
    std::erase_if(groottes, [](double g) { return std::isnan(g); });
    if (groottes.empty()) return std::nullopt;
    const double grootste = *std::max_element(groottes.begin(), groottes.end());
    const auto p = groottes.begin() + std::ptrdiff_t(double(groottes.size() - 1) * 0.95);
    std::nth_element(groottes.begin(), p, groottes.end());
    const double fac = 1.15 * std::sqrt(*p) / std::sqrt(grootste);
    if (!(fac > 0) || !std::isfinite(fac)) return "1";
    return tweecijfers(fac);
}

void vraageigenfunctie() {
    dialoogkop();
    formuleregels({"Y=F(X) of X=F(Y); X, x, z; Y, y, w; i pi e 1e-3 + - * / ^ ** ( ) 2piz sin^2(X)",
                   "sin cos tan cot sec csc sinh cosh tanh asin acos atan asinh acosh atanh arcsin",
                   "arccos arctan exp ln log log10 log2 sqrt cbrt abs arg re im conj gamma, met ( )"});
    const std::string standaard = lijsten.eigen.laatste.empty() ? std::string(eigenstandaard) : lijsten.eigen.laatste;
    setColor(7);
    printLine(vertaal("F(X) = de functie van X, hoogstens 80 tekens :"));
    setColor(11);
    printLine(functieprompt(standaard));
    const int functierij = cursorRow();

    // The answers go to the figure only once the dialog is through: a dialog
    // left for the main menu leaves the figure as it was.
    Eigenfunctie e = lijsten.eigen;
    std::string regel, melding;
    float mmax, nmax;
    std::optional<std::string> fac;
    for (;;) {
        locate(functierij, 1);
        const std::optional<std::string> tekst = vraagfunctie(e.formule, standaard, regel, melding);
        if (!tekst) {
            dialoogverlaten = true;
            return;
        }
        e.tekst = *tekst;
        lijsten.eigen.laatste = e.laatste = e.tekst;  // kept also when the dialog is left

        // In the form X=F(Y) the grid lies over the Y plane: its lines and
        // bounds are named after y1 and y2.
        const bool yvlak = e.formule.omgekeerd;
        const auto vlak = [yvlak](const char* x, const char* y) { return yvlak ? y : x; };
        e.polair = vraagwaarde({vlak("1 = cartesisch rooster: lijnen x2 constant en lijnen x1 constant",
                                     "1 = cartesisch rooster: lijnen y2 constant en lijnen y1 constant"),
                                "2 = polair rooster: lijnen hoek constant en lijnen straal constant"},
                               "  -> Rooster ? (default=1) : ", 1, true, Waarde::keuze2) == 2;
        if (e.polair) {
            e.rvan = vraagwaarde({"rvan, rtot = straal van binnen- en buitenrand (rvan=0: een schijf)"},
                                 "  -> rvan? (default=0) : ", 0, true, Waarde::getal);
            e.rtot = vraagwaarde({}, "  -> rtot? (default=2) : ", 2, false, Waarde::getal);
            mmax = vraagwaarde({"mmax, nmax = aantal parameterlijnen 'hoek' en 'straal' (= fijnmazigheid figuur)"},
                               "  -> mmax? (default=36) : ", 36, true, Waarde::aantal);
            nmax = vraagwaarde({}, "  -> nmax? (default=10) : ", 10, false, Waarde::aantal);
        } else {
            e.x1van = vraagwaarde({vlak("x1van, x1tot, x2van, x2tot = grenzen van het rooster",
                                        "y1van, y1tot, y2van, y2tot = grenzen van het rooster")},
                                  vlak("  -> x1van? (default=-2) : ", "  -> y1van? (default=-2) : "), -2, true,
                                  Waarde::getal);
            e.x1tot = vraagwaarde({}, vlak("  -> x1tot? (default=2) : ", "  -> y1tot? (default=2) : "), 2, false,
                                  Waarde::getal);
            e.x2van = vraagwaarde({}, vlak("  -> x2van? (default=-2) : ", "  -> y2van? (default=-2) : "), -2, false,
                                  Waarde::getal);
            e.x2tot = vraagwaarde({}, vlak("  -> x2tot? (default=2) : ", "  -> y2tot? (default=2) : "), 2, false,
                                  Waarde::getal);
            mmax = vraagwaarde({vlak("mmax, nmax = aantal parameterlijnen x2 en x1 (= fijnmazigheid figuur)",
                                     "mmax, nmax = aantal parameterlijnen y2 en y1 (= fijnmazigheid figuur)")},
                               "  -> mmax? (default=20) : ", 20, true, Waarde::aantal);
            nmax = vraagwaarde({}, "  -> nmax? (default=20) : ", 20, false, Waarde::aantal);
        }
        bool gestopt = false;
        fac = eigenfactekst(e, mmax, nmax, &gestopt);
        if (gestopt) {
            dialoogverlaten = true;
            return;
        }
        if (fac) break;
        // Nothing to draw on this grid: the function is asked again, the
        // grid after it.
        for (int r = functierij; r <= 27; ++r) wisrij(r);
        regel = e.tekst;
        melding = vertaal("geen punt van het rooster heeft een eindige waarde");
    }

    const float f = vraagwaarde({"fac = aanpassingsfactor schermafmetingen :"},
                                fillIn("  -> fac ? (default=%s) :", {*fac}), parseNumber(*fac).value_or(1), true,
                                Waarde::fac);
    toestand.figuurtitel = fillIn(e.formule.omgekeerd ? "EIGEN FUNCTIE X=%s" : "EIGEN FUNCTIE Y=%s",
                                  {cp437Text(functiedeel(e.tekst))});
    lijsten.eigen = std::move(e);
    netwerk.mmax = mmax;
    netwerk.nmax = nmax;
    toestand.fac = f;
}

bool berekeneigenfunctie() {
    const Eigenfunctie& e = lijsten.eigen;
    const float mmax = netwerk.mmax, nmax = netwerk.nmax;
    const int hm = lushoogste(mmax, netwerk.x1.hoogstem());
    const int hn = lushoogste(nmax, netwerk.x1.hoogsten());
    netwerk.gaten = true;
    netwerk.waardeinx = e.formule.omgekeerd;  // X = F(Y): the value drawn is X
    // Each point depends on its own (m, n) only.
    const bool af = rekenrijen(hm + 1, hn + 1, [&](int m) {
        for (int n = 0; n <= hn; ++n) {
            float a1, a2;
            eigenpunt(e, mmax, nmax, m, n, a1, a2);
            netpunt(e.formule, a1, a2, netwerk.x1(m, n), netwerk.x2(m, n), netwerk.y1(m, n), netwerk.y2(m, n));
        }
    });
    // The lines are refined once the whole network is there.
    if (af) verfijneigenfunctie(e, mmax, nmax);
    return af;
}
