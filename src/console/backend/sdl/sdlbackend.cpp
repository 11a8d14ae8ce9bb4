#include "console/backend/sdl/sdlbackend.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <ctime>

#include "console/backend/sdl/sdlkeys.h"
#include "console/console.h"
#include "console/taal.h"

namespace {
// Ctrl+C in the terminal, or a polite kill: the program ends at its next
// contact with the backend, which is at most a tenth of a second away while
// it waits.
volatile std::sig_atomic_t stopRequested = 0;
struct sigaction oldInt, oldTerm;

void requestStop(int) { stopRequested = 1; }

void checkStop() {
    if (stopRequested) throw ProgramEnd{0};
}

// The longest single block in SDL: a signal that lands on another thread
// (the audio thread) cannot wake the main one.
constexpr int longestWaitMs = 100;
// While the program draws, events are fetched at most this often.
constexpr double pumpSeconds = 0.001;
}  // namespace

double secondsSinceMidnight() {
    using namespace std::chrono;
    const auto t = system_clock::now();
    const std::time_t whole = system_clock::to_time_t(t);
    std::tm local{};
    localtime_r(&whole, &local);
    const double fraction = duration<double>(t - system_clock::from_time_t(whole)).count();
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + std::clamp(fraction, 0.0, 0.999999);
}

SdlBackend::SdlBackend(const std::string& title) {
    stopRequested = 0;
    struct sigaction sa {};
    sa.sa_handler = requestStop;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;  // no restart: a blocked wait returns at once
    sigaction(SIGINT, &sa, &oldInt);
    sigaction(SIGTERM, &sa, &oldTerm);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");

    // Without a display SDL would fall back to its offscreen driver and run
    // with no window at all. Only the real ones are tried, and Wayland only
    // where a compositor is announced (its library talks on stderr otherwise),
    // unless SDL_VIDEODRIVER asks for something else.
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (!std::getenv("SDL_VIDEODRIVER")) {
        std::string drivers;
        if (display && *display) drivers += "x11,";
        if (wayland && *wayland) drivers += "wayland,";
        drivers += "KMSDRM";
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        // In the chosen language; the names and SDL's words as they are.
        const std::string sdl = SDL_GetError();
        std::string why;
        if (std::getenv("SDL_VIDEODRIVER")) why = fillIn(vertaal("geen beeldscherm: %s"), {sdl});
        else if (display && *display) why = fillIn(vertaal("geen beeldscherm: kan X-beeldscherm %s niet openen (%s)"), {display, sdl});
        else if (wayland && *wayland) why = fillIn(vertaal("geen beeldscherm: kan Wayland niet bereiken op %s (%s)"), {wayland, sdl});
        else why = fillIn(vertaal("geen beeldscherm: DISPLAY is niet gezet (%s)"), {sdl});
        why = alsutf8(why);
        SDL_Quit();
        sigaction(SIGINT, &oldInt, nullptr);
        sigaction(SIGTERM, &oldTerm, nullptr);
        throw SdlStartError(why);
    }
    try {
        window_ = std::make_unique<SdlWindow>(title);
    } catch (...) {
        SDL_Quit();
        sigaction(SIGINT, &oldInt, nullptr);
        sigaction(SIGTERM, &oldTerm, nullptr);
        throw;
    }
    refresh_ = window_->refreshSeconds();
    SDL_EventState(SDL_MOUSEMOTION, SDL_IGNORE);
    SDL_StartTextInput();
    audio_ = std::make_unique<SdlAudio>(title);
    saver_ = std::make_unique<ScreenSaver>(title);
}

SdlBackend::~SdlBackend() {
    // Closing the window ends a recording: its last picture lasts until now.
    saver_->endRecording(now());
    saver_.reset();
    audio_.reset();
    window_.reset();
    SDL_Quit();
    sigaction(SIGINT, &oldInt, nullptr);
    sigaction(SIGTERM, &oldTerm, nullptr);
}

double SdlBackend::now() {
    static const double tick = 1.0 / double(SDL_GetPerformanceFrequency());
    return double(SDL_GetPerformanceCounter()) * tick;
}

void SdlBackend::show(const Screen& s) {
    // A picture already on the screen is not presented again (a step of the
    // pause would be twice: at the frame's end and at the wait for a key),
    // unless the window lost it.
    lastShow_ = now();
    if (anyShown_ && !stale_ && s.pixels == shownPixels_ && s.palette == shownPalette_) return;
    shownPixels_ = s.pixels;
    shownPalette_ = s.palette;
    anyShown_ = true;
    window_->present(s);
    ++presents_;
    lastPresent_ = now();
    stale_ = false;
    saver_->shown(s, lastPresent_);
}

void SdlBackend::handle(const SDL_Event& e, const Screen& s) {
    switch (e.type) {
        case SDL_QUIT: throw ProgramEnd{0};
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE: throw ProgramEnd{0};
                case SDL_WINDOWEVENT_MOVED:
                case SDL_WINDOWEVENT_DISPLAY_CHANGED: refresh_ = window_->refreshSeconds(); break;
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_RESIZED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_RESTORED: stale_ = true; break;
                default: break;
            }
            break;
        case SDL_KEYDOWN: {
            const KeyPress k = keyFromPress(e.key.keysym.scancode, e.key.keysym.sym, e.key.keysym.mod);
            if (k.kind == KeyPress::Kind::toggleFullscreen) {
                if (!e.key.repeat) {
                    window_->toggleFullscreen();
                    stale_ = true;
                }
            } else if (k.kind == KeyPress::Kind::savePicture) {
                if (!e.key.repeat) saver_->savePicture(s);
            } else if (k.kind == KeyPress::Kind::saveDrawing) {
                if (!e.key.repeat) saver_->saveDrawing(s);
            } else if (k.kind == KeyPress::Kind::toggleRecording) {
                if (!e.key.repeat) saver_->toggleRecording(s, now());
            } else if (k.kind == KeyPress::Kind::paste) {
                if (text_ && SDL_HasClipboardText()) {
                    char* clip = SDL_GetClipboardText();
                    for (Key& c : charactersFromText(clip)) queue(std::move(c));
                    SDL_free(clip);
                }
            } else if (k.kind == KeyPress::Kind::key) {
                queue(k.key);
            }
            break;
        }
        case SDL_TEXTINPUT:
            if (text_) {
                for (Key& c : charactersFromText(e.text.text)) queue(std::move(c));
            } else {
                for (char c : keysFromText(e.text.text)) queue(std::string(1, c));
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL: mouse(e, s); break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: stale_ = true; break;
        default: break;
    }
}

