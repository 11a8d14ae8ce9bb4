#pragma once
// Room console/: the platform services under the whole program; it includes no room above it.
// The one screen every page draws into: 640x480 palette indices, the 80x30
// text cells as printed, the cursor, the text colour and the logical window.
// Backends only show it.
#include <array>
#include <cstdint>
#include <vector>

constexpr int screenWidth = 640;
constexpr int screenHeight = 480;
constexpr int textColumns = 80;
constexpr int textRows = 30;
constexpr int cellWidth = 8;
constexpr int cellHeight = 16;

struct Rgb {
    uint8_t r, g, b;
    bool operator==(const Rgb&) const = default;
};

// The standard VGA palette: levels 0x00, 0x55, 0xAA, 0xFF; colour 6 is brown.
constexpr std::array<Rgb, 16> vgaPalette = {{
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
}};

// What was printed into one text cell since the screen was cleared.
struct TextCell {
    uint8_t ch = ' ';     // code page 437
    uint8_t color = 0;
    bool printed = false;

    // Whether it reads as a blank: nothing printed, a blank character, or
    // text in black, which the black screen does not show.
    bool showsBlank() const { return !printed || color == 0 || ch == ' ' || ch == 0 || ch == 255; }
};

// What a drag across the screen and the mouse wheel stand for, as the
// program last said: nothing (menus, dialogs), the pause key Space and then
// degrees (a rotation series is running), or degrees and steps (it is
// paused). A backend turns them into those keys; the program sees only keys.
enum class TurnByHand : uint8_t { none, running, paused };

// What was drawn on the screen since it was last cleared, in drawing order,
// kept while `on`: lines as the raster draws them (in continuous pixel
// coordinates, after the window and the clip, each end a float that rounds to
// the pixel the raster took), points, the pixels a fill filled, the text cells
// printed and the text rows scrolled. Erasing is drawing in colour 0, so
// painting the items in order gives the pixels. Off, nothing is kept and
// drawing costs what it did.
struct RecordPoint {
    float x, y;
    bool operator==(const RecordPoint&) const = default;
};
struct DrawingRecord {
    enum class Kind : uint8_t {
        lines,   // a run of `count` points from `first`, each joined to the next
        point,   // one pixel, at points[first]
        fill,    // `count` row runs from `first`: pairs (left, row), (right, row)
        cell,    // character `ch` printed at `row`, column `first`
        scroll,  // the text scrolled one row up; the bottom row is cleared
    };
    struct Item {
        Kind kind;
        uint8_t color = 0;
        uint8_t ch = 0;
        uint8_t row = 0;
        uint32_t first = 0;
        uint32_t count = 0;
    };
    bool on = false;
    std::vector<Item> items;
    std::vector<RecordPoint> points;

    void clear() {
        items.clear();
        points.clear();
    }
    // A line from a to b; one that goes on from the end of the last run in
    // its colour joins that run.
    void line(RecordPoint a, RecordPoint b, uint8_t c) {
        if (!items.empty() && items.back().kind == Kind::lines && items.back().color == c && points.back() == a) {
            points.push_back(b);
            ++items.back().count;
            return;
        }
        items.push_back({Kind::lines, c, 0, 0, uint32_t(points.size()), 2});
        points.push_back(a);
        points.push_back(b);
    }
    void point(RecordPoint p, uint8_t c) {
        items.push_back({Kind::point, c, 0, 0, uint32_t(points.size())});
        points.push_back(p);
    }
    // How many of `points` an item holds.
    static uint32_t pointsOf(const Item& it) {
        switch (it.kind) {
            case Kind::lines: return it.count;
            case Kind::point: return 1;
            case Kind::fill: return 2 * it.count;
            default: return 0;
        }
    }
    // Everything in `more`, after what is here.
    void append(const DrawingRecord& more);
};

// The oblique axis the projection-axes editor changes, as the program last
// said: while `on`, a drag of its tip stands for the editor's keys. Its
// length and angle in degrees, its tip at (len cos arg, len sin arg) of the
// logical window.
struct AxisTip {
    bool on = false;
    double len = 0, arg = 0;
    bool operator==(const AxisTip&) const = default;
};

struct Screen {
    std::array<uint8_t, screenWidth * screenHeight> pixels{};  // palette indices 0..15
    std::array<Rgb, 16> palette = vgaPalette;                  // entry 0 may show a background colour
    std::array<TextCell, textColumns * textRows> text{};
    int row = 1, column = 1;  // cursor, counted from 1; column 81 means "wrap before the next character"
    int color = 7;            // colour of later text

    // Logical window: (wx1, wy1) is the lower left corner, (wx2, wy2) the upper right.
    bool windowSet = false;
    double wx1 = 0, wy1 = 0, wx2 = 0, wy2 = 0;
    double lastX = 0, lastY = 0;  // the last point, in window coordinates
    TurnByHand turnByHand = TurnByHand::none;
    DrawingRecord record;  // what was drawn, while someone may ask for it
    AxisTip axisTip;

    uint8_t& pixel(int x, int y) { return pixels[size_t(y) * screenWidth + size_t(x)]; }
    uint8_t pixel(int x, int y) const { return pixels[size_t(y) * screenWidth + size_t(x)]; }
    TextCell& cell(int row1, int column1) { return text[size_t(row1 - 1) * textColumns + size_t(column1 - 1)]; }
    const TextCell& cell(int row1, int column1) const {
        return text[size_t(row1 - 1) * textColumns + size_t(column1 - 1)];
    }
};

extern Screen screen;
