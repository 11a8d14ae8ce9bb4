// One present of the window backend: the palette-indexed screen converted
// into the texture and drawn, scaled, into the window. On the real display
// when there is one, else on SDL's dummy driver (software drawing, no screen).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "console/backend/sdl/sdlwindow.h"

namespace {
void Present(benchmark::State& state) {
    const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (!display && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError((std::string("no video: ") + SDL_GetError()).c_str());
        return;
    }
    {
        std::unique_ptr<SdlWindow> window;
        try {
            window = std::make_unique<SdlWindow>("fourview bench");
        } catch (const SdlStartError& e) {
            state.SkipWithError(e.what());
        }
        if (window) {
            static Screen s;
            for (int y = 0; y < screenHeight; ++y)
                for (int x = 0; x < screenWidth; ++x) s.pixel(x, y) = uint8_t((x ^ y) & 15);
            SDL_RendererInfo info{};
            SDL_GetRendererInfo(window->renderer(), &info);
            int w = 0, h = 0;
            SDL_GetRendererOutputSize(window->renderer(), &w, &h);
            state.SetLabel(std::string(SDL_GetCurrentVideoDriver()) + ", " + info.name + ", " + std::to_string(w) +
                           "x" + std::to_string(h));
            for (auto _ : state) {
                window->present(s);
                s.pixels[0] ^= 1;  // the screen changes between presents, as it does when drawing
            }
        }
    }
    SDL_Quit();
}
BENCHMARK(Present)->Unit(benchmark::kMicrosecond);
}  // namespace