// The mouse turns the network where the program turns by hand: the left
// button dragged across the drawing, and the wheel. Motion is reported only
// during a drag, so that a mouse moved over the window wakes nothing.
void SdlBackend::mouse(const SDL_Event& e, const Screen& s) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) {
                const SDL_FPoint p = window_->toScreen(e.button.x, e.button.y);
                drag_.press(p.x, p.y, s.turnByHand);
                tip_.press(p.x, p.y, s);
                if (drag_.dragging() || tip_.dragging()) SDL_EventState(SDL_MOUSEMOTION, SDL_ENABLE);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) {
                // Motion counts from the press to here, even when the events
                // between came in the press's batch and were not reported.
                const SDL_FPoint p = window_->toScreen(e.button.x, e.button.y);
                drag_.release(p.x, p.y, s.turnByHand);
                tip_.release(p.x, p.y);
                SDL_EventState(SDL_MOUSEMOTION, SDL_IGNORE);
            }
            break;
        case SDL_MOUSEMOTION: {
            const SDL_FPoint p = window_->toScreen(e.motion.x, e.motion.y);
            if (!(e.motion.state & SDL_BUTTON_LMASK)) {  // released outside the window
                drag_.release(p.x, p.y, s.turnByHand);
                tip_.release(p.x, p.y);
                SDL_EventState(SDL_MOUSEMOTION, SDL_IGNORE);
                break;
            }
            drag_.moveTo(p.x, p.y, s.turnByHand);
            tip_.moveTo(p.x, p.y);
            break;
        }
        case SDL_MOUSEWHEEL: {
            const int notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            drag_.wheel(notches, s.turnByHand);
            break;
        }
        default: break;
    }
    drag_.feed(typeAhead_, typeAheadKeys, s.turnByHand);
}

void SdlBackend::queue(Key k) {
    if (typeAhead_.size() < (text_ ? textKeys : typeAheadKeys)) typeAhead_.push_back(std::move(k));
}

void SdlBackend::pump(const Screen& s) {
    checkStop();
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e, s);
    // What a drag owes comes as the type-ahead takes it.
    drag_.feed(typeAhead_, typeAheadKeys, s.turnByHand);
    lastPump_ = now();
    audio_->idle(lastPump_);
    if (stale_) show(s);
}

void SdlBackend::waitUntil(const Screen& s, double deadline) {
    for (;;) {
        pump(s);
        const double left = deadline - now();
        if (left <= 0) return;
        const int ms = int(std::clamp(std::ceil(left * 1000.0), 1.0, double(longestWaitMs)));
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, ms)) handle(e, s);
    }
}

Key SdlBackend::pollKey(const Screen& s) {
    checkStop();
    const double t = now();
    if (t - lastPump_ >= pumpSeconds) pump(s);
    if (t - lastShow_ >= refresh_) show(s);
    if (typeAhead_.empty()) return {};
    Key k = typeAhead_.front();
    typeAhead_.pop_front();
    return k;
}

Key SdlBackend::waitKey(const Screen& s) {
    show(s);
    for (;;) {
        pump(s);
        if (!typeAhead_.empty()) {
            Key k = typeAhead_.front();
            typeAhead_.pop_front();
            return k;
        }
        // A dragged tip's keys come one a wait, never typed ahead, where the
        // editor would drop them.
        if (Key k = tip_.next(s); !k.empty()) return k;
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, longestWaitMs)) handle(e, s);
    }
}

void SdlBackend::sleep(const Screen& s, double seconds) {
    show(s);
    if (seconds > 0 && std::isfinite(seconds)) waitUntil(s, now() + seconds);
}

void SdlBackend::frameEnd(const Screen& s) {
    // The frame before has been on the screen for a refresh before this one
    // takes its place, and this one stays there while the next is drawn: a
    // frame costs its drawing or a refresh, whichever is longer, and one
    // present (a step of the pause too, which then waits for a key on the
    // picture already shown).
    waitUntil(s, std::max(lastPresent_, lastFrameEnd_) + refresh_);
    show(s);
    lastFrameEnd_ = now();
}

void SdlBackend::play(const Screen& s, std::string_view, const std::vector<Note>& notes) {
    show(s);
    const double start = now();
    const double seconds = tuneSeconds(notes);
    try {
        audio_->queue(notes, start);
        if (std::isfinite(seconds)) waitUntil(s, start + seconds);
        // The device may run a little behind the clock; a stuck one does
        // not hold the program.
        const double latest = now() + 1.0;
        while (audio_->draining() && now() < latest) waitUntil(s, now() + 0.002);
    } catch (...) {
        audio_->stop();
        throw;
    }
}

double SdlBackend::clock() { return secondsSinceMidnight(); }

void SdlBackend::endProgram(const Screen& s) {
    show(s);
    throw ProgramEnd{0};
}
