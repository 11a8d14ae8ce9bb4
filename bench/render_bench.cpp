// One figure frame as a rotation series draws it: projecteer and beeld, on
// the headless screen, where the frame's pauses cost no real time.
#include <benchmark/benchmark.h>

#include <iterator>
#include <string>

#include "console/backend/script/script.h"
#include "console/console.h"
#include "console/parallel.h"
#include "render/assenbeelden.h"
#include "render/beeld.h"
#include "render/venster.h"
#include "standaard.h"
#include "state/netkleuren.h"
#include "state/netwerk.h"
#include "state/projectie.h"
#include "state/reeks.h"
#include "state/toestand.h"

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
    const standaard::Draden draden(state, 2);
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
// The last argument of each benchmark below is the thread count: 1 is the
// serial path, 0 every core. Wall-clock time, as the threads share the work.
BENCHMARK(Figuurbeeld)
    ->ArgsProduct({{72}, {12}, {1, 0}})
    ->ArgsProduct({{1000}, {1000}, {1, 0}})
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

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

void beeld_van(benchmark::State& state, int nr, const char* keys, int lijnkleur = lijnkleurFamilies) {
    voorbereid(nr, keys);
    voorkeur.lijnkleur = float(lijnkleur);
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
void Projectie_standaard(benchmark::State& state) {
    const standaard::Draden draden(state, 1);
    projectie_van(state, int(state.range(0)), nullptr);
}
BENCHMARK(Projectie_standaard)->ArgsProduct({benchmark::CreateDenseRange(1, 10, 1), {1, 0}})->UseRealTime()->Unit(benchmark::kMicrosecond);

void Beeld_standaard(benchmark::State& state) {
    const standaard::Draden draden(state, 1);
    beeld_van(state, int(state.range(0)), nullptr);
}
BENCHMARK(Beeld_standaard)->ArgsProduct({benchmark::CreateDenseRange(1, 10, 1), {1, 0}})->UseRealTime()->Unit(benchmark::kMicrosecond);

// The densest network a dialog allows: the sinusoid with 2000 by 2000 lines.
constexpr const char* dichtste = "\"2000\" enter \"2000\" enter enter";

void Projectie_sinuoid2000(benchmark::State& state) {
    const standaard::Draden draden(state, 0);
    projectie_van(state, 8, dichtste);
}
BENCHMARK(Projectie_sinuoid2000)->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

void Beeld_sinuoid2000(benchmark::State& state) {
    const standaard::Draden draden(state, 0);
    beeld_van(state, 8, dichtste);
}
BENCHMARK(Beeld_sinuoid2000)->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);

// A dense network that a page draws in a few milliseconds a frame: the
// sinusoid with 500 by 500 lines (the page benchmark's second network).
void Beeld_sinuoid500(benchmark::State& state) {
    const standaard::Draden draden(state, 0);
    beeld_van(state, 8, "\"500\" enter \"500\" enter enter");
}
BENCHMARK(Beeld_sinuoid500)->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMicrosecond);

// A step by hand in a paused series, as a drag turns it: the frame at the
// next degree, projected and drawn without scan, pauses or waits.
void stap_van(benchmark::State& state, int nr, const char* keys) {
    voorbereid(nr, keys);
    ScriptBackend geentoetsen("");
    setBackend(&geentoetsen);
    float hoek = 40;
    reeks.gepauzeerd = true;
    for (auto _ : state) {
        hoek = hoek >= 360 ? 1 : hoek + 1;
        reeks.beeldnr = 1;
        reeks.rothoek = hoek;
        zetbeelden(projectie, draaibeelden(toestand.rotatienr, hoek * toestand.pi / 180, projectie));
        projecteer();
        beeld();
        benchmark::DoNotOptimize(screen.pixels.data());
    }
    reeks.gepauzeerd = false;
    setBackend(nullptr);
    state.SetItemsProcessed(state.iterations() * standaard::punten());
}

void Stap_standaard(benchmark::State& state) {
    const standaard::Draden draden(state, 1);
    stap_van(state, int(state.range(0)), nullptr);
}
BENCHMARK(Stap_standaard)->ArgsProduct({benchmark::CreateDenseRange(1, 10, 1), {1, 0}})->UseRealTime()->Unit(benchmark::kMicrosecond);

void Stap_sinuoid500(benchmark::State& state) {
    const standaard::Draden draden(state, 0);
    stap_van(state, 8, "\"500\" enter \"500\" enter enter");
}
BENCHMARK(Stap_sinuoid500)->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

void Stap_sinuoid2000(benchmark::State& state) {
    const standaard::Draden draden(state, 0);
    stap_van(state, 8, dichtste);
}
BENCHMARK(Stap_sinuoid2000)->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);

