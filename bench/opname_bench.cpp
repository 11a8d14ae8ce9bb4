// The record of what was drawn, beside the pixels: what keeping it costs a
// frame (one thread, as it is drawn into the screen and into the layers
// alike), its memory, and the SVG drawing made from it, its size and the
// time to write it.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "console/backend/picture/svg.h"
#include "console/backend/script/script.h"
#include "console/console.h"
#include "render/assenbeelden.h"
#include "render/beeld.h"
#include "render/venster.h"
#include "standaard.h"
#include "state/projectie.h"
#include "state/reeks.h"
#include "state/toestand.h"

namespace {
constexpr const char* sinuoid500 = "\"500\" enter \"500\" enter enter";
constexpr const char* sinuoid2000 = "\"2000\" enter \"2000\" enter enter";

// Figure nr with its dialog answered by keys, prepared as the main loop
// does, at the second frame of the default series (mode 4 at 40 degrees).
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

void frame() {
    reeks.beeldnr = 1;  // a later frame of the series: the window is open
    reeks.rothoek = 40;
    projecteer();
    beeld();
}

size_t recordBytes(const DrawingRecord& r) {
    return r.items.capacity() * sizeof(DrawingRecord::Item) + r.points.capacity() * sizeof(RecordPoint);
}

// A frame drawn with the record kept (1) or not (0).
void frame_van(benchmark::State& state, int nr, const char* keys, bool kept) {
    voorbereid(nr, keys);
    ScriptBackend geentoetsen("");
    setBackend(&geentoetsen);
    recordDrawing(kept);
    for (auto _ : state) {
        frame();
        benchmark::DoNotOptimize(screen.pixels.data());
    }
    state.counters["record_MB"] = double(recordBytes(screen.record)) / 1e6;
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    state.counters["maxrss_MB"] = double(use.ru_maxrss) / 1e3;  // the whole run's peak so far
    recordDrawing(false);
    setBackend(nullptr);
    state.SetItemsProcessed(state.iterations() * standaard::punten());
}

void Opname_standaard(benchmark::State& state) {
    setThreadCount(1);
    state.SetLabel(state.range(1) ? "recorded" : "not recorded");
    frame_van(state, int(state.range(0)), nullptr, state.range(1) != 0);
    setThreadCount(0);
}
BENCHMARK(Opname_standaard)->ArgsProduct({benchmark::CreateDenseRange(1, 10, 1), {0, 1}})->Unit(benchmark::kMicrosecond);

void Opname_sinuoid500(benchmark::State& state) {
    setThreadCount(1);
    state.SetLabel(state.range(0) ? "recorded" : "not recorded");
    frame_van(state, 8, sinuoid500, state.range(0) != 0);
    setThreadCount(0);
}
BENCHMARK(Opname_sinuoid500)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The record's memory for the densest network, every thread drawing.
void Opname_sinuoid2000(benchmark::State& state) {
    frame_van(state, 8, sinuoid2000, state.range(0) != 0);
}
BENCHMARK(Opname_sinuoid2000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(0.5);

// The SVG drawing of a recorded frame: its size, and the time to make it.
void svg_van(benchmark::State& state, int nr, const char* keys) {
    voorbereid(nr, keys);
    ScriptBackend geentoetsen("");
    setBackend(&geentoetsen);
    recordDrawing(true);
    frame();
    size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        svgTo(screen, [&](std::string_view piece) { bytes += piece.size(); });
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["svg_kB"] = double(bytes) / 1e3;
    state.counters["record_MB"] = double(recordBytes(screen.record)) / 1e6;
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
    recordDrawing(false);
    setBackend(nullptr);
}

void Svg_standaard(benchmark::State& state) { svg_van(state, int(state.range(0)), nullptr); }
BENCHMARK(Svg_standaard)->DenseRange(1, 10, 1)->Unit(benchmark::kMicrosecond);

void Svg_sinuoid500(benchmark::State& state) { svg_van(state, 8, sinuoid500); }
BENCHMARK(Svg_sinuoid500)->Unit(benchmark::kMillisecond);

void Svg_sinuoid2000(benchmark::State& state) { svg_van(state, 8, sinuoid2000); }
BENCHMARK(Svg_sinuoid2000)->Unit(benchmark::kMillisecond)->Iterations(2);
}  // namespace
