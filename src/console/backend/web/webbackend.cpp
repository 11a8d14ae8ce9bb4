#include "console/backend/web/webbackend.h"

#include <emscripten.h>

#include <cmath>

// The page's side of each service (page.js holds fourviewPage).
EM_JS(void, fv_present, (const uint8_t* pixels, const uint8_t* palette), {
    fourviewPage.present(pixels, palette);
});
EM_JS(int, fv_take_key, (char* out), { return fourviewPage.takeKey(out); });
EM_JS(void, fv_play, (const double* notes, int count), { fourviewPage.play(notes, count); });
EM_JS(double, fv_clock, (), { return fourviewPage.clock(); });
EM_JS(void, fv_frame_done, (double workMs), { fourviewPage.frameDone(workMs); });
EM_JS(void, fv_ended, (), { fourviewPage.ended(); });
EM_JS(int, fv_language, (char* out, int room), { return fourviewPage.languageInto(out, room); });
EM_ASYNC_JS(void, fv_wait_key, (), { await fourviewPage.waitKey(); });
EM_ASYNC_JS(void, fv_sleep, (double ms), { await fourviewPage.sleep(ms); });
EM_ASYNC_JS(void, fv_next_frame, (), { await fourviewPage.nextFrame(); });
EM_ASYNC_JS(void, fv_yield, (), { await fourviewPage.yieldTask(); });

namespace {
double now() { return emscripten_get_now() / 1000.0; }

static_assert(sizeof(Rgb) == 3, "the page reads the palette as 16 times r, g, b");

Key takeKey() {
    char bytes[2];
    const int n = fv_take_key(bytes);
    return Key(bytes, size_t(n));
}
}  // namespace

WebBackend::WebBackend() { resumed_ = lastYield_ = now(); }

void WebBackend::show(const Screen& s) {
    const double t = now();
    fv_present(s.pixels.data(), &s.palette[0].r);
    lastPresent_ = now();
    resumed_ += lastPresent_ - t;  // the present is not the program's work
}

void WebBackend::beforeWait() { work_ += now() - resumed_; }

void WebBackend::afterWait() { resumed_ = lastYield_ = now(); }

Key WebBackend::pollKey(const Screen& s) {
    // Keys reach the page only while the program gives the browser a turn:
    // after a refresh's worth of drawing it gets one, with the screen shown.
    if (now() - lastYield_ >= refresh_) {
        show(s);
        beforeWait();
        fv_yield();
        afterWait();
    }
    return takeKey();
}

Key WebBackend::waitKey(const Screen& s) {
    show(s);
    for (;;) {
        Key k = takeKey();
        if (!k.empty()) return k;
        beforeWait();
        fv_wait_key();
        afterWait();
    }
}

void WebBackend::sleep(const Screen& s, double seconds) {
    show(s);
    if (!(seconds > 0) || !std::isfinite(seconds)) return;
    beforeWait();
    fv_sleep(seconds * 1000.0);
    afterWait();
}

void WebBackend::frameEnd(const Screen& s) {
    show(s);
    beforeWait();
    fv_frame_done(work_ * 1000.0);
    work_ = 0;
    fv_next_frame();
    afterWait();
}

void WebBackend::play(const Screen& s, std::string_view, const std::vector<Note>& notes) {
    show(s);
    std::vector<double> flat;
    flat.reserve(notes.size() * 3);
    for (const Note& n : notes) flat.insert(flat.end(), {n.frequency, n.soundSeconds, n.silentSeconds});
    fv_play(flat.data(), int(notes.size()));
    const double seconds = tuneSeconds(notes);
    if (!(seconds > 0) || !std::isfinite(seconds)) return;
    beforeWait();
    fv_sleep(seconds * 1000.0);
    afterWait();
}

std::string WebBackend::language() const {
    char code[16];
    const int n = fv_language(code, int(sizeof code));
    return std::string(code, size_t(n > 0 ? n : 0));
}

double WebBackend::clock() { return fv_clock(); }

void WebBackend::endProgram(const Screen& s) {
    show(s);
    fv_ended();
    throw ProgramEnd{0};
}
