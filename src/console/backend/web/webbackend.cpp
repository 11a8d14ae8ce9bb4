#include "console/backend/web/webbackend.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "console/backend/picture/svg.h"
#include "console/cp437.h"
#include "console/taal.h"
#include "console/utf8.h"
#if defined(__wasm_simd128__)
#include <wasm_simd128.h>
#endif

// The page's side of each service (page.js holds fourviewPage).
EM_JS(void, fv_present, (const uint32_t* rgba, int top, int bottom), { fourviewPage.present(rgba, top, bottom); });
EM_JS(void, fv_keys_at, (volatile int* count), { fourviewPage.keysAt(count); });
EM_JS(int, fv_take_key, (char* out, int polling), { return fourviewPage.takeKey(out, polling); });
EM_JS(void, fv_release_keys, (), { fourviewPage.releaseKeys(); });
EM_JS(void, fv_text_entry, (int on), { fourviewPage.textEntry(on !== 0); });
EM_JS(void, fv_play, (const double* notes, int count), { fourviewPage.play(notes, count); });
EM_JS(void, fv_frame_done, (double workMs, double presentMs, int presents), {
    fourviewPage.frameDone(workMs, presentMs, presents);
});
EM_JS(void, fv_ended, (), { fourviewPage.ended(); });
EM_JS(int, fv_language, (char* out, int room), { return fourviewPage.languageInto(out, room); });
EM_JS(int, fv_link_length, (), { return fourviewPage.linkWords() === null ? -1 : lengthBytesUTF8(fourviewPage.linkWords()); });
EM_JS(void, fv_link_copy, (char* out, int size), { stringToUTF8(fourviewPage.linkWords(), out, size); });
EM_JS(void, fv_link_problem, (const char* what), { fourviewPage.linkProblem(UTF8ToString(what)); });
EM_JS(void, fv_link, (const char* words, int keys, int full), { fourviewPage.link(UTF8ToString(words), keys, full); });
EM_JS(void, fv_turn, (int byHand), { fourviewPage.turn(byHand); });
EM_JS(void, fv_axis_tip, (int on, double len, double arg, double wx1, double wy1, double wx2, double wy2), {
    fourviewPage.axisTip(on ? { len, arg, wx1, wy1, wx2, wy2 } : null);
});
EM_JS(void, fv_text, (const char* rows), { fourviewPage.screenText(UTF8ToString(rows)); });
EM_JS(int, fv_svg_asked, (), { return fourviewPage.svgAsked() ? 1 : 0; });
EM_JS(void, fv_drawing, (const char* svg, int size), { fourviewPage.drawing(svg, size); });
EM_JS(void, fv_caught_up, (int keys, double ms), { fourviewPage.caughtUp(keys, ms); });
EM_ASYNC_JS(void, fv_wait_key, (), { await fourviewPage.waitKey(); });
EM_ASYNC_JS(void, fv_sleep, (double ms), { await fourviewPage.sleep(ms); });
EM_ASYNC_JS(void, fv_next_frame, (), { await fourviewPage.nextFrame(); });
EM_ASYNC_JS(void, fv_yield, (), { await fourviewPage.yieldTask(); });
EM_ASYNC_JS(void, fv_wait_restart, (), { await fourviewPage.waitRestart(); });

