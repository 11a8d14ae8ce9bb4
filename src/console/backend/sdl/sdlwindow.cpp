/*
 * Owns the SDL window, renderer and texture, and translates between the 640x480 screen and
 * whatever size the window has. present() fills the texture from palette indices and draws it
 * where placement() says. toScreen() and pointsPerScreenPixel() use the same placement, so mouse
 * positions agree with the picture shown. The size is asked of SDL at each call and not kept, so a
 * resize needs no bookkeeping here.
 */
#include "console/backend/sdl/sdlwindow.h"

#include <algorithm>
#include <cstring>

#include "console/taal.h"

namespace {
// The Dutch text in the chosen language, then what SDL says.
std::string sdlError(const char* what) { return alsutf8(vertaal(what)) + ": " + SDL_GetError(); }
}  // namespace

int SdlWindow::wholeFactor(int width, int height) {
    // An area of 1920x1000 fits 3 times across and 2 times down, so the factor is 2.
    return std::max(1, std::min(width / screenWidth, height / screenHeight));
}

SDL_Rect SdlWindow::placement(int outputWidth, int outputHeight) {
    int w = screenWidth, h = screenHeight;
    // An output of 1920x1080 gives k = 2: a picture of 1280x960 at (320, 60). One of 320x400 gives
    // k = 0 and is narrower than 4:3, so the width decides: 320x240 at (0, 80).
    const int k = std::min(outputWidth / screenWidth, outputHeight / screenHeight);
    if (k >= 1) {
        w *= k;
        h *= k;
    } else if (outputWidth * screenHeight < outputHeight * screenWidth) {
        w = std::max(1, outputWidth);
        h = std::max(1, outputWidth * screenHeight / screenWidth);
    } else {
        h = std::max(1, outputHeight);
        w = std::max(1, outputHeight * screenWidth / screenHeight);
    }
    return {(outputWidth - w) / 2, (outputHeight - h) / 2, w, h};
}

SdlWindow::SdlWindow(const std::string& title) {
    // Pixels stay square and sharp at every size.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");

    int factor = 1;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) factor = wholeFactor(usable.w, usable.h);

    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, screenWidth * factor,
                               screenHeight * factor, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) throw SdlStartError(sdlError("kan geen venster openen"));

    // The frame of a window manager eats into the usable area: shrink the
    // factor until window and frame fit.
    int top = 0, left = 0, bottom = 0, right = 0;
    // A factor above 1 also proves that usable was filled in. With 1280x960 usable and a title bar
    // of 30, only 930 remain in height, and the factor falls from 2 to 1.
    if (factor > 1 && SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0) {
        const int fit = wholeFactor(usable.w - left - right, usable.h - top - bottom);
        if (fit < factor) {
            factor = fit;
            SDL_SetWindowSize(window_, screenWidth * factor, screenHeight * factor);
            SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
    }
    SDL_SetWindowMinimumSize(window_, screenWidth / 4, screenHeight / 4);

    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        // The text is fetched before the clean-up calls, which could change SDL's error. The
        // clean-up is done by hand because the destructor does not run when a constructor throws.
        const std::string why = sdlError("kan niet in het venster tekenen");
        SDL_DestroyWindow(window_);
        throw SdlStartError(why);
    }
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, screenWidth,
                                 screenHeight);
    if (!texture_) {
        const std::string why = sdlError("kan de schermtextuur niet maken");
        SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
        throw SdlStartError(why);
    }
}

SdlWindow::~SdlWindow() {
    // Freed in reverse order of creation, as the texture belongs to the renderer and the renderer
    // to the window.
    SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

void SdlWindow::present(const Screen& s) {
    std::array<Uint32, 16> argb;
    for (size_t i = 0; i < argb.size(); ++i)
        argb[i] = 0xFF000000u | Uint32(s.palette[i].r) << 16 | Uint32(s.palette[i].g) << 8 | Uint32(s.palette[i].b);

    void* pixels = nullptr;
    int pitch = 0;
    // If the lock fails, the texture keeps its earlier contents and those are drawn again.
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) == 0) {
        const uint8_t* from = s.pixels.data();
        for (int y = 0; y < screenHeight; ++y) {
            // Rows are stepped by pitch in bytes, since SDL may make a row longer than 640 pixels
            // of 4 bytes.
            auto* row = reinterpret_cast<Uint32*>(static_cast<uint8_t*>(pixels) + size_t(y) * size_t(pitch));
            // The mask keeps any pixel value within the 16 entries of the table.
            for (int x = 0; x < screenWidth; ++x) row[x] = argb[from[x] & 15];
            from += screenWidth;
        }
        SDL_UnlockTexture(texture_);
    }

    int ow = 0, oh = 0;
    if (SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0) SDL_GetWindowSize(window_, &ow, &oh);
    const SDL_Rect to = placement(ow, oh);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // Clearing paints the bars black and is needed each time, because the back buffer's contents
    // are not kept after a present.
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &to);
    SDL_RenderPresent(renderer_);
}

namespace {
// The window's size in its own coordinates and in output pixels (more of
// them on a high-density display).
void sizes(SDL_Window* w, SDL_Renderer* r, int& ww, int& wh, int& ow, int& oh) {
    SDL_GetWindowSize(w, &ww, &wh);
    if (SDL_GetRendererOutputSize(r, &ow, &oh) != 0) {
        ow = ww;
        oh = wh;
    }
    // Both sizes are made at least 1, because the callers divide by them.
    if (ww <= 0) ww = ow > 0 ? ow : 1;
    if (wh <= 0) wh = oh > 0 ? oh : 1;
}
}  // namespace

SDL_FPoint SdlWindow::toScreen(int x, int y) const {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    sizes(window_, renderer_, ww, wh, ow, oh);
    const SDL_Rect to = placement(ow, oh);
    if (to.w <= 0 || to.h <= 0) return {-1, -1};
    // In a 1280-wide window with 2560 output pixels across, x = 100 becomes output pixel 200; with
    // the picture 2560 wide, that is screen pixel 50.
    const double px = double(x) * ow / ww, py = double(y) * oh / wh;
    return {float((px - to.x) * screenWidth / to.w), float((py - to.y) * screenHeight / to.h)};
}

double SdlWindow::pointsPerScreenPixel() const {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    sizes(window_, renderer_, ww, wh, ow, oh);
    const SDL_Rect to = placement(ow, oh);
    if (to.w <= 0 || ow <= 0) return 1;
    // In that same window a screen pixel takes 4 output pixels, which are 2 window coordinates.
    return double(to.w) / screenWidth * ww / ow;
}

void SdlWindow::toggleFullscreen() {
    // The state is read from SDL instead of a flag of our own, so it holds even if something else
    // changed the mode.
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

double SdlWindow::refreshSeconds() const {
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0) display = 0;
    if (SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) return 1.0 / mode.refresh_rate;
    return 1.0 / 60.0;
}
