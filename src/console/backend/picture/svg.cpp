#include "console/backend/picture/svg.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <tuple>
#include <vector>

#include "console/cp437.h"
#include "console/utf8.h"

namespace {
using Kind = DrawingRecord::Kind;
using Item = DrawingRecord::Item;

// The font's size in which a monospace font's characters are about 8 wide
// (0.6 of the size): the cells' width, kept exact by textLength.
constexpr const char* fontSize = "13.33";
// From a cell's top to the baseline of its text.
constexpr int baseline = 12;
// Runs of lines that later lines of their colour may still join.
constexpr size_t openRuns = 64;

// A rectangle in pixel coordinates, empty to begin with.
struct Box {
    float x0 = HUGE_VALF, y0 = HUGE_VALF, x1 = -HUGE_VALF, y1 = -HUGE_VALF;
    void add(const Box& b) {
        x0 = std::min(x0, b.x0), y0 = std::min(y0, b.y0);
        x1 = std::max(x1, b.x1), y1 = std::max(y1, b.y1);
    }
    void add(RecordPoint p) { add(Box{p.x, p.y, p.x, p.y}); }
    // Whether b comes within a pixel of this: their strokes may touch.
    bool near(const Box& b) const { return b.x0 <= x1 + 2 && x0 <= b.x1 + 2 && b.y0 <= y1 + 2 && y0 <= b.y1 + 2; }
};

class Writer {
public:
    Writer(const Screen& s, const std::function<void(std::string_view)>& out) : s_(s), out_(out) {}

    void write() {
        const DrawingRecord& r = s_.record;
        plan(r);
        text_ += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
                 "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
                 "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n"
                 "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"640\" height=\"480\" "
                 "viewBox=\"0 0 640 480\">\n";
        text_ += "<rect width=\"640\" height=\"480\" fill=\"" + colour(0) + "\"/>\n";
        text_ += "<g fill=\"none\" stroke-width=\"1\" stroke-linecap=\"square\" stroke-linejoin=\"round\" "
                 "font-family=\"DejaVu Sans Mono, Liberation Mono, monospace\" font-size=\"";
        text_ += fontSize;
        text_ += "\" xml:space=\"preserve\">\n";
        for (size_t i = 0; i < r.items.size();) {
            const Item& it = r.items[i];
            if (it.kind == Kind::cell) {
                size_t j = i;
                while (j < r.items.size() && r.items[j].kind == Kind::cell) ++j;
                cells(i, j);
                i = j;
                continue;
            }
            const RecordPoint* p = DrawingRecord::pointsOf(it) ? r.points.data() + it.first : nullptr;
            const float dy = -float(cellHeight) * float(after_[i]);
            switch (it.kind) {
                case Kind::lines:
                    if (onePixel(p, it.count)) {
                        square(it.color, p[0].x, p[0].y + dy);
                    } else if (!joined_[i]) {
                        element(Element::stroke, it.color);
                        text_ += 'M';
                        bool first = true;
                        for (uint32_t j = uint32_t(i); j != none; j = next_[j]) {
                            const RecordPoint* q = r.points.data() + r.items[j].first;
                            for (uint32_t k = first ? 0 : 1; k < r.items[j].count; ++k) {
                                if (!first || k > 1) text_ += ' ';
                                else if (k == 1) text_ += 'L';
                                number(q[k].x + 0.5);
                                text_ += ' ';
                                number(q[k].y + dy + 0.5);
                            }
                            first = false;
                        }
                    }
                    break;
                case Kind::point:
                    square(it.color, p[0].x, p[0].y + dy);
                    break;
                case Kind::fill:
                    fill(it, p, dy);
                    break;
                case Kind::scroll:
                    element(Element::fill, 0);
                    rect(0, float(screenHeight - cellHeight) + dy, screenWidth, cellHeight);
                    break;
                case Kind::cell:
                    break;
            }
            ++i;
            if (text_.size() >= piece) flush();
        }
        element(Element::none, 0);
        text_ += "</g>\n</svg>\n";
        flush();
    }

private:
    enum class Element { none, stroke, fill };
    static constexpr size_t piece = size_t(1) << 20;

    const Screen& s_;
    const std::function<void(std::string_view)>& out_;
    std::string text_;
    Element open_ = Element::none;
    int openColour_ = -1;
    std::vector<uint32_t> after_;  // per item: the scrolls after it, each moving it a row up
    std::vector<bool> shown_;      // per cell item: not printed over later, nor scrolled off
    // Runs of lines joined into one path: the next run in the path, and
    // whether a run is drawn with an earlier one.
    static constexpr uint32_t none = UINT32_MAX;
    std::vector<uint32_t> next_;
    std::vector<bool> joined_;

