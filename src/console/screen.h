#pragma once
// Room console/: the platform services under the whole program; it includes no room above it.
// The one screen every page draws into: 640x480 palette indices, the 80x30
// text cells as printed, the cursor, the text colour and the logical window.
// Backends only show it.
#include <algorithm>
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

// Entries kept in chunks, indexed across them as one row, so that no
// record of hundreds of megabytes is copied to grow, and another record's
// large chunks change hands rather than being copied. The entries of a run
// (begun with push_back, continued with extend) lie next to each other in
// one chunk, to be read through one pointer.
template <class T>
class RecordChunks {
public:
    // No chunk grows by halves past this many entries, and another
    // record's chunk this full is taken over whole.
    static constexpr size_t chunkSize = size_t(1) << 16;

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T& back() { return chunks_.back().back(); }
    const T& back() const { return chunks_.back().back(); }
    const T& operator[](size_t i) const { return *at(i); }
    T& operator[](size_t i) { return *const_cast<T*>(at(i)); }
    // The first entry of a run that will have at least `room` entries.
    [[gnu::always_inline]] void push_back(const T& v, size_t room = 1) {
        if (chunks_.empty() || chunks_.back().size() + room > chunks_.back().capacity()) [[unlikely]]
            roomFor(room);
        chunks_.back().push_back(v);
        ++size_;
    }
    // The next entry after one that push_back made room for.
    [[gnu::always_inline]] void then(const T& v) {
        chunks_.back().push_back(v);
        ++size_;
    }
    // The next entry of the run that began at index `run`.
    [[gnu::always_inline]] void extend(const T& v, size_t run) {
        if (chunks_.empty() || chunks_.back().size() == chunks_.back().capacity()) [[unlikely]]
            roomAfter(run);
        chunks_.back().push_back(v);
        ++size_;
    }
    // Empty; the first chunk keeps its room for what comes next, the others
    // stay for the next record in place of the ones kept before.
    void clear() {
        std::vector<std::vector<T>> spare;
        for (size_t k = 1; k < chunks_.size(); ++k) {
            chunks_[k].clear();
            if (own_[k] && chunks_[k].capacity() >= chunkSize) spare.push_back(std::move(chunks_[k]));
        }
        spare_ = std::move(spare);
        own_.resize(chunks_.empty() ? 0 : 1);
        if (chunks_.size() > 1) chunks_.resize(1);
        if (!chunks_.empty()) chunks_[0].clear();
        starts_.assign(chunks_.size(), 0);
        blocks_.clear();
        size_ = 0;
    }
    // The room held.
    size_t capacity() const {
        size_t n = 0;
        for (const std::vector<T>& c : chunks_) n += c.capacity();
        return n;
    }
    // Every entry of `more`, after those here, with f applied to each; more
    // is left empty and keeps the room of a small record for the next one.
    // Its full chunks change hands, the rest is copied.
    template <class F>
    void take(RecordChunks& more, F f) {
        for (std::vector<T>& c : more.chunks_) {
            if (c.empty()) continue;
            for (T& v : c) f(v);
            if (c.size() >= chunkSize) {
                // What is left of the room after the last chunk here stays
                // unused: given back where it is much.
                if (!chunks_.empty() && chunks_.back().capacity() - chunks_.back().size() > chunkSize / 8)
                    chunks_.back().shrink_to_fit();
                add(std::move(c), size_, false);
                size_ += chunks_.back().size();
                continue;
            }
            if (chunks_.empty() ||
                (chunks_.back().size() + c.size() > chunks_.back().capacity() && chunks_.back().size() >= chunkSize / 2))
                add(fresh(c.size()), size_);
            chunks_.back().insert(chunks_.back().end(), c.begin(), c.end());
            size_ += c.size();
        }
        std::erase_if(more.chunks_, [](const std::vector<T>& c) { return c.capacity() == 0; });
        if (!more.chunks_.empty() && more.chunks_[0].capacity() > chunkSize / 4) more.chunks_.clear();
        more.clear();
        more.spare_.clear();
    }

private:
    static constexpr int blockShift = 12;
    std::vector<std::vector<T>> chunks_;
    std::vector<size_t> starts_;  // the index of each chunk's first entry
    // For each block of 4096 entries before the last chunk, the chunk its
    // first entry is in: finding an entry's chunk takes a step or two.
    std::vector<uint32_t> blocks_;
    // Empty chunks of the last record, for the next: those this record
    // made (another record's go back to the heap, which its own threads
    // draw from).
    std::vector<std::vector<T>> spare_;
    std::vector<bool> own_;  // per chunk: made here
    size_t size_ = 0;

