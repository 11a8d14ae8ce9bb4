// The typed function's dialog and its stoppable computation on the densest
// grid: the dialog's whole time (fac's default from every point), and the
// time from Escape during a long computation to the main menu waiting for
// its next key.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "console/backend/script/script.h"
#include "figures/eigenfijn.h"
#include "figures/eigenfunctie.h"
#include "figures/rekenrijen.h"
#include "figures/figuren.h"
#include "figures/figuurlijsten.h"
#include "figures/formule.h"
#include "shell/hoofdlus.h"
#include "standaard.h"
#include "state/netwerk.h"
#include "state/toestand.h"

namespace {
using Klok = std::chrono::steady_clock;

const char* const dialoog2000 = "enter enter enter enter enter enter \"2000\" enter \"2000\" enter enter";

// The dialog with the default function and 2000 by 2000 lines, from its
// header to fac's answer.
void Dialoog_eigenfunctie2000(benchmark::State& state) {
    const standaard::Draden draden(state, 0);
    for (auto _ : state) {
        beginwaarden();
        screen = Screen{};
        ScriptBackend toetsen(dialoog2000);
        setBackend(&toetsen);
        toestand.figuurtitel = "EIGEN FUNCTIE Y=F(X)";
        vraageigenfunctie();
        setBackend(nullptr);
        benchmark::DoNotOptimize(toestand.fac);
    }
}
BENCHMARK(Dialoog_eigenfunctie2000)->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

// The main menu's " -> AFBEELDEN" taken from the script; during the
// computation Escape comes `na` seconds on; the main menu's next wait for a
// key ends the run, its moment noted.
class Escapeproef : public ScriptBackend {
public:
    explicit Escapeproef(double na) : ScriptBackend("enter"), na_(na) {}
    Key pollKey(const Screen& s) override {
        if (wachten_ == 1 && !gegeven_ && Klok::now() - start_ >= std::chrono::duration<double>(na_)) {
            // Pressed at start + na: the time counts from there, the wait
            // for the computation's next look included.
            gegeven_ = true;
            escape_ = start_ + std::chrono::duration_cast<Klok::duration>(std::chrono::duration<double>(na_));
            return keyEscape;
        }
        return ScriptBackend::pollKey(s);
    }
    Key waitKey(const Screen& s) override {
        if (wachten_++ == 0) {
            start_ = Klok::now();
            return ScriptBackend::waitKey(s);
        }
        menu_ = Klok::now();
        throw ScriptExhausted{};
    }
    bool gegeven() const { return gegeven_; }
    double seconden() const { return std::chrono::duration<double>(menu_ - escape_).count(); }

private:
    double na_;
    bool gegeven_ = false;
    int wachten_ = 0;
    Klok::time_point start_, escape_, menu_;
};

// X^X^...^X with 40 X's on 2000 by 2000 lines: 11.7 s of one thread's work.
// Escape half a second into it; the time reported is Escape to the main
// menu, drawn and waiting.
void Escape_eigenfunctie2000(benchmark::State& state) {
    const standaard::Draden draden(state, 0);
    std::string x = "X";
    for (int i = 1; i < 40; ++i) x += "^X";
    for (auto _ : state) {
        state.PauseTiming();
        // The dialog's answers set as it sets them, without its own pass over
        // the grid for fac's default.
        standaard::kies(11);
        lijsten.eigen.formule = leesformule(x).formule;
        netwerk.mmax = netwerk.nmax = 2000;
        Escapeproef toetsen(0.5);
        setBackend(&toetsen);
        state.ResumeTiming();
        try {
            hoofdlus();
        } catch (const ScriptExhausted&) {
        }
        setBackend(nullptr);
        if (!toetsen.gegeven()) state.SkipWithError("the computation ended before Escape");
        state.SetIterationTime(toetsen.seconden());
    }
}
BENCHMARK(Escape_eigenfunctie2000)->Arg(1)->Arg(0)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// Escape pressed at a moment: taken by the first look for it from then on.
class Escapeop : public ScriptBackend {
public:
    explicit Escapeop(Klok::time_point t) : ScriptBackend(""), moment_(t) {}
    Key pollKey(const Screen& s) override {
        if (!gegeven_ && Klok::now() >= moment_) {
            gegeven_ = true;
            return keyEscape;
        }
        return ScriptBackend::pollKey(s);
    }
    bool gegeven() const { return gegeven_; }

private:
    Klok::time_point moment_;
    bool gegeven_ = false;
};

// The network of f on 2000 by 2000 lines, its points computed.
void punten2000(const char* f) {
    standaard::kies(11);
    lijsten.eigen.formule = leesformule(f).formule;
    netwerk.mmax = netwerk.nmax = 2000;
    netwerk.dimensioneer();
    ScriptBackend geen("");
    setBackend(&geen);
    const int h = netwerk.x1.hoogstem();
    rekenrijen(h + 1, h + 1, [&](int m) {
        for (int n = 0; n <= h; ++n) {
            float a1, a2;
            eigenpunt(lijsten.eigen, 2000, 2000, m, n, a1, a2);
            netpunt(lijsten.eigen.formule, a1, a2, netwerk.x1(m, n), netwerk.x2(m, n), netwerk.y1(m, n),
                    netwerk.y2(m, n));
        }
    });
    setBackend(nullptr);
}

// arg(exp(1000iX)*exp(1000X)) on 2000 by 2000 lines, whose refinement is
// long (1.4 s on one thread): Escape 50 ms into it; the time reported is
// from Escape to the refinement's end, the wait for its next look included.
// (From there to the main menu is the same way as from a stopped network,
// above.)
void Escape_verfijning2000(benchmark::State& state) {
    const standaard::Draden draden(state, 0);
    for (auto _ : state) {
        state.PauseTiming();
        punten2000("arg(exp(1000iX)*exp(1000X))");
        const Klok::time_point moment = Klok::now() + std::chrono::milliseconds(50);
        Escapeop toetsen(moment);
        setBackend(&toetsen);
        state.ResumeTiming();
        const bool af = verfijneigenfunctie(lijsten.eigen, 2000, 2000);
        const Klok::time_point einde = Klok::now();
        setBackend(nullptr);
        if (af || !toetsen.gegeven()) state.SkipWithError("the refinement ended before Escape");
        else state.SetIterationTime(std::chrono::duration<double>(einde - moment).count());
    }
}
BENCHMARK(Escape_verfijning2000)->Arg(1)->Arg(0)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// The process's peak and present resident memory, in kB.
long long geheugen(const char* veld) {
    std::ifstream f("/proc/self/status");
    std::string regel;
    while (std::getline(f, regel))
        if (regel.rfind(veld, 0) == 0) return std::stoll(regel.substr(std::string(veld).size()));
    return -1;
}

// The refined points' peak memory above the plain grid at 2000 by 2000: the
// network computed, the peak reset, then the refinement alone (counter
// "MB", the peak resident set above what the network held before it, and
// "punten", the refined points kept).
void Verfijning_geheugen2000(benchmark::State& state) {
    const standaard::Draden draden(state, 1);
    const char* const functies[] = {"arg(exp(1000iX))", "arg(exp(1000iX)*exp(1000X))", "(X^2+1)/(X^2-1)"};
    const char* const functie = functies[state.range(0)];
    double mb = 0, punten = 0;
    for (auto _ : state) {
        state.PauseTiming();
        punten2000(functie);
        ScriptBackend geen("");
        setBackend(&geen);
        netwerk.fijn.wis();
        netwerk.fijn = Fijnlijnen{};
        const long long voor = geheugen("VmRSS:");
        { std::ofstream("/proc/self/clear_refs") << "5"; }
        state.ResumeTiming();
        verfijneigenfunctie(lijsten.eigen, 2000, 2000);
        state.PauseTiming();
        // The projections every frame fills, as the window's drawing has them.
        netwerk.fijn.u.resize(netwerk.fijn.punten.size());
        netwerk.fijn.v.resize(netwerk.fijn.punten.size());
        const long long piek = std::max(geheugen("VmHWM:"), geheugen("VmRSS:"));
        mb = double(piek - voor) / 1024;
        punten = double(netwerk.fijn.punten.size());
        setBackend(nullptr);
        state.ResumeTiming();
    }
    state.counters["MB"] = mb;
    state.counters["punten"] = punten;
    state.SetLabel(std::string(functie) + ", " + (state.range(1) ? "threads " + std::to_string(state.range(1)) : "all threads"));
}
BENCHMARK(Verfijning_geheugen2000)
    ->Args({0, 1})->Args({0, 0})->Args({1, 1})->Args({1, 0})->Args({2, 1})
    ->Iterations(1)->Unit(benchmark::kMillisecond);
}  // namespace