    void flush() {
        out_(text_);
        text_.clear();
    }

    // Which cells are printed over later, and how far each item moves up.
    void plan(const DrawingRecord& r) {
        after_.assign(r.items.size(), 0);
        shown_.assign(r.items.size(), false);
        std::array<bool, textRows * textColumns> taken{};
        uint32_t scrolls = 0;
        for (size_t i = r.items.size(); i-- > 0;) {
            const Item& it = r.items[i];
            after_[i] = scrolls;
            if (it.kind == Kind::scroll) ++scrolls;
            if (it.kind != Kind::cell) continue;
            const long row = long(it.row) - long(scrolls);
            if (row < 1) continue;
            const size_t at = size_t(row - 1) * textColumns + (it.first - 1);
            if (taken[at]) continue;
            taken[at] = true;
            shown_[i] = true;
        }
        join(r);
    }

    // Runs of one colour, each going on where the one before ended, drawn
    // as one path where that is exact: a run is drawn earlier than it was,
    // with the path it joins, only where nothing drawn in between comes
    // near it, but for the single lines that leave the path's last points
    // (a network's lines of the other family, which meet it there).
    void join(const DrawingRecord& r) {
        next_.assign(r.items.size(), none);
        joined_.assign(r.items.size(), false);
        struct Open {
            uint32_t tail;
            uint8_t colour;
            RecordPoint last, beforeLast;
            Box blocked;  // what was drawn since the path began
        };
        std::vector<Open> open;
        for (size_t i = 0; i < r.items.size(); ++i) {
            const Item& it = r.items[i];
            const RecordPoint* p = DrawingRecord::pointsOf(it) ? r.points.data() + it.first : nullptr;
            Box box;
            switch (it.kind) {
                case Kind::fill:
                case Kind::scroll:
                    open.clear();
                    continue;
                case Kind::cell: {
                    const float x = float((it.first - 1) * cellWidth), y = float((it.row - 1) * cellHeight);
                    box = {x, y, x + cellWidth - 1, y + cellHeight - 1};
                    break;
                }
                case Kind::point:
                    box.add(p[0]);
                    break;
                case Kind::lines:
                    for (uint32_t k = 0; k < it.count; ++k) box.add(p[k]);
                    break;
            }
            const bool line = it.kind == Kind::lines && !onePixel(p, it.count);
            size_t into = open.size();
            if (line)
                for (size_t k = 0; k < open.size() && into == open.size(); ++k)
                    if (open[k].colour == it.color && open[k].last == p[0] && !open[k].blocked.near(box)) into = k;
            const RecordPoint end = line ? p[it.count - 1] : RecordPoint{};
            for (size_t k = 0; k < open.size(); ++k) {
                if (k == into) continue;
                const Open& o = open[k];
                const bool leaves = line && it.count == 2 &&
                                    (p[0] == o.last || p[0] == o.beforeLast || end == o.last || end == o.beforeLast);
                if (!leaves) open[k].blocked.add(box);
            }
            if (!line) continue;
            if (into < open.size()) {
                next_[open[into].tail] = uint32_t(i);
                joined_[i] = true;
                open[into].tail = uint32_t(i);
                open[into].beforeLast = p[it.count - 2];
                open[into].last = end;
                continue;
            }
            if (open.size() == openRuns)
                open.erase(std::min_element(open.begin(), open.end(),
                                            [](const Open& a, const Open& b) { return a.tail < b.tail; }));
            open.push_back({uint32_t(i), it.color, end, p[it.count - 2], Box{}});
        }
    }

    std::string colour(int c) const {
        const Rgb rgb = s_.palette[size_t(c & 15)];
        char hex[8];
        std::snprintf(hex, sizeof hex, "#%02x%02x%02x", rgb.r, rgb.g, rgb.b);
        return hex;
    }

    // Opens a path of this kind and colour, closing the one before unless it is the same.
    void element(Element e, int c) {
        if (e == open_ && (e == Element::none || c == openColour_)) {
            if (e != Element::none) text_ += ' ';
            return;
        }
        if (open_ != Element::none) text_ += "\"/>\n";
        open_ = e;
        openColour_ = c;
        if (e == Element::stroke) text_ += "<path stroke=\"" + colour(c) + "\" d=\"";
        else if (e == Element::fill) text_ += "<path fill=\"" + colour(c) + "\" d=\"";
    }

    // A number to a hundredth, without needless digits.
    void number(double v) {
        long long h = std::llround(v * 100);
        if (h < 0) {
            text_ += '-';
            h = -h;
        }
        text_ += std::to_string(h / 100);
        if (const int f = int(h % 100)) {
            text_ += '.';
            text_ += char('0' + f / 10);
            if (f % 10) text_ += char('0' + f % 10);
        }
    }

