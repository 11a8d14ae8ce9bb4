// A step of the pause turned by hand: one degree more in the plane x1-x2,
// the turns composed onto the series' images and the frame drawn as the
// pause draws it (no pauses, no wait), on the headless screen. And the
// pictures a second a drag gets in the window, where each step is drawn and
// presented on the display's refresh.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <thread>

#include "console/backend/script/script.h"
#include "console/console.h"
#include "render/assenbeelden.h"
#include "render/beeld.h"
#include "render/handdraai.h"
#include "render/venster.h"
#include "standaard.h"
#include "state/netwerk.h"
#include "state/projectie.h"
#include "state/reeks.h"
#include "state/toestand.h"
#include "venster.h"

namespace {

// The figure's network as the main loop prepares it, its series' first
// frame's window open and the series paused at 0 degrees.
void gepauzeerd(int nr, const char* keys) {
    standaard::kies(nr, keys);
    standaard::bereken();
    zetbeelden(projectie, draaibeelden(toestand.rotatienr, 0, projectie));
    projecteer();
    reeks.beeldnr = 0;
    reeks.rothoek = 0;
    reeks.hand = Handdraai{};
    ScriptBackend geentoetsen("");
    setBackend(&geentoetsen);
    venster();
    setBackend(nullptr);
}

// One step: a degree on in x1-x2, the frame at the series' angle turned by hand.
void stap() {
    handdraai(reeks.hand, 1, 1);
    reeks.beeldnr = 0;
    reeks.gepauzeerd = true;
    zetbeelden(projectie, handgedraaid(draaibeelden(toestand.rotatienr, 0, projectie), reeks.hand));
    projecteer();
    beeld();
    reeks.gepauzeerd = false;
}

void stappen(benchmark::State& state) {
    ScriptBackend geentoetsen("");
    setBackend(&geentoetsen);
    for (auto _ : state) {
        stap();
        benchmark::DoNotOptimize(screen.pixels.data());
    }
    setBackend(nullptr);
    state.SetItemsProcessed(state.iterations() * standaard::punten());
}

// Each figure's default network (figuurnr 1..10); a display frame is 16.7 ms.
void Handstap_standaard(benchmark::State& state) {
    const standaard::Draden draden(state, 1);
    gepauzeerd(int(state.range(0)), nullptr);
    stappen(state);
}
BENCHMARK(Handstap_standaard)->ArgsProduct({benchmark::CreateDenseRange(1, 10, 1), {1}})->UseRealTime()->Unit(benchmark::kMillisecond);

// The sinusoid on 500 by 500 lines, on one thread.
void Handstap_sinuoid500(benchmark::State& state) {
    const standaard::Draden draden(state, 0);
    gepauzeerd(8, "\"500\" enter \"500\" enter enter");
    stappen(state);
}
BENCHMARK(Handstap_sinuoid500)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// Dragging the sinusoid on 2000 by 2000 lines with every core: pictures a
// second in the window (items per second). The argument is the schedule of
// a step: 2 as the window had it, presented at the frame's end, held there a
// refresh and presented again at the wait for a key; 1 as it has it now,
// presented once, a refresh after the picture before, and left on the
// screen while the next step is drawn.
void Slepen_sinuoid2000(benchmark::State& state) {
    std::string fout;
    const auto window = bench::venster(fout);
    if (!window) {
        state.SkipWithError(fout.c_str());
        return;
    }
    const standaard::Draden draden(state, 1);
    gepauzeerd(8, "\"2000\" enter \"2000\" enter enter");
    const bool tweemaal = state.range(0) == 2;
    using Klok = std::chrono::steady_clock;
    const auto verversing = std::chrono::duration_cast<Klok::duration>(std::chrono::duration<double>(window->refreshSeconds()));
    ScriptBackend geentoetsen("");
    setBackend(&geentoetsen);
    auto getoond = Klok::now() - verversing;
    for (auto _ : state) {
        stap();
        if (tweemaal) {
            window->present(screen);
            getoond = Klok::now();
            std::this_thread::sleep_until(getoond + verversing);
            window->present(screen);
        } else {
            std::this_thread::sleep_until(getoond + verversing);
            window->present(screen);
            getoond = Klok::now();
        }
    }
    setBackend(nullptr);
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(bench::beschrijving(*window) + ", threads " + std::to_string(threadCount()));
}
BENCHMARK(Slepen_sinuoid2000)->ArgsProduct({{2, 1}, {0}})->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
