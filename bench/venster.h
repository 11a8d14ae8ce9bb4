#pragma once
// The window backend's window for a benchmark: on the real display when there
// is one, else on SDL's dummy driver (software drawing, no screen). Empty,
// with the reason in `fout`, when SDL gives none.
#include <cstdlib>
#include <memory>
#include <string>

#include "console/backend/sdl/sdlwindow.h"

namespace bench {

// SDL's video is started by the first call and stays up for the benchmark program.
inline std::unique_ptr<SdlWindow> venster(std::string& fout) {
    const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (!display && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        fout = std::string("no video: ") + SDL_GetError();
        return nullptr;
    }
    try {
        return std::make_unique<SdlWindow>("fourview bench");
    } catch (const SdlStartError& e) {
        fout = e.what();
        return nullptr;
    }
}

// What the window shows on: the video driver, the renderer and the output's size.
inline std::string beschrijving(const SdlWindow& w) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(w.renderer(), &info);
    int breedte = 0, hoogte = 0;
    SDL_GetRendererOutputSize(w.renderer(), &breedte, &hoogte);
    return std::string(SDL_GetCurrentVideoDriver()) + ", " + info.name + ", " + std::to_string(breedte) + "x" +
           std::to_string(hoogte);
}

}  // namespace bench