namespace {
// The save key asked for the screen as a drawing: it is handed to the page.
void drawingAsked(const Screen& s) {
    if (!fv_svg_asked()) return;
    const std::string svg = svgOf(s);
    fv_drawing(svg.data(), int(svg.size()));
}

double now() { return emscripten_get_now() / 1000.0; }

Key takeKey(bool polling) {
    char bytes[4];  // a character typed as text: up to 4 bytes of UTF-8
    const int n = fv_take_key(bytes, polling);
    return Key(bytes, size_t(n));
}

// The keys of the address's link, read; none where it has none or they
// cannot be read (the page then says why).
Script linkScript() {
    const int length = fv_link_length();
    if (length < 0) return {};
    // What is wrong with the keys is said in the page's language, chosen
    // here already: the link is read before the program starts.
    char code[16];
    const int n = fv_language(code, int(sizeof code));
    if (!zettalen(talenvanlijst(std::string(code, size_t(n > 0 ? n : 0))))) zettaal(nederlands);
    std::string words(size_t(length) + 1, '\0');
    fv_link_copy(words.data(), length + 1);
    words.resize(size_t(length));
    try {
        Script script = readScript(words, WebBackend::linkKeys);
        // A link's shots and films would write no files here.
        std::erase_if(script.items, [](const ScriptItem& it) { return it.kind != ScriptItem::Kind::key; });
        return script;
    } catch (const ScriptError& e) {
        fv_link_problem(("keys:" + std::to_string(e.line) + ": " + e.message).c_str());
        return {};
    }
}

// The seconds after the previous key for a key a poll took at `now`: a
// short number at which the key is due now and was not yet due before the
// clock last moved, so that the replay tool's poll takes it at the same
// moment of the program.
double timedSeconds(double lastTaken, double before, double now) {
    if (now <= lastTaken) return 0;
    const double latest = now - lastTaken;
    for (double scale = 10; scale <= 1e8; scale *= 10) {
        const double s = std::floor(latest * scale) / scale;
        if (lastTaken + s > before && lastTaken + s <= now) return s;
    }
    return latest;
}

// The text cells as a reader sees them: each row a line of characters, its
// trailing blanks left off, as the replay tool's screen text has it.
std::string screenRows(const Screen& s) {
    std::string out;
    for (int r = 1; r <= textRows; ++r) {
        size_t end = out.size();
        for (int c = 1; c <= textColumns; ++c) {
            const TextCell& cell = s.cell(r, c);
            const bool blank = cell.showsBlank();
            appendUtf8(out, blank ? U' ' : cp437ToUnicode[cell.ch]);
            if (!blank) end = out.size();
        }
        out.resize(end);
        out += '\n';
    }
    return out;
}

// Whether the n bytes (a multiple of 8) at a and at b differ.
bool differs(const uint8_t* a, const uint8_t* b, size_t n) {
    uint64_t d = 0;
    for (size_t i = 0; i < n; i += 8) {
        uint64_t x, y;
        std::memcpy(&x, a + i, 8);
        std::memcpy(&y, b + i, 8);
        d |= x ^ y;
    }
    return d != 0;
}
static_assert(screenWidth % 8 == 0);
// A row of palette indices in the canvas's colours, bytes red, green, blue
// and alpha for each pixel.
void kleur(const uint8_t* in, uint32_t* out, const std::array<uint32_t, 16>& colours) {
#if defined(__wasm_simd128__)
    // Sixteen pixels at a time: the index picks each of red, green and blue
    // from a table of sixteen bytes, and the four are interleaved.
    uint8_t red[16], green[16], blue[16];
    for (size_t c = 0; c < 16; ++c) {
        red[c] = uint8_t(colours[c]);
        green[c] = uint8_t(colours[c] >> 8);
        blue[c] = uint8_t(colours[c] >> 16);
    }
    const v128_t r = wasm_v128_load(red), g = wasm_v128_load(green), b = wasm_v128_load(blue);
    const v128_t alpha = wasm_i8x16_splat(-1), low = wasm_i8x16_splat(15);
    for (int x = 0; x < screenWidth; x += 16) {
        const v128_t i = wasm_v128_and(wasm_v128_load(in + x), low);
        const v128_t ri = wasm_i8x16_swizzle(r, i), gi = wasm_i8x16_swizzle(g, i), bi = wasm_i8x16_swizzle(b, i);
        const v128_t rg0 = wasm_i8x16_shuffle(ri, gi, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23);
        const v128_t rg1 = wasm_i8x16_shuffle(ri, gi, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31);
        const v128_t ba0 = wasm_i8x16_shuffle(bi, alpha, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23);
        const v128_t ba1 = wasm_i8x16_shuffle(bi, alpha, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31);
        wasm_v128_store(out + x, wasm_i16x8_shuffle(rg0, ba0, 0, 8, 1, 9, 2, 10, 3, 11));
        wasm_v128_store(out + x + 4, wasm_i16x8_shuffle(rg0, ba0, 4, 12, 5, 13, 6, 14, 7, 15));
        wasm_v128_store(out + x + 8, wasm_i16x8_shuffle(rg1, ba1, 0, 8, 1, 9, 2, 10, 3, 11));
        wasm_v128_store(out + x + 12, wasm_i16x8_shuffle(rg1, ba1, 4, 12, 5, 13, 6, 14, 7, 15));
    }
#else
    const std::array<uint32_t, 16> c = colours;
    for (int x = 0; x < screenWidth; ++x) out[x] = c[in[x] & 15];
#endif
}
}  // namespace