    void rect(float x, float y, int w, int h) {
        text_ += 'M';
        number(x);
        text_ += ' ';
        number(y);
        text_ += 'h' + std::to_string(w) + 'v' + std::to_string(h) + 'h' + std::to_string(-w) + 'z';
    }

    static int pixelOf(float v) { return int(std::floor(double(v) + 0.5)); }

    // Whether the raster drew a run as a single pixel: a stroke would not show it.
    static bool onePixel(const RecordPoint* p, uint32_t n) {
        for (uint32_t k = 1; k < n; ++k)
            if (pixelOf(p[k].x) != pixelOf(p[0].x) || pixelOf(p[k].y) != pixelOf(p[0].y)) return false;
        return true;
    }

    void square(int c, float x, float y) {
        element(Element::fill, c);
        rect(float(pixelOf(x)), float(pixelOf(y)), 1, 1);
    }

    // The filled pixels as rectangles: runs of the same ends on rows one
    // under the other are one.
    void fill(const Item& it, const RecordPoint* p, float dy) {
        std::vector<std::tuple<int, int, int>> runs;  // left, right, row
        runs.reserve(it.count);
        for (uint32_t k = 0; k < it.count; ++k) runs.emplace_back(int(p[2 * k].x), int(p[2 * k + 1].x), int(p[2 * k].y));
        if (runs.empty()) return;
        std::sort(runs.begin(), runs.end());
        element(Element::fill, it.color);
        for (size_t a = 0; a < runs.size();) {
            const auto [left, right, top] = runs[a];
            size_t b = a + 1;
            while (b < runs.size() && std::get<0>(runs[b]) == left && std::get<1>(runs[b]) == right &&
                   std::get<2>(runs[b]) == top + int(b - a))
                ++b;
            if (a > 0) text_ += ' ';
            rect(float(left), float(top) + dy, right - left + 1, int(b - a));
            a = b;
        }
    }

    // A piece of the record that prints text: first every cell's background,
    // then the text over them, a run of one row and colour an element.
    void cells(size_t from, size_t to) {
        const DrawingRecord& r = s_.record;
        auto top = [&](size_t i) { return float((int(r.items[i].row) - 1 - int(after_[i])) * cellHeight); };
        for (size_t i = from; i < to;) {
            if (!shown_[i]) {
                ++i;
                continue;
            }
            size_t j = i + 1;
            while (j < to && shown_[j] && r.items[j].row == r.items[i].row && after_[j] == after_[i] &&
                   r.items[j].first == r.items[i].first + (j - i))
                ++j;
            element(Element::fill, 0);
            rect(float((r.items[i].first - 1) * cellWidth), top(i), int(j - i) * cellWidth, cellHeight);
            i = j;
        }
        element(Element::none, 0);
        auto blank = [&](size_t i) { return TextCell{r.items[i].ch, r.items[i].color, true}.showsBlank(); };
        for (size_t i = from; i < to;) {
            if (!shown_[i] || blank(i)) {
                ++i;
                continue;
            }
            // The run goes on through blanks in any colour, to the last
            // character in its own colour before a gap or another colour.
            size_t last = i, j = i + 1;
            while (j < to && shown_[j] && r.items[j].row == r.items[i].row && after_[j] == after_[i] &&
                   r.items[j].first == r.items[j - 1].first + 1) {
                if (!blank(j)) {
                    if (r.items[j].color != r.items[i].color) break;
                    last = j;
                }
                ++j;
            }
            const size_t n = last - i + 1;
            text_ += "<text x=\"" + std::to_string((r.items[i].first - 1) * cellWidth) + "\" y=\"";
            number(top(i) + baseline);
            text_ += "\" textLength=\"" + std::to_string(n * cellWidth) + "\" fill=\"" + colour(r.items[i].color) + "\">";
            for (size_t k = i; k <= last; ++k) {
                const char32_t u = blank(k) ? U' ' : cp437ToUnicode[r.items[k].ch];
                if (u == U'&') text_ += "&amp;";
                else if (u == U'<') text_ += "&lt;";
                else if (u == U'>') text_ += "&gt;";
                else appendUtf8(text_, u < 0x20 ? U' ' : u);
            }
            text_ += "</text>\n";
            i = last + 1;
        }
    }
};
}  // namespace

void svgTo(const Screen& s, const std::function<void(std::string_view)>& out) { Writer(s, out).write(); }

std::string svgOf(const Screen& s) {
    std::string all;
    svgTo(s, [&](std::string_view piece) { all += piece; });
    return all;
}