    // An empty chunk with room for chunkSize entries, or n if more.
    std::vector<T> fresh(size_t n) {
        std::vector<T> c;
        if (!spare_.empty() && spare_.back().capacity() >= n) {
            c = std::move(spare_.back());
            spare_.pop_back();
            return c;
        }
        c.reserve(std::max(n, chunkSize));
        return c;
    }
    // The last chunk grown by half while it is small, a new one after it
    // once it is large.
    [[gnu::noinline]] void roomFor(size_t room) {
        if (chunks_.empty()) add({}, 0);
        std::vector<T>& tail = chunks_.back();
        if (tail.size() < chunkSize)
            tail.reserve(std::max({2 * tail.capacity(), tail.size() + room, size_t(16)}));
        else
            add(fresh(room), size_);
    }
    // The same for the next entry of a run: a short run moves on from a
    // large full chunk to a new one (the run stays in one piece).
    [[gnu::noinline]] void roomAfter(size_t run) {
        if (chunks_.empty()) add({}, 0);
        std::vector<T>& tail = chunks_.back();
        const size_t from = run - starts_.back();
        if (tail.size() >= chunkSize && run >= starts_.back() && tail.size() - from < chunkSize / 2) {
            std::vector<T> moved = fresh(0);
            moved.assign(tail.begin() + std::ptrdiff_t(from), tail.end());
            tail.resize(from);
            add(std::move(moved), run);
        } else {
            tail.reserve(std::max({2 * tail.capacity(), tail.size() + 1, size_t(16)}));
        }
    }
    void add(std::vector<T>&& c, size_t start, bool own = true) {
        own_.push_back(own);
        while ((blocks_.size() << blockShift) < start) {
            const size_t at = blocks_.size() << blockShift;
            size_t k = blocks_.empty() ? 0 : blocks_.back();
            while (k + 1 < starts_.size() && starts_[k + 1] <= at) ++k;
            blocks_.push_back(uint32_t(k));
        }
        starts_.push_back(start);
        chunks_.push_back(std::move(c));
    }
    [[gnu::noinline]] const T* at(size_t i) const {
        size_t k = 0;
        if (starts_.size() > 1) {
            const size_t b = i >> blockShift;
            k = b < blocks_.size() ? blocks_[b] : starts_.size() - 1;
            while (k + 1 < starts_.size() && starts_[k + 1] <= i) ++k;
        }
        return chunks_[k].data() + (i - starts_[k]);
    }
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
    RecordChunks<Item> items;
    RecordChunks<RecordPoint> points;  // an item's points lie next to each other

    void clear() {
        items.clear();
        points.clear();
    }
    // A line from a to b; one that goes on from the end of the last run in
    // its colour joins that run.
    [[gnu::always_inline]] void line(RecordPoint a, RecordPoint b, uint8_t c) {
        if (!items.empty()) {
            Item& last = items.back();
            if (last.kind == Kind::lines && last.color == c && points.back() == a) {
                points.extend(b, last.first);
                ++last.count;
                return;
            }
        }
        items.push_back({Kind::lines, c, 0, 0, uint32_t(points.size()), 2});
        points.push_back(a, 2);
        points.then(b);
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
    // The points of an item that holds some, one after the other.
    const RecordPoint* pointsAt(const Item& it) const { return &points[it.first]; }
    // Everything in `more`, after what is here; more is left empty.
    void take(DrawingRecord& more);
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