// Frames of the largest networks with extreme values typed at the prompts:
// every frame, whatever the values make of the figure, is drawn in well under
// a second.
struct Uiterst {
    const char* naam;
    int figuur;
    const char* keys;
};
constexpr Uiterst uitersten[] = {
    {"sinuoid 2000x2000 fac 1e-30", 8, "\"2000\" enter \"2000\" enter \"1e-30\" enter"},
    {"sinuoid 2000x2000 fac 1e30", 8, "\"2000\" enter \"2000\" enter \"1e30\" enter"},
    {"sinuoid 2000x2000 fac -1", 8, "\"2000\" enter \"2000\" enter \"-1\" enter"},
    {"sinuoid 2000x2000 fac 1.4e-45", 8, "\"2000\" enter \"2000\" enter \"1.4e-45\" enter"},
    {"sinuoid 2000x2000 fac 3.4028235e38", 8, "\"2000\" enter \"2000\" enter \"3.4028235e38\" enter"},
    {"quadsin 2000x2000 fac 1e-30", 9, "\"2000\" enter \"2000\" enter \"1e-30\" enter"},
    {"cirkel mmax 2000 deltr0 1e-30", 1, "\"2000\" enter \"1e-30\" enter enter enter"},
    {"cirkel mmax 2000 keuze 1.4e-45", 1, "\"2000\" enter enter \"1.4e-45\" enter enter"},
    {"cubische parabool mmax 2000 deltr0 -1e30", 10, "\"2000\" enter \"-1e30\" enter enter enter"},
    {"exponentieel mmax 2000 deltx1 -1 fac 1e-30", 4, "\"2000\" enter \"-1\" enter \"1e-30\" enter"},
    {"cosinus ds1 -1 ds2 -1 fac 1e-30", 6, "\"-1\" enter \"-1\" enter \"1e-30\" enter"},
};

void Beeld_uiterst(benchmark::State& state) {
    const Uiterst& u = uitersten[state.range(0)];
    setThreadCount(int(state.range(1)));
    state.SetLabel(std::string(u.naam) + (state.range(1) == 1 ? ", threads 1" : ", all threads"));
    beeld_van(state, u.figuur, u.keys);
    setThreadCount(0);
}
BENCHMARK(Beeld_uiterst)
    ->ArgsProduct({benchmark::CreateDenseRange(0, int(std::size(uitersten)) - 1, 1), {1, 0}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The network coloured by phase and modulus against the families' colours,
// one thread: a frame of each figure's default network and of the 500 by
// 500 sinusoid. The colours are worked out at the first frame; the later
// frames only look them up.
void beeld_gekleurd(benchmark::State& state, int nr, const char* keys) {
    const int lijnkleur = int(state.range(1));
    setThreadCount(1);
    state.SetLabel(lijnkleur == lijnkleurFamilies ? "families, threads 1" : "fase + modulus, threads 1");
    beeld_van(state, nr, keys, lijnkleur);
    voorkeur.lijnkleur = lijnkleurFamilies;
    setThreadCount(0);
}

void Beeld_lijnkleur_standaard(benchmark::State& state) { beeld_gekleurd(state, int(state.range(0)), nullptr); }
BENCHMARK(Beeld_lijnkleur_standaard)
    ->ArgsProduct({benchmark::CreateDenseRange(1, 10, 1), {lijnkleurFamilies, lijnkleurFaseModulus}})
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

void Beeld_lijnkleur_sinuoid500(benchmark::State& state) {
    beeld_gekleurd(state, 8, "\"500\" enter \"500\" enter enter");
}
BENCHMARK(Beeld_lijnkleur_sinuoid500)
    ->ArgsProduct({{8}, {lijnkleurFamilies, lijnkleurFaseModulus}})
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

// What the colouring costs once per drawing: the colours of every piece of
// the sinusoid's network worked out from its values, 500 by 500 and 2000 by
// 2000 lines, on one thread and on every core.
void Netkleuren_sinuoid(benchmark::State& state) {
    const standaard::Draden draden(state, 1);
    standaard::kies(8, state.range(0) == 500 ? "\"500\" enter \"500\" enter enter" : dichtste);
    standaard::bereken();
    kleurenschema();
    voorkeur.lijnkleur = lijnkleurFaseModulus;
    for (auto _ : state) {
        netwerk.nieuwegeneratie();  // as after a new computation
        werknetkleurenbij();
        benchmark::DoNotOptimize(netkleuren.m.data());
    }
    voorkeur.lijnkleur = lijnkleurFamilies;
    state.SetItemsProcessed(state.iterations() * standaard::punten());
}
BENCHMARK(Netkleuren_sinuoid)->ArgsProduct({{500, 2000}, {1, 0}})->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
