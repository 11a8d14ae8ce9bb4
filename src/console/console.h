#pragma once
// Room console/: the platform services under the whole program; it includes no room above it.
// The platform services every page uses: screen and text, formatted numbers,
// number entry, keys, the clock, pauses, the logical window with lines,
// points and fill, and tunes. All of them block until done.
#include <string>
#include <string_view>
#include <initializer_list>
#include <cfloat>
#include <cstdint>
#include <functional>
#include <vector>

#include "console/keys.h"
#include "console/screen.h"

// --- screen and text ---
void graphicsMode();                      // the 640x480 16-colour mode, cleared
void clearScreen();                       // all pixels colour 0, text forgotten, cursor to 1,1
void setColor(int c);                     // colour of later text, 0..15
void locate(int row, int column);         // rows 1..30, columns 1..80
void print(std::string_view text);        // code page 437 text, no line end
void printLine(std::string_view text = {});  // text, then a line end
int cursorRow();
int cursorColumn();

// A run of '#' with at most one '.' is a number field: the value rounded to the
// field's decimals, right-aligned. Other characters stay. Values fill the fields
// left to right; one that does not fit prints as '%' followed by the number.
std::string formatUsing(std::string_view format, std::initializer_list<double> values);

// Prints the prompt as it is, reads an edited line and moves to the next row.
// An empty line gives 0. Text that is no number, or a number outside
// lowest..highest, prints "Redo from start" and asks again.
float readNumber(std::string_view prompt, float lowest = -FLT_MAX, float highest = FLT_MAX);
// Prints the prompt as it is, reads an edited line of printable characters
// (as the number entry does: the same echo, cursor and Backspace, up to the
// end of the row) and moves to the next row.
std::string readText(std::string_view prompt);
// A line typed as text, for what is typed rather than answered with a
// number: every character the keyboard, a paste or a script gives arrives,
// in order, also beyond ASCII and beyond the type-ahead of keys, and is
// shown in its cell (a look-alike or '?' where the PC character set has
// none). Left, Right, Home, End, Delete and Backspace edit it where the
// cursor is; a line longer than its row shows the part around the cursor.
// The entry starts where the screen's cursor is, and leaves it after the
// line, on the same row.
struct TextEntry {
    std::string text;                    // the line to begin with, UTF-8
    size_t cursor = std::string::npos;   // where the cursor begins, in characters; npos: the end
    bool escapeLeaves = false;           // Escape ends the entry
    // After each change: the line and its length in characters. The
    // screen's cursor and colour are the entry's again afterwards.
    std::function<void(const std::string& line, size_t characters)> changed;
};
struct EnteredText {
    std::string text;  // UTF-8
    bool escaped = false;
};
EnteredText editText(const TextEntry& entry);
// The pattern with each "%s" replaced by the next value, in order: one fixed
// text for a message with parameters.
std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> values);

// --- keys and time ---
Key pollKey();            // the waiting key, taken; empty when none waits
void waitKey();           // until a key waits, without taking it
Key readKey();            // waits for a key and takes it
// For a long computation that has no waits of its own, between its steps:
// whether Escape has been pressed. The screen shows as it does while the
// program draws, and the page gets its turns. Keys before an Escape are
// dropped with it; other keys stay for later.
bool escapeWhileComputing();
float clockSeconds();     // seconds since midnight, to hundredths
void pause(double seconds);  // a drawing pause: the screen shows, nothing else happens
void frameEnd();          // end of a series frame: it stays on screen for a display refresh
void setTurnByHand(TurnByHand t);  // what a drag or the wheel stands for from now on (see screen.h)
void setAxisTip(const AxisTip& t);  // the axis whose tip a drag moves in the axes editor (see screen.h)

// --- graphics, in window coordinates (pixels until a window is set) ---
void setWindow(double x1, double y1, double x2, double y2);  // corners in either order, y grows upward
void drawLine(double x1, double y1, double x2, double y2, int c);
void lineTo(double x2, double y2, int c);  // from the last point
void setPoint(double x, double y, int c);
void paint(double x, double y, int c);     // fill up to a border of colour c
void setBackground(int c);                 // what colour 0 shows, as colour c of the palette

// --- many lines at once ---
// A window point in the screen's continuous pixel coordinates: column 0 at
// the window's left edge, 639 at its right, row 0 at its top, 479 at its
// bottom (the point itself without a window).
struct PixelPoint {
    double x, y;
};
PixelPoint toPixels(double x, double y);

// Lines drawn away from the screen, from any thread: a layer keeps for each
// pixel the colour of the last of its lines over it, in the logical window.
// Laid onto the screen in the order of their lines, layers leave exactly the
// pixels that drawing every line there in that order leaves.
class alignas(64) LineLayer {  // a cache line of its own: threads draw side by side
public:
    static constexpr uint8_t empty = 0xFF;  // a pixel no line came to
    LineLayer();
    void line(double x1, double y1, double x2, double y2, int c);  // as drawLine
    void line(PixelPoint a, PixelPoint b, int c);                   // the same from toPixels' points

private:
    friend void layOnScreen(std::vector<LineLayer>& layers);
    std::vector<uint8_t> pixels_;
    DrawingRecord record_;  // its lines, while the screen's record is on
    int top_ = screenHeight, bottom_ = -1;  // the rows touched
};
// Lays the layers onto the screen, first to last, and empties them.
void layOnScreen(std::vector<LineLayer>& layers);
void moveTo(double x, double y);  // the last point, as a line ending there leaves it

// --- the record of what was drawn (see screen.h) ---
// Keeps what is drawn from now on beside the pixels, or stops; either way
// the record starts empty.
void recordDrawing(bool on);
// Paints the record in order onto 640x480 palette indices that start black:
// the pixels the screen has.
void paintRecord(const DrawingRecord& r, uint8_t* pixels);
// What the screen and the painter both draw with, onto 640x480 indices: the
// raster's line between two pixels, the 8x16 glyph of a text cell (its
// background colour 0), and the text scrolled one row up.
void rasterPixels(uint8_t* pixels, int x0, int y0, int x1, int y1, uint8_t c);
void glyphPixels(uint8_t* pixels, int row, int column, uint8_t ch, uint8_t c);
void scrollPixels(uint8_t* pixels);

// --- sound and end ---
void playTune(std::string_view tune);      // music-macro notation; returns when it has sounded
[[noreturn]] void endProgram();