WebBackend::WebBackend()
    : shown_(size_t(screenWidth) * screenHeight), rgba_(size_t(screenWidth) * screenHeight),
      time_(linkScript()), beforeMove_(time_.now()) {
    resumed_ = lastYield_ = lastLook_ = catchUpStart_ = now();
    fv_keys_at(&keys_);
    if (!catchingUp()) fv_link("", 0, 0);
}

void WebBackend::show(const Screen& s) {
    const double t = now();
    const bool all = !anyShown_ || s.palette != shownPalette_;
    if (all) {
        shownPalette_ = s.palette;
        for (size_t c = 0; c < colours_.size(); ++c) {
            const Rgb& p = s.palette[c];
            colours_[c] = 0xff000000u | uint32_t(p.b) << 16 | uint32_t(p.g) << 8 | uint32_t(p.r);
        }
    }
    int top = screenHeight, bottom = 0;
    for (int y = 0; y < screenHeight; ++y) {
        const size_t at = size_t(y) * screenWidth;
        const uint8_t* row = s.pixels.data() + at;
        if (!all && !differs(row, shown_.data() + at, screenWidth)) continue;
        std::memcpy(shown_.data() + at, row, screenWidth);
        kleur(row, rgba_.data() + at, colours_);
        top = std::min(top, y);
        bottom = y + 1;
    }
    anyShown_ = true;
    if (top < bottom) {
        fv_present(rgba_.data(), top, bottom);
        ++presents_;
    }
    lastPresent_ = now();
    presenting_ += lastPresent_ - t;
    resumed_ += lastPresent_ - t;  // the present is not the program's work
}

void WebBackend::beforeWait() { work_ += now() - resumed_; }

void WebBackend::afterWait() {
    resumed_ = lastYield_ = lastLook_ = now();
    fv_release_keys();  // what came during the wait is there for the program's next poll
}

void WebBackend::moved(double seconds) {
    if (!(seconds > 0) || !std::isfinite(seconds)) return;
    beforeMove_ = time_.now();
    time_.pass(seconds);
}

void WebBackend::keyTaken() {
    const size_t keys = link_.keys();
    fv_link(link_.text().c_str(), int(keys), keys > linkKeys);
}

// The next key of the link, for a poll (when it is due) or a wait. After
// the last one the page shows the program from here on in real time.
Key WebBackend::fromLink(bool polling) {
    const ScriptItem item = *time_.next();
    const Key k = polling ? time_.poll() : time_.wait();
    if (k.empty()) return k;
    link_.item(item);
    if (!catchingUp()) {
        keyTaken();
        fv_caught_up(int(link_.keys()), (now() - catchUpStart_) * 1000.0);
        resumed_ = lastYield_ = now();
    }
    return k;
}

// While a link is played the browser still gets a turn now and then, so
// that a link with long drawings keeps the page alive; what comes in it
// waits in the type-ahead until the link has been played.
void WebBackend::catchUpTurn() {
    if (now() - lastYield_ < catchUpTurn_) return;
    fv_yield();
    lastYield_ = now();
}

void WebBackend::tellTurn(const Screen& s) {
    if (!(s.axisTip == toldTip_)) {
        toldTip_ = s.axisTip;
        fv_axis_tip(s.axisTip.on ? 1 : 0, s.axisTip.len, s.axisTip.arg, s.wx1, s.wy1, s.wx2, s.wy2);
    }
    if (s.turnByHand == told_) return;
    told_ = s.turnByHand;
    fv_turn(int(told_));
}

