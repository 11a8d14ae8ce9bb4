#include "storm.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

#include "console/backend/script/script.h"
#include "console/screen.h"
#include "shell/hoofdlus.h"
#include "state/netwerk.h"
#include "state/reeks.h"
#include "state/toestand.h"
#include "support/proef.h"

namespace {

// splitmix64: small, and the same numbers for the same seed everywhere.
class Toeval {
public:
    explicit Toeval(uint64_t seed) : s_(seed) {}
    uint64_t volgende() {
        uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int onder(int n) { return int(volgende() % uint64_t(n)); }  // 0 .. n-1
    template <class T, size_t N>
    const T& uit(const T (&lijst)[N]) { return lijst[onder(int(N))]; }

private:
    uint64_t s_;
};

enum class Soort { pijlop, pijlneer, pijllinks, pijlrechts, enter, escape, plus, min, cijfer, punt, e, bksp, letter };

struct Gewogen {
    Soort soort;
    int gewicht;
};

// The mix. Arrows and Enter walk the pages; digits, ".", "e", "+" and "-"
// make numbers at the prompts, letters and Backspace spoil or mend them.
// Most Escapes come from the impatient user in stormscript, who keeps long
// series and scans of large networks affordable.
constexpr Gewogen mengsel[] = {
    {Soort::pijlop, 14}, {Soort::pijlneer, 14}, {Soort::pijllinks, 4}, {Soort::pijlrechts, 4},
    {Soort::enter, 10},  {Soort::escape, 7},    {Soort::plus, 3},      {Soort::min, 3},
    {Soort::cijfer, 12}, {Soort::punt, 2},     {Soort::e, 2},         {Soort::bksp, 3},
    {Soort::letter, 4},
};

const char* sleutel(Soort s, Toeval& t) {
    static const char* const cijfers[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    // No '#' or '"', which the script syntax keeps for itself; 'e' has its own weight.
    // Among them the keys of a typed function: names, operators, parentheses.
    static const char* const letters[] = {"a", "b", "x", "q", "z", "E", "K", "P", "H", "M", "j", "y", ",", "*",
                                          "X", "i", "s", "n", "(", ")", "^", "/", "p", "c", "o"};
    switch (s) {
        case Soort::pijlop: return "up";
        case Soort::pijlneer: return "down";
        case Soort::pijllinks: return "left";
        case Soort::pijlrechts: return "right";
        case Soort::enter: return "enter";
        case Soort::escape: return "esc";
        case Soort::plus: return "+";
        case Soort::min: return "-";
        case Soort::cijfer: return t.uit(cijfers);
        case Soort::punt: return ".";
        case Soort::e: return "e";
        case Soort::bksp: return "bksp";
        case Soort::letter: return t.uit(letters);
    }
    return "enter";
}

Soort kies(Toeval& t) {
    int totaal = 0;
    for (const Gewogen& g : mengsel) totaal += g.gewicht;
    int r = t.onder(totaal);
    for (const Gewogen& g : mengsel) {
        if (r < g.gewicht) return g.soort;
        r -= g.gewicht;
    }
    return Soort::enter;
}

// What the program was doing, for a failure message.
std::string toestandsbeeld() {
    std::ostringstream b;
    b << "figure " << toestand.figuurnr << " (mmax " << netwerk.mmax << ", nmax " << netwerk.nmax << "), frame "
      << reeks.beeldnr << " of " << voorkeur.aantalbeelden << " at " << reeks.rothoek << " degrees, options";
    for (int i = 1; i <= 7; ++i) b << ' ' << voorkeur.optiekleur[i];
    b << ", " << voorkeur.scanbeurten << " scan passes, screen colour " << voorkeur.schermkleur;
    return b.str();
}

// A bound of the storm was passed: the program hangs.
struct Stormfout {
    std::string wat;
};

// The storm's own bounds around the script backend, which it passes every
// call to.
//
// - An impatient user: when the program has run for `geduld` virtual seconds
//   since it last took a key at a wait, every poll answers Escape until it
//   waits for a key again. That bounds long legitimate work (a scanned series
//   of 360 images on a large network) in virtual time.
// - No hang: after that Escape, the program must wait for a key again within
//   `terugweg` virtual seconds; no series, Escape or not, has more frames
//   than a full turn of 360 images has (361), since the main loop waits for
//   a key after every series; and polling does not go on and on while the
//   virtual clock stands still.
class Stormbackend : public Backend {
public:
    static constexpr double geduld = 3600;    // virtual seconds
    static constexpr double terugweg = 900;   // virtual seconds
    static constexpr int langstereeks = 361;  // frames between two waits for a key
    static constexpr int peilgrens = 100000;  // polls at one moment of the virtual clock

    explicit Stormbackend(ScriptBackend& s) : s_(s), sinds_(s.now()) {}

    Key pollKey(const Screen& sc) override {
        bewaak();
        // A frame polls once per line of its network, up to 2001 times, before
        // the clock moves at its pause or its end.
        if (s_.now() != peilmoment_) {
            peilmoment_ = s_.now();
            peilingen_ = 0;
        }
        if (++peilingen_ > peilgrens)
            throw Stormfout{"the keyboard polled " + std::to_string(peilgrens) + " times without the clock moving, " +
                            toestandsbeeld()};
        if (ongeduldig_) return keyEscape;
        return s_.pollKey(sc);
    }
    Key waitKey(const Screen& sc) override {
        bewaak();
        ongeduldig_ = false;
        beelden_ = 0;
        Key k = s_.waitKey(sc);
        sinds_ = s_.now();
        return k;
    }
    void sleep(const Screen& sc, double seconds) override {
        s_.sleep(sc, seconds);
        bewaak();
    }
    void frameEnd(const Screen& sc) override {
        s_.frameEnd(sc);
        if (toestand.figuurnr != 0)
            grootstenet_ = std::max(grootstenet_, (double(netwerk.mmax) + 1) * (double(netwerk.nmax) + 1));
        meestebeelden_ = std::max(meestebeelden_, voorkeur.aantalbeelden);
        if (++beelden_ > langstereeks)
            throw Stormfout{"a series of more than " + std::to_string(langstereeks) + " frames, " + toestandsbeeld()};
        bewaak();
    }
    void play(const Screen& sc, std::string_view tune, const std::vector<Note>& notes) override {
        s_.play(sc, tune, notes);
        bewaak();
    }
    double clock() override { return s_.clock(); }
    [[noreturn]] void endProgram(const Screen& sc) override { s_.ScriptBackend::endProgram(sc); }

    int keerOngeduldig() const { return keer_; }
    double grootstenet() const { return grootstenet_; }
    float meestebeelden() const { return meestebeelden_; }

private:
    void bewaak() {
        const double nu = s_.now();
        if (!ongeduldig_ && nu - sinds_ > geduld) {
            ongeduldig_ = true;
            ++keer_;
        }
        // Counted from the moment patience ran out, so that one pause that
        // lasts a day is a hang too.
        if (ongeduldig_ && nu - (sinds_ + geduld) > terugweg)
            throw Stormfout{"no wait for a key within " + std::to_string(int(terugweg)) +
                            " virtual seconds of Escape, " + toestandsbeeld()};
    }

    ScriptBackend& s_;
    double sinds_;  // virtual time the program last took a key at a wait
    bool ongeduldig_ = false;
    int beelden_ = 0;  // frames since the last wait for a key
    double peilmoment_ = -1;
    int peilingen_ = 0;  // polls since the clock last moved
    int keer_ = 0;
    double grootstenet_ = 0;
    float meestebeelden_ = 0;
};

// Ends the process when one script runs past its wall-clock bound: a hang
// that no wait or poll of the backend would ever notice (a loop that never
// calls it) ends the run with its seed rather than stalling CI.
class Waakhond {
public:
    Waakhond() : draad_([this] { waak(); }) {}
    ~Waakhond() {
        {
            std::lock_guard<std::mutex> l(m_);
            stoppen_ = true;
        }
        cv_.notify_all();
        draad_.join();
    }
    void begin(uint64_t seed, double seconden) {
        std::lock_guard<std::mutex> l(m_);
        seed_ = seed;
        grens_ = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                        std::chrono::duration<double>(seconden));
        seconden_ = seconden;
        actief_ = true;
        cv_.notify_all();
    }
    void klaar() {
        std::lock_guard<std::mutex> l(m_);
        actief_ = false;
        cv_.notify_all();
    }

private:
    void waak() {
        std::unique_lock<std::mutex> l(m_);
        while (!stoppen_) {
            if (!actief_) {
                cv_.wait(l);
                continue;
            }
            if (cv_.wait_until(l, grens_) == std::cv_status::timeout && actief_ &&
                std::chrono::steady_clock::now() >= grens_) {
                std::fprintf(stderr, "storm seed %llu: still running after %.0f s of wall clock: a hang\n",
                             static_cast<unsigned long long>(seed_), seconden_);
                std::fflush(stderr);
                std::_Exit(1);
            }
        }
    }

    std::mutex m_;
    std::condition_variable cv_;
    bool actief_ = false, stoppen_ = false;
    uint64_t seed_ = 0;
    double seconden_ = 0;
    std::chrono::steady_clock::time_point grens_;
    std::thread draad_;
};

// The seed being run, for the last words of a process that a sanitizer or a
// signal ends: their own report does not know it.
std::atomic<uint64_t> huidigeseed{0};

void meldseed() {
    char tekst[64] = "storm seed ";
    size_t n = std::strlen(tekst);
    char cijfers[24];
    size_t k = 0;
    for (uint64_t v = huidigeseed.load(); k == 0 || v > 0; v /= 10) cijfers[k++] = char('0' + v % 10);
    while (k > 0) tekst[n++] = cijfers[--k];
    const char slot[] = " was running\n";
    std::memcpy(tekst + n, slot, sizeof slot - 1);
    n += sizeof slot - 1;
    [[maybe_unused]] const ssize_t w = write(2, tekst, n);
}

void laatstewoorden(int sig) {
    meldseed();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

double wandgrens() {
    const char* s = std::getenv("FOURVIEW_STORM_WALL");
    return s && std::atof(s) > 0 ? std::atof(s) : 300;
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// A sanitizer report ends the storm through abort(), whose signal names the
// seed (above); without this it would exit quietly.
extern "C" const char* __asan_default_options() { return "abort_on_error=1"; }
extern "C" const char* __ubsan_default_options() { return "abort_on_error=1:print_stacktrace=1"; }
#endif

Stormscript stormscript(uint64_t seed, int keys) {
    static const double vertragingen[] = {0, 0, 0.01, 0.05, 0.2, 1};
    // How long an impatient user lets a drawing run before Escape.
    static const double ongeduld[] = {0, 0, 0.05, 0.2, 1};
    static const double gaps[] = {0.01, 0.05, 0.1, 0.25, 0.5};
    static const double waits[] = {0.1, 1, 5};

    Toeval t(seed);
    Stormscript s;
    // A quarter of the scripts start in the last half hour before midnight,
    // so that the clock returns to 0 somewhere in the run: under the repeat
    // brake of a page, or in a clock wait of the variant.
    if (t.onder(4) == 0) s.klokbegin = 86400 - 1 - t.onder(1800);
    std::ostringstream out;
    out << "# storm seed " << seed << ", " << keys << " keys, --clock " << s.klokbegin << "\n";
    double gap = 0.25;
    int geschreven = 0;
    // One key, plain (after the gap) or timed (after `na` seconds).
    auto druk = [&](const char* sleutel, bool getimed, double na) {
        double wacht = 0;
        if (t.onder(100) == 0) {
            wacht = t.uit(waits);
            out << "wait " << wacht << ' ';
        }
        out << sleutel;
        if (getimed) out << '@' << na;
        s.sleuteltijd += (getimed ? na : gap) + wacht;
        out << (++geschreven % 20 == 0 ? '\n' : ' ');
    };
    int herhaal = 0;
    Soort herhaalsoort = Soort::pijlneer;
    while (geschreven < keys) {
        if (t.onder(150) == 0) {
            gap = t.uit(gaps);
            out << "gap " << gap << ' ';
        }
        // Now and then an arrow held down, or pressed again and again: the
        // way to the far items of a page.
        if (herhaal == 0 && t.onder(8) == 0) {
            static const Soort pijlen[] = {Soort::pijlop, Soort::pijlneer, Soort::pijllinks, Soort::pijlrechts};
            herhaalsoort = t.uit(pijlen);
            herhaal = 2 + t.onder(11);
        }
        Soort soort = herhaalsoort;
        if (herhaal > 0) --herhaal;
        else soort = kies(t);
        const bool getimed = t.onder(4) == 0;
        druk(sleutel(soort, t), getimed, getimed ? t.uit(vertragingen) : 0);
        // Enter, Left and Right may start a drawing; mostly the user cuts it
        // short with Escape, sooner or later. Elsewhere that Escape is one
        // more ignored or dropped key.
        const bool kiest = soort == Soort::enter || soort == Soort::pijllinks || soort == Soort::pijlrechts;
        if (kiest && geschreven < keys && t.onder(8) != 0) druk("esc", true, t.uit(ongeduld));
    }
    out << '\n';
    s.tekst = out.str();
    return s;
}

Stormuitslag storm(uint64_t seed, int keys) {
    static Waakhond waakhond;
    static const bool opgevangen = [] {
        for (int sig : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) std::signal(sig, laatstewoorden);
        return true;
    }();
    (void)opgevangen;
    huidigeseed = seed;
    const Stormscript script = stormscript(seed, keys);
    waakhond.begin(seed, wandgrens());
    const Stormuitslag u = storm(script);
    waakhond.klaar();
    return u;
}

Stormuitslag storm(const Stormscript& script) {
    Stormuitslag u;
    u.sleuteltijd = script.sleuteltijd;
    const auto begin = std::chrono::steady_clock::now();
    std::optional<Proef> p;
    std::optional<Stormbackend> b;
    try {
        p.emplace(script.tekst, script.klokbegin);
        b.emplace(p->script());
        // " -> END" is only a few keys away from the main menu; a run that
        // ends with keys left starts again on them, as a user would.
        for (bool verder = true; verder;) {
            verder = false;
            ++u.starts;
            screen = Screen{};
            setBackend(&*b);
            try {
                programma();
                u.wat = "the program returned";
            } catch (const ScriptExhausted&) {
                u.einde = Stormuitslag::wachtopToets;
            } catch (const ProgramEnd& e) {
                u.einde = Stormuitslag::beeindigd;
                if (e.status != 0) {
                    u.einde = Stormuitslag::fout;
                    u.wat = "ended with status " + std::to_string(e.status);
                }
                verder = e.status == 0 && p->script().keysLeft() > 0;
            }
        }
    } catch (const Stormfout& e) {
        u.einde = Stormuitslag::hangt;
        u.wat = e.wat;
    } catch (const ScriptError& e) {
        u.wat = "script line " + std::to_string(e.line) + ": " + e.message;
    } catch (const std::exception& e) {
        u.wat = std::string("exception: ") + e.what() + ", " + toestandsbeeld();
    } catch (...) {
        u.wat = "an unknown exception, " + toestandsbeeld();
    }
    u.wand = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    if (p) {
        u.virtueel = p->script().now() - script.klokbegin;
        u.toetsen = p->script().keysTaken();
        u.beelden = p->script().framesEnded();
    }
    if (b) {
        u.ongeduldig = b->keerOngeduldig();
        u.grootstenet = b->grootstenet();
        u.meestebeelden = b->meestebeelden();
    }
    return u;
}

std::string toestandsfout() {
    std::ostringstream f;
    auto heel = [](float x, float laag, float hoog) { return x == float(int(x)) && x >= laag && x <= hoog; };
    auto tweewaardig = [](float x) { return x == 7 || x == 11; };
    if (!heel(toestand.figuurnr, 0, 11)) f << "figuurnr " << toestand.figuurnr << "; ";
    if (toestand.rotatienr < 1 || toestand.rotatienr > 13) f << "rotatienr " << toestand.rotatienr << "; ";
    if (!heel(voorkeur.aantalbeelden, 1, 360)) f << "aantalbeelden " << voorkeur.aantalbeelden << "; ";
    if (voorkeur.stap != 360 / voorkeur.aantalbeelden) f << "stap " << voorkeur.stap << "; ";
    if (!heel(voorkeur.scanbeurten, 1, 9)) f << "scanbeurten " << voorkeur.scanbeurten << "; ";
    if (!heel(voorkeur.schermkleur, 1, 4)) f << "schermkleur " << voorkeur.schermkleur << "; ";
    if (!heel(voorkeur.kenmelodie, 1, 2)) f << "kenmelodie " << voorkeur.kenmelodie << "; ";
    for (int i = 1; i <= 7; ++i)
        if (!tweewaardig(voorkeur.optiekleur[i])) f << "optiekleur(" << i << ") " << voorkeur.optiekleur[i] << "; ";
    for (int i = 1; i <= 9; ++i)
        if (!tweewaardig(voorkeur.scanmodikleur[i]))
            f << "scanmodikleur(" << i << ") " << voorkeur.scanmodikleur[i] << "; ";
    if (reeks.onderbreken != 0 && reeks.onderbreken != 1) f << "onderbreken " << reeks.onderbreken << "; ";
    if (screen.row < 1 || screen.row > textRows || screen.column < 1 || screen.column > textColumns + 1)
        f << "cursor at " << screen.row << "," << screen.column << "; ";
    // Every page, dialog and frame that waits for a key shows some text.
    bool tekst = false;
    for (const TextCell& c : screen.text) tekst = tekst || (c.printed && c.color != 0 && c.ch != ' ');
    if (!tekst) f << "nothing on screen; ";
    return f.str();
}
