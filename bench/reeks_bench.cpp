// A whole drawing pass of each figure with its defaults, headless: the main
// menu's " -> AFBEELDEN", the network, the ten frames of the default series
// and the closing signal, up to the wait for a key. The script backend's
// virtual clock makes the pauses, refreshes and tunes cost no real time; the
// virtual seconds they stand for are reported beside the real time.
#include <benchmark/benchmark.h>

#include "console/backend/script/script.h"
#include "console/console.h"
#include "shell/hoofdlus.h"
#include "standaard.h"
#include "state/netwerk.h"

namespace {

// The series of the figure chosen, from the main menu's " -> AFBEELDEN".
void reeks_van(benchmark::State& state) {
    double virtueel = 0;
    int beelden = 0;
    for (auto _ : state) {
        ScriptBackend toetsen("enter");
        setBackend(&toetsen);
        try {
            hoofdlus();
        } catch (const ScriptExhausted&) {
        }
        setBackend(nullptr);
        virtueel = toetsen.now() - 36000.0;
        beelden = toetsen.framesEnded();
        benchmark::DoNotOptimize(screen.pixels.data());
    }
    state.counters["beelden"] = beelden;
    state.counters["virtueel_s"] = virtueel;
}

void Reeks_standaard(benchmark::State& state) {
    standaard::kies(int(state.range(0)));
    reeks_van(state);
}
BENCHMARK(Reeks_standaard)->DenseRange(0, 10)->Unit(benchmark::kMillisecond);

// The typed function's default (X^2+1)/(X^2-1) on a cartesian grid of 2000
// by 2000 lines: its segments judged, refined towards its two poles and
// broken there, once, then the ten frames drawn through the refined lines.
// The argument is the thread count: 1 the serial path, 0 every core.
void Reeks_eigenfunctie2000(benchmark::State& state) {
    const standaard::Draden draden(state, 0);
    standaard::kies(11, "\"(X^2+1)/(X^2-1)\" enter enter enter enter enter enter \"2000\" enter \"2000\" enter enter");
    reeks_van(state);
    state.counters["verfijnd"] = double(netwerk.fijn.segmenten.size());
    state.counters["fijnpunten"] = double(netwerk.fijn.punten.size());
}
BENCHMARK(Reeks_eigenfunctie2000)->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
