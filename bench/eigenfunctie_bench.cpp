// The typed function's dialog and its stoppable computation on the densest
// grid: the dialog's whole time (fac's default from every point), and the
// time from Escape during a long computation to the main menu waiting for
// its next key.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "console/backend/script/script.h"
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
}  // namespace