Key WebBackend::pollKey(const Screen& s) {
    tellTurn(s);
    if (catchingUp()) {
        catchUpTurn();
        return fromLink(true);
    }
    // Keys reach the page only while the program gives the browser a turn:
    // after a refresh's worth of drawing it gets one, with the screen shown.
    // A key that comes in such a turn waits for the program's next wait, where
    // the replay tool's clock moves and where it would see the key.
    if (++polls_ >= pollsPerLook_) {
        polls_ = 0;
        const double t = now();
        if (t - lastLook_ < look_ / 2) pollsPerLook_ = std::min(2 * pollsPerLook_, mostPollsPerLook_);
        else if (t - lastLook_ > 2 * look_) pollsPerLook_ = std::max(pollsPerLook_ / 2, 1);
        lastLook_ = t;
        if (t - lastYield_ >= refresh_) {
            show(s);
            beforeWait();
            fv_yield();
            resumed_ = lastYield_ = lastLook_ = now();
            drawingAsked(s);
        }
    }
    if (keys_ <= 0) return Key{};
    const Key k = takeKey(true);
    if (k.empty()) return k;
    link_.timed(k, timedSeconds(time_.lastTaken(), beforeMove_, time_.now()));
    time_.polledElsewhere();
    keyTaken();
    return k;
}

// The screen's text for the page's reader, where it changed since it was
// last handed over.
void WebBackend::showText(const Screen& s) {
    std::string rows = screenRows(s);
    if (rows == shownText_) return;
    shownText_ = std::move(rows);
    fv_text(shownText_.c_str());
}

Key WebBackend::pollKeyBusy(const Screen& s) {
    // A computation is one moment of the program's clock: a key that comes
    // during it is taken by its next look, where the replay tool's polls
    // would see it too.
    if (!catchingUp() && now() - lastYield_ >= refresh_) {
        show(s);
        beforeWait();
        fv_yield();
        afterWait();
    }
    return pollKey(s);
}

void WebBackend::textEntry(bool on) { fv_text_entry(on ? 1 : 0); }

Key WebBackend::waitKey(const Screen& s) {
    tellTurn(s);
    if (catchingUp()) return fromLink(false);
    show(s);
    showText(s);
    for (;;) {
        drawingAsked(s);
        Key k = takeKey(false);
        if (!k.empty()) {
            time_.waitedElsewhere();
            link_.waited(k);
            keyTaken();
            return k;
        }
        beforeWait();
        fv_wait_key();
        afterWait();
    }
}

void WebBackend::sleep(const Screen& s, double seconds) {
    moved(seconds);
    if (catchingUp()) return catchUpTurn();
    show(s);
    if (!(seconds > 0) || !std::isfinite(seconds)) return;
    beforeWait();
    fv_sleep(seconds * 1000.0);
    afterWait();
}

void WebBackend::frameEnd(const Screen& s) {
    moved(1.0 / 60.0);
    if (catchingUp()) return catchUpTurn();
    show(s);
    beforeWait();
    fv_frame_done(work_ * 1000.0, presenting_ * 1000.0, presents_);
    work_ = presenting_ = 0;
    presents_ = 0;
    fv_next_frame();
    afterWait();
}

void WebBackend::play(const Screen& s, std::string_view, const std::vector<Note>& notes) {
    const double seconds = tuneSeconds(notes);
    moved(seconds);
    if (catchingUp()) return catchUpTurn();
    show(s);
    std::vector<double> flat;
    flat.reserve(notes.size() * 3);
    for (const Note& n : notes) flat.insert(flat.end(), {n.frequency, n.soundSeconds, n.silentSeconds});
    fv_play(flat.data(), int(notes.size()));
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

double WebBackend::clock() { return std::fmod(time_.now(), 86400.0); }

void WebBackend::waitRestart() {
    fv_wait_restart();
    // The program starts again from its first screen: its clock from the
    // start, and the link under the screen from no keys, as a replay of
    // this run's own keys has them.
    time_ = ScriptPlayer();
    beforeMove_ = time_.now();
    link_ = ScriptWriter();
    keyTaken();
    resumed_ = lastYield_ = now();
}

void WebBackend::endProgram(const Screen& s) {
    keyTaken();
    show(s);
    showText(s);
    fv_ended();
    throw ProgramEnd{0};
}
