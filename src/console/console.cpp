// Screen, text, keys and time: the console services over the current backend.
#include "console/console.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <optional>
#include <stdexcept>

#include "console/backend/backend.h"
#include "console/font.h"

// Holds the one shared screen state and turns text output into changes of it: print passes each
// character to putChar, which draws the glyph into the pixels, adds it to the drawing record when
// that is on, and stores the text cell. Keys, time, sound and the end of the program go to the
// current backend, so setBackend must come before them. Keys read ahead wait in a queue that
// pollKey and readKey empty before asking the backend.
Screen screen;

namespace {
Backend* current = nullptr;
// Keys seen by waitKey or by a computation's look for Escape, not yet
// taken: as many as the type-ahead holds.
std::deque<Key> waitingKeys;
constexpr size_t keptKeys = 15;

void scrollUp() {
    scrollPixels(screen.pixels.data());
    if (screen.record.on) screen.record.items.push_back({DrawingRecord::Kind::scroll});
    // Copying forward is right for this overlap, as the destination lies before the source.
    std::copy(screen.text.begin() + textColumns, screen.text.end(), screen.text.begin());
    std::fill(screen.text.end() - textColumns, screen.text.end(), TextCell{});
}

void newLine() {
    screen.column = 1;
    if (screen.row < textRows) ++screen.row;
    else scrollUp();
}

void putChar(uint8_t ch) {
    // The wrap waits for the next character: 80 characters on row 30 leave the column at 81 with
    // nothing scrolled, and the 81st scrolls first.
    if (screen.column > textColumns) newLine();
    const uint8_t c = uint8_t(screen.color & 15);
    glyphPixels(screen.pixels.data(), screen.row, screen.column, ch, c);
    if (screen.record.on)
        screen.record.items.push_back({DrawingRecord::Kind::cell, c, ch, uint8_t(screen.row), uint32_t(screen.column)});
    screen.cell(screen.row, screen.column) = TextCell{ch, c, true};
    ++screen.column;
}
}  // namespace

void scrollPixels(uint8_t* pixels) {
    const size_t band = size_t(cellHeight) * screenWidth, all = size_t(screenWidth) * screenHeight;
    // The ranges overlap, hence memmove: with 16-pixel rows of text, 296960 of the 307200 bytes
    // move up by 10240.
    std::memmove(pixels, pixels + band, all - band);
    std::fill(pixels + all - band, pixels + all, uint8_t(0));
}

void glyphPixels(uint8_t* pixels, int row, int column, uint8_t ch, uint8_t c) {
    const int x0 = (column - 1) * cellWidth, y0 = (row - 1) * cellHeight;
    for (int r = 0; r < cellHeight; ++r) {
        const unsigned bits = fontGlyphs[ch][r];
        uint8_t* p = pixels + size_t(y0 + r) * screenWidth + size_t(x0);
        // Clear bits write colour 0, so a glyph fully replaces what its cell showed; bit 0x80 is
        // the leftmost pixel.
        for (int b = 0; b < cellWidth; ++b) p[b] = (bits & (0x80u >> b)) ? c : 0;
    }
}

void recordDrawing(bool on) {
    screen.record.clear();
    screen.record.on = on;
}

void setBackend(Backend* b) {
    current = b;
    // Keys read from the previous backend must not reach the next one.
    waitingKeys.clear();
}

Backend& backend() {
    if (!current) throw std::logic_error("no console backend");
    return *current;
}

// --- screen and text ---

void graphicsMode() {
    screen.windowSet = false;
    clearScreen();
}

void clearScreen() {
    screen.pixels.fill(0);
    screen.record.clear();
    screen.text.fill(TextCell{});
    screen.row = 1;
    screen.column = 1;
}

void setColor(int c) { screen.color = c & 15; }

void locate(int row, int column) {
    screen.row = std::clamp(row, 1, textRows);
    screen.column = std::clamp(column, 1, textColumns);
}

void print(std::string_view text) {
    for (char ch : text) putChar(uint8_t(ch));
}

void printLine(std::string_view text) {
    print(text);
    newLine();
}

int cursorRow() { return screen.row; }
int cursorColumn() { return screen.column; }

// --- keys and time ---

Key pollKey() {
    if (!waitingKeys.empty()) {
        Key k = waitingKeys.front();
        waitingKeys.pop_front();
        return k;
    }
    return backend().pollKey(screen);
}

void waitKey() {
    if (waitingKeys.empty()) waitingKeys.push_back(backend().waitKey(screen));
}

Key readKey() {
    waitKey();
    Key k = waitingKeys.front();
    waitingKeys.pop_front();
    return k;
}

bool escapeWhileComputing() {
    if (!current) return false;  // a computation with no one to ask (a benchmark)
    // Drains the backend until it has no key, so an Escape behind other keys is found in the same
    // call.
    for (;;) {
        Key k = backend().pollKeyBusy(screen);
        if (k.empty()) return false;
        if (k == keyEscape) {
            waitingKeys.clear();
            return true;
        }
        // With 15 keys waiting, further ones are dropped, but the loop still looks for Escape.
        if (waitingKeys.size() < keptKeys) waitingKeys.push_back(std::move(k));
    }
}

// Rounds down: 12.349 gives 12.34.
float clockSeconds() { return float(std::floor(backend().clock() * 100.0) / 100.0); }

void pause(double seconds) { backend().sleep(screen, seconds); }

void frameEnd() { backend().frameEnd(screen); }

void setTurnByHand(TurnByHand t) { screen.turnByHand = t; }
void setAxisTip(const AxisTip& t) { screen.axisTip = t; }

// --- sound and end ---

void playTune(std::string_view tune) { backend().play(screen, tune, parseTune(tune)); }

void endProgram() {
    backend().endProgram(screen);
    // Returning from a [[noreturn]] function would be undefined behaviour; abort rules that out.
    std::abort();  // a backend's endProgram never returns
}
