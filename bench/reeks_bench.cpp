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

namespace {

void Reeks_standaard(benchmark::State& state) {
    const int nr = int(state.range(0));
    standaard::kies(nr);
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
BENCHMARK(Reeks_standaard)->DenseRange(0, 10)->Unit(benchmark::kMillisecond);

}  // namespace
