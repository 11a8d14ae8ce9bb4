// One figure frame as a rotation series draws it: projecteer and beeld, on
// the headless screen, where the frame's pauses cost no real time.
#include <benchmark/benchmark.h>

#include "console/backend/script/script.h"
#include "console/console.h"
#include "figures/netwerk.h"
#include "render/assenbeelden.h"
#include "render/beeld.h"
#include "render/projectie.h"
#include "shell/toestand.h"
#include "standaard.h"

namespace {

// The parabola Y = X*X over the square -1..1 of the X plane, on a grid of
// (mmax + 1) by (nmax + 1) points.
void parabool(int mmax, int nmax) {
    netwerk.mmax = float(mmax);
    netwerk.nmax = float(nmax);
    netwerk.dimensioneer();
    projectie.u.dimensioneer(netwerk.mmax, netwerk.nmax);
    projectie.v.dimensioneer(netwerk.mmax, netwerk.nmax);
    for (int m = 0; m <= mmax; ++m)
        for (int n = 0; n <= nmax; ++n) {
            const float x1 = 2.0f * float(m) / float(mmax) - 1, x2 = 2.0f * float(n) / float(nmax) - 1;
            netwerk.x1(m, n) = x1;
            netwerk.x2(m, n) = x2;
            netwerk.y1(m, n) = x1 * x1 - x2 * x2;
            netwerk.y2(m, n) = 2 * x1 * x2;
        }
}

void Figuurbeeld(benchmark::State& state) {
    const int mmax = int(state.range(0)), nmax = int(state.range(1));
    beginwaarden();
    ScriptBackend geentoetsen("");
    setBackend(&geentoetsen);
    toestand.figuurnr = 3;
    toestand.fac = 1;
    kleurenschema();
    parabool(mmax, nmax);
    zetbeelden(projectie, draaibeelden(toestand.rotatienr, 40 * toestand.pi / 180, projectie));
    projecteer();
    venster();
    for (auto _ : state) {
        reeks.beeldnr = 1;  // a later frame of the series: the window is open
        reeks.rothoek = 40;
        projecteer();
        beeld();
        benchmark::DoNotOptimize(screen.pixels.data());
    }
    setBackend(nullptr);
    state.SetItemsProcessed(state.iterations() * int64_t(mmax + 1) * int64_t(nmax + 1));
}
BENCHMARK(Figuurbeeld)->Args({72, 12})->Args({1000, 1000})->Unit(benchmark::kMicrosecond);

// The network of a figure as the main loop prepares it, with the images of
// the second frame of the default series (mode 4 at 40 degrees) and the
// window of its first frame open.
void voorbereid(int nr, const char* keys) {
    standaard::kies(nr, keys);
    standaard::bereken();
    zetbeelden(projectie, draaibeelden(toestand.rotatienr, 0, projectie));
    projecteer();
    reeks.beeldnr = 0;
    reeks.rothoek = 0;
    ScriptBackend geentoetsen("");
    setBackend(&geentoetsen);
    venster();
    setBackend(nullptr);
    zetbeelden(projectie, draaibeelden(toestand.rotatienr, 40 * toestand.pi / 180, projectie));
}

void projectie_van(benchmark::State& state, int nr, const char* keys) {
    voorbereid(nr, keys);
    for (auto _ : state) {
        projecteer();
        benchmark::DoNotOptimize(projectie.schaal);
    }
    state.SetItemsProcessed(state.iterations() * standaard::punten());
}

void beeld_van(benchmark::State& state, int nr, const char* keys) {
    voorbereid(nr, keys);
    ScriptBackend geentoetsen("");
    setBackend(&geentoetsen);
    for (auto _ : state) {
        reeks.beeldnr = 1;  // a later frame of the series: the window is open
        reeks.rothoek = 40;
        projecteer();
        beeld();
        benchmark::DoNotOptimize(screen.pixels.data());
    }
    setBackend(nullptr);
    state.SetItemsProcessed(state.iterations() * standaard::punten());
}

// Each figure's default network (figuurnr 1..10).
void Projectie_standaard(benchmark::State& state) { projectie_van(state, int(state.range(0)), nullptr); }
BENCHMARK(Projectie_standaard)->DenseRange(1, 10)->Unit(benchmark::kMicrosecond);

void Beeld_standaard(benchmark::State& state) { beeld_van(state, int(state.range(0)), nullptr); }
BENCHMARK(Beeld_standaard)->DenseRange(1, 10)->Unit(benchmark::kMicrosecond);

// The densest network a dialog allows: the sinusoid with 2000 by 2000 lines.
constexpr const char* dichtste = "\"2000\" enter \"2000\" enter enter";

void Projectie_sinuoid2000(benchmark::State& state) { projectie_van(state, 8, dichtste); }
BENCHMARK(Projectie_sinuoid2000)->Unit(benchmark::kMillisecond);

void Beeld_sinuoid2000(benchmark::State& state) { beeld_van(state, 8, dichtste); }
BENCHMARK(Beeld_sinuoid2000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
