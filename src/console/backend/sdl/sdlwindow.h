#pragma once
// Room console/backend/: seen by the console only through backend.h; knows only its types.
// The window that shows the 640x480 screen: scaled by a whole factor,
// letterboxed, nearest-neighbour, with a desktop full-screen mode.
// Needs SDL's video subsystem to be running.
#include <SDL.h>

#include <array>
#include <stdexcept>
#include <string>

#include "console/screen.h"

// SDL could not give us a display or a window; what() names the cause.
struct SdlStartError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class SdlWindow {
public:
    explicit SdlWindow(const std::string& title);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Converts the palette indices to the texture and shows it.
    void present(const Screen& s);
    void toggleFullscreen();
    // One refresh of the window's display, in seconds; 1/60 where the
    // display does not say (Xvfb reports 0 Hz).
    double refreshSeconds() const;

    // A point of the window (in the coordinates of its mouse events) in
    // pixels of the 640x480 screen as the window shows it now; outside
    // 0..640, 0..480 on the bars around the picture.
    SDL_FPoint toScreen(int x, int y) const;
    // Window coordinates that one screen pixel takes across.
    double pointsPerScreenPixel() const;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }

    // Where the 640x480 picture goes in an output of the given size: the
    // largest whole factor that fits, centred; scaled down, keeping its
    // shape, only when the output is smaller than the screen.
    static SDL_Rect placement(int outputWidth, int outputHeight);
    // The largest whole factor by which the screen fits the given area, at least 1.
    static int wholeFactor(int width, int height);

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
};
