// The network of each figure with its default parameters, as the main loop
// computes it before every drawing: dimensioning, reading step, computation.
#include <benchmark/benchmark.h>

#include <cmath>

#include "console/backend/script/script.h"
#include "figures/figuren.h"
#include "figures/wandelingen.h"
#include "standaard.h"
#include "state/netwerk.h"
#include "state/toestand.h"

namespace {

struct Standaard {
    void (*dialoog)();
    const char* enters;
};

constexpr Standaard dialogen[12] = {
    {nullptr, ""},
    {vraagcirkel, "enter enter enter enter"},
    {vraagdubbelhyperbool, "enter enter enter enter"},
    {vraagcosecans, "enter"},
    {vraagexponentieel, "enter enter enter"},
    {vraagparabool, "enter enter enter enter"},
    {vraagcosinus, "enter enter enter"},
    {vraagtangens, "enter"},
    {vraagsinuoid, "enter enter enter"},
    {vraagquadsin, "enter enter enter"},
    {vraagcubischeparabool, "enter enter enter enter"},
    {vraageigenfunctie, "enter enter enter enter enter enter enter enter enter"},
};

void Netwerkberekening(benchmark::State& state) {
    const int nr = int(state.range(0));
    beginwaarden();
    ScriptBackend toetsen(dialogen[nr].enters);
    setBackend(&toetsen);
    dialogen[nr].dialoog();
    setBackend(nullptr);
    toestand.figuurnr = float(nr);
    for (auto _ : state) {
        netwerk.dimensioneer();
        berekenfiguur();
        benchmark::DoNotOptimize(netwerk.y1(0, 0));
    }
    state.SetItemsProcessed(state.iterations() * int64_t(netwerk.x1.hoogstem() + 1) *
                            int64_t(netwerk.x1.hoogsten() + 1));
}
BENCHMARK(Netwerkberekening)->DenseRange(1, 11);

// The densest network a dialog allows: the sinusoid with 2000 by 2000 lines,
// the four grids and the two projected ones dimensioned as the main loop does.
void Netwerkberekening_sinuoid2000(benchmark::State& state) {
    const standaard::Draden draden(state, 0);
    standaard::kies(8, "\"2000\" enter \"2000\" enter enter");
    for (auto _ : state) {
        standaard::bereken();
        benchmark::DoNotOptimize(netwerk.y1(2000, 2000));
    }
    state.SetItemsProcessed(state.iterations() * standaard::punten());
}
// The last argument is the thread count: 1 the serial path, 0 every core.
BENCHMARK(Netwerkberekening_sinuoid2000)->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

// The computation alone, without dimensioning the grids, of figure nr with
// its dialog answered with the keys.
void berekening_van(benchmark::State& state, int nr, const char* keys) {
    const standaard::Draden draden(state, 0);
    standaard::kies(nr, keys);
    standaard::bereken();
    for (auto _ : state) {
        berekenfiguur();
        benchmark::DoNotOptimize(netwerk.y1(2000, 2000));
    }
    state.SetItemsProcessed(state.iterations() * standaard::punten());
}

void Berekening_sinuoid2000(benchmark::State& state) { berekening_van(state, 8, "\"2000\" enter \"2000\" enter enter"); }
BENCHMARK(Berekening_sinuoid2000)->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

// The typed function (X^2+1)/(X^2-1) evaluated on a cartesian grid of 2000
// by 2000 lines: each point read from the program.
void Berekening_eigenfunctie2000(benchmark::State& state) {
    berekening_van(state, 11,
                   "\"(X^2+1)/(X^2-1)\" enter enter enter enter enter enter \"2000\" enter \"2000\" enter enter");
}
BENCHMARK(Berekening_eigenfunctie2000)->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

// The longest walks: lists that fill all 51 entries.
void VolleWandeling(benchmark::State& state) {
    const float pi = 4 * std::atan(1.0f);
    for (auto _ : state) {
        benchmark::DoNotOptimize(cirkelwaarden(0.1f));
        benchmark::DoNotOptimize(exponentieelwaarden(0.2f));
        benchmark::DoNotOptimize(cosinusx1waarden(0.14f, pi));
    }
}
BENCHMARK(VolleWandeling);

}  // namespace
