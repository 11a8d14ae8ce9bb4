// The console's drawing: lines into the screen and a full-screen fill.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "console/console.h"

namespace {
struct Segment {
    double x1, y1, x2, y2;
};

// A fixed mix, as a frame draws it: most lines short (a few pixels, the parts
// of a parameter curve), some across the screen (axes, the unit planes), some
// partly outside it so that clipping takes part.
std::vector<Segment> lineMix() {
    std::vector<Segment> mix;
    for (int i = 0; i < 1000; ++i) {
        const double a = i * 0.7, x = 320 + 300 * std::cos(a * 0.37), y = 240 + 220 * std::sin(a * 0.53);
        switch (i % 10) {
            case 0: mix.push_back({x, y, 639 - x, 479 - y}); break;              // long, across
            case 1: mix.push_back({x, y, x + 900 * std::cos(a), y + 900 * std::sin(a)}); break;  // leaves the screen
            default: mix.push_back({x, y, x + 6 * std::cos(a), y + 6 * std::sin(a)}); break;   // short
        }
    }
    return mix;
}

void Lines(benchmark::State& state) {
    screen = Screen{};
    setWindow(0, 0, 639, 479);
    const std::vector<Segment> mix = lineMix();
    int c = 1;
    for (auto _ : state) {
        for (const Segment& s : mix) drawLine(s.x1, s.y1, s.x2, s.y2, c);
        c = c % 15 + 1;
        benchmark::DoNotOptimize(screen.pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * int64_t(mix.size()));
}
BENCHMARK(Lines);

void FullScreenPaint(benchmark::State& state) {
    screen = Screen{};
    for (auto _ : state) {
        state.PauseTiming();
        screen.pixels.fill(0);
        state.ResumeTiming();
        paint(320, 240, 5);
        benchmark::DoNotOptimize(screen.pixels.data());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * int64_t(screen.pixels.size()));
}
BENCHMARK(FullScreenPaint);
}  // namespace
