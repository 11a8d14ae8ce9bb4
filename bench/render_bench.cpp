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

}  // namespace
