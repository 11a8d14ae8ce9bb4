// One present of the window backend: the palette-indexed screen converted
// into the texture and drawn, scaled, into the window. On the real display
// when there is one, else on SDL's dummy driver (software drawing, no screen).
#include <benchmark/benchmark.h>

#include <string>

#include "venster.h"

namespace {
void Present(benchmark::State& state) {
    std::string fout;
    const auto window = bench::venster(fout);
    if (!window) {
        state.SkipWithError(fout.c_str());
        return;
    }
    static Screen s;
    for (int y = 0; y < screenHeight; ++y)
        for (int x = 0; x < screenWidth; ++x) s.pixel(x, y) = uint8_t((x ^ y) & 15);
    state.SetLabel(bench::beschrijving(*window));
    for (auto _ : state) {
        window->present(s);
        s.pixels[0] ^= 1;  // the screen changes between presents, as it does when drawing
    }
}
BENCHMARK(Present)->Unit(benchmark::kMicrosecond);
}  // namespace
