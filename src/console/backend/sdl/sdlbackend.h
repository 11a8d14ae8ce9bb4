#pragma once
// Room console/backend/: seen by the console only through backend.h; knows only its types.
// The window backend of fourview: SDL2 window, keyboard, clock and speaker.
#include <array>
#include <deque>
#include <memory>
#include <string>

#include "console/backend/backend.h"
#include "console/backend/sdl/sdlaudio.h"
#include "console/backend/sdl/sdlmouse.h"
#include "console/backend/sdl/sdlpictures.h"
#include "console/backend/sdl/sdlwindow.h"

class SdlBackend : public Backend {
public:
    // A PC's keyboard buffer holds 15 keys; more are dropped.
    static constexpr size_t typeAheadKeys = 15;
    // While a text is typed, a paste or fast typing arrives whole; this
    // many keys wait at most.
    static constexpr size_t textKeys = 4096;

    // Starts SDL and opens the window with the given title, which also names
    // the program in its messages. Throws
    // SdlStartError naming the cause when there is no display.
    explicit SdlBackend(const std::string& title);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    Key pollKey(const Screen& s) override;
    Key waitKey(const Screen& s) override;
    void textEntry(bool on) override { text_ = on; }
    void sleep(const Screen& s, double seconds) override;
    void frameEnd(const Screen& s) override;
    void play(const Screen& s, std::string_view tune, const std::vector<Note>& notes) override;
    double clock() override;
    [[noreturn]] void endProgram(const Screen& s) override;

    SdlWindow& window() { return *window_; }
    bool silent() const { return audio_->silent(); }
    bool soundOpen() const { return audio_->open(); }
    size_t keysWaiting() const { return typeAhead_.size(); }
    unsigned long presents() const { return presents_; }  // pictures presented so far
    ScreenSaver& saver() { return *saver_; }

private:
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<SdlAudio> audio_;
    std::unique_ptr<ScreenSaver> saver_;
    std::deque<Key> typeAhead_;
    DragKeys drag_;  // a drag across the drawing and the wheel, as keys
    TipDragKeys tip_;  // a drag of an axis's tip in the axes editor, as keys
    double refresh_ = 1.0 / 60.0;  // seconds
    double lastPresent_ = -1e9;    // seconds on the performance counter
    double lastShow_ = -1e9;       // the last look whether to present
    double lastFrameEnd_ = -1e9;   // when the last frame's hold ended
    // The picture presented last: the same picture is not presented again.
    std::array<uint8_t, screenWidth * screenHeight> shownPixels_{};
    std::array<Rgb, 16> shownPalette_{};
    bool anyShown_ = false;
    unsigned long presents_ = 0;
    double lastPump_ = -1e9;
    bool stale_ = false;  // the window lost its picture (exposed, resized)
    bool text_ = false;   // a text is being typed

    void queue(Key k);

    static double now();
    void show(const Screen& s);
    void handle(const SDL_Event& e, const Screen& s);
    void pump(const Screen& s);
    void mouse(const SDL_Event& e, const Screen& s);
    // Blocks in SDL until the deadline, handling events and keeping the
    // picture up.
    void waitUntil(const Screen& s, double deadline);
};

// Seconds since local midnight.
double secondsSinceMidnight();
