// The logical window and what is drawn in it: lines, points and fill, clipped
// to the screen. Coordinates that cannot be drawn (infinite, NaN) are skipped.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "console/console.h"
#include "console/parallel.h"

// Window coordinates to continuous pixel coordinates: the window's left edge
// is column 0, its right edge column 639, its top row 0, its bottom row 479.
PixelPoint toPixels(double x, double y) {
    if (!screen.windowSet) return {x, y};
    return {(x - screen.wx1) / (screen.wx2 - screen.wx1) * (screenWidth - 1),
            (screen.wy2 - y) / (screen.wy2 - screen.wy1) * (screenHeight - 1)};
}

namespace {

// The clip box: the pixel centres and just under half a pixel around them.
constexpr double clipLow = -0.49, clipHighX = screenWidth - 0.51, clipHighY = screenHeight - 0.51;

bool finite(PixelPoint p) { return std::isfinite(p.x) && std::isfinite(p.y); }

int nearest(double v) { return int(std::floor(v + 0.5)); }

// The pixel nearest to p, when it lies on the screen.
bool onScreen(PixelPoint p, int& x, int& y) {
    // Checked in double first: a far point does not fit an int.
    if (!(p.x >= -0.5 && p.x < screenWidth - 0.5 && p.y >= -0.5 && p.y < screenHeight - 0.5)) return false;
    x = nearest(p.x);
    y = nearest(p.y);
    return true;
}

// Where a line goes: the screen, or a layer, with the rows it has touched.
struct Target {
    uint8_t* pixels;
    int top = screenHeight, bottom = -1;
    DrawingRecord* record = nullptr;  // where the line is kept, if anywhere
};

// The float nearest to v that rounds to pixel p, as v does: a record's end
// painted again lands where the raster put it.
float kept(double v, int p) {
    float f = float(v);
    // Only a float exactly on the half between two pixels can round the
    // other way; the one just before it rounds as v did.
    if (nearest(f) != p) f = std::nextafter(f, v < double(f) ? -HUGE_VALF : HUGE_VALF);
    return f;
}

// Bresenham from (x0, y0) to (x1, y1), both ends included, in this order:
// the same pixels whoever draws.
template <class Plot>
inline void bresenham(int x0, int y0, int x1, int y1, Plot plot) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        plot(x0, y0);
        if (x0 == x1 && y0 == y1) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void plot(Target& t, int x, int y, uint8_t c) {
    if (x >= 0 && x < screenWidth && y >= 0 && y < screenHeight) t.pixels[size_t(y) * screenWidth + size_t(x)] = c;
}

void plot(int x, int y, uint8_t c) {
    if (x >= 0 && x < screenWidth && y >= 0 && y < screenHeight) screen.pixel(x, y) = c;
}

// Liang-Barsky: clips the segment a-b to the screen; false when nothing is
// left. An end cut off at an edge takes the edge's coordinate exactly: from
// far away, start + t * distance has lost the digits that place it.
bool clip(PixelPoint& a, PixelPoint& b) {
    // Two far points on either side can be further apart than a double holds;
    // the clip is the same in a smaller scale, which is exact in powers of two.
    const double scale = std::isfinite(b.x - a.x) && std::isfinite(b.y - a.y) ? 1.0 : 0.25;
    const double lo[2] = {clipLow * scale, clipLow * scale};
    const double hi[2] = {clipHighX * scale, clipHighY * scale};
    const double p0[2] = {a.x * scale, a.y * scale}, d[2] = {b.x * scale - p0[0], b.y * scale - p0[1]};
    double t0 = 0, t1 = 1;
    int axis0 = -1, axis1 = -1;  // the edge that cut each end, if any
    double edge0 = 0, edge1 = 0;
    for (int i = 0; i < 2; ++i) {
        const double edges[2][3] = {{-d[i], p0[i] - lo[i], lo[i]}, {d[i], hi[i] - p0[i], hi[i]}};
        for (const auto& e : edges) {
            const double p = e[0], q = e[1];
            if (p == 0) {
                if (q < 0) return false;
            } else {
                const double t = q / p;
                if (p < 0) {
                    if (t > t1) return false;
                    if (t > t0) {
                        t0 = t;
                        axis0 = i;
                        edge0 = e[2];
                    }
                } else {
                    if (t < t0) return false;
                    if (t < t1) {
                        t1 = t;
                        axis1 = i;
                        edge1 = e[2];
                    }
                }
            }
        }
    }
    double q0[2] = {p0[0] + t0 * d[0], p0[1] + t0 * d[1]};
    double q1[2] = {p0[0] + t1 * d[0], p0[1] + t1 * d[1]};
    if (axis0 >= 0) q0[axis0] = edge0;
    if (axis1 >= 0) q1[axis1] = edge1;
    a = {q0[0] / scale, q0[1] / scale};
    b = {q1[0] / scale, q1[1] / scale};
    return true;
}

// A clipped end back on the screen, should rounding have left it just outside.
PixelPoint inside(PixelPoint p) {
    return {std::clamp(p.x, clipLow, clipHighX), std::clamp(p.y, clipLow, clipHighY)};
}

// Well inside the clip box: a pixel's margin to every edge.
bool wellInside(double x, double y) {
    return x >= clipLow + 1 && x <= clipHighX - 1 && y >= clipLow + 1 && y <= clipHighY - 1;
}

// The ends of a line that may leave the screen, clipped and kept on it;
// false when nothing is left. Out of line: the pairs it works on would
// otherwise go through memory on the quick path too, and stall it.
[[gnu::noinline]] bool clipped(double& ax, double& ay, double& bx, double& by) {
    PixelPoint a{ax, ay}, b{bx, by};
    if (!finite(a) || !finite(b) || !clip(a, b) || !finite(a) || !finite(b)) return false;
    a = inside(a);
    b = inside(b);
    ax = a.x, ay = a.y, bx = b.x, by = b.y;
    return true;
}

void rasterLine(Target& t, const PixelPoint& from, const PixelPoint& to, uint8_t c) {
    double ax = from.x, ay = from.y, bx = to.x, by = to.y;
    if (wellInside(ax, ay) && wellInside(bx, by)) {
        // No edge can cut such a line: the clip would give a unchanged and b
        // as a + (b - a), in the same arithmetic, and keep both inside.
        bx = ax + (bx - ax);
        by = ay + (by - ay);
    } else if (!clipped(ax, ay, bx, by)) {
        return;
    }
    const int x0 = nearest(ax), y0 = nearest(ay);
    const int x1 = nearest(bx), y1 = nearest(by);
    t.top = std::min({t.top, y0, y1});
    t.bottom = std::max({t.bottom, y0, y1});
    if (t.record) t.record->line({kept(ax, x0), kept(ay, y0)}, {kept(bx, x1), kept(by, y1)}, c);
    bresenham(x0, y0, x1, y1, [&](int x, int y) { plot(t, x, y, c); });
}
}  // namespace

void rasterPixels(uint8_t* pixels, int x0, int y0, int x1, int y1, uint8_t c) {
    Target t{pixels};
    bresenham(x0, y0, x1, y1, [&](int x, int y) { plot(t, x, y, c); });
}

void setWindow(double x1, double y1, double x2, double y2) {
    const double left = std::fmin(x1, x2), right = std::fmax(x1, x2);
    const double bottom = std::fmin(y1, y2), top = std::fmax(y1, y2);
    // A window needs a positive, finite extent; anything else is ignored.
    if (!(right - left > 0) || !(top - bottom > 0) || !std::isfinite(right - left) ||
        !std::isfinite(top - bottom))
        return;
    screen.windowSet = true;
    screen.wx1 = left;
    screen.wx2 = right;
    screen.wy1 = bottom;
    screen.wy2 = top;
    screen.lastX = (left + right) / 2;
    screen.lastY = (bottom + top) / 2;
}

void drawLine(double x1, double y1, double x2, double y2, int c) {
    Target t{screen.pixels.data(), screenHeight, -1, screen.record.on ? &screen.record : nullptr};
    rasterLine(t, toPixels(x1, y1), toPixels(x2, y2), uint8_t(c & 15));
    screen.lastX = x2;
    screen.lastY = y2;
}

void moveTo(double x, double y) {
    screen.lastX = x;
    screen.lastY = y;
}

LineLayer::LineLayer() : pixels_(size_t(screenWidth) * screenHeight, empty) {}

void LineLayer::line(double x1, double y1, double x2, double y2, int c) {
    line(toPixels(x1, y1), toPixels(x2, y2), c);
}

void LineLayer::line(PixelPoint a, PixelPoint b, int c) {
    Target t{pixels_.data(), top_, bottom_, screen.record.on ? &record_ : nullptr};
    rasterLine(t, a, b, uint8_t(c & 15));
    top_ = t.top;
    bottom_ = t.bottom;
}

namespace {
// Eight pixels at once: each keeps its colour where the layer has none and
// takes the layer's elsewhere; the layer is left empty.
void keepOrTake(uint8_t* dst, uint8_t* src) {
    static_assert(LineLayer::empty == 0xFF && screenWidth % 8 == 0);
    constexpr uint64_t low7 = 0x7F7F7F7F7F7F7F7FULL;
    uint64_t d, s;
    std::memcpy(&d, dst, 8);
    std::memcpy(&s, src, 8);
    if (s != ~uint64_t(0)) {
        // 0x80 in exactly the bytes where the layer is empty (~s is 0 there).
        const uint64_t x = ~s;
        const uint64_t zero = ~(((x & low7) + low7) | x | low7);
        const uint64_t keep = (zero >> 7) * 0xFF;
        d = (d & keep) | (s & ~keep);
        std::memcpy(dst, &d, 8);
        std::memset(src, LineLayer::empty, 8);
    }
}
}  // namespace

void layOnScreen(std::vector<LineLayer>& layers) {
    if (screen.record.on) {
        // Room for all of them at once, and an eighth for what the frame
        // draws after them, rather than growing by halves.
        size_t items = screen.record.items.size(), points = screen.record.points.size();
        for (const LineLayer& l : layers) items += l.record_.items.size(), points += l.record_.points.size();
        if (items > screen.record.items.capacity()) screen.record.items.reserve(items + items / 8);
        if (points > screen.record.points.capacity()) screen.record.points.reserve(points + points / 8);
    }
    for (LineLayer& l : layers) {
        if (l.record_.items.empty()) continue;
        screen.record.append(l.record_);
        l.record_.clear();
    }
    int top = screenHeight, bottom = -1;
    for (const LineLayer& l : layers) {
        top = std::min(top, l.top_);
        bottom = std::max(bottom, l.bottom_);
    }
    if (top > bottom) return;
    // Bands of rows at once: each band takes every layer in order, so the
    // last line over a pixel decides it, and leaves the layer empty again.
    const long long rows = bottom - top + 1;
    const int bands = std::min<int>(piecesFor(rows * (long long)layers.size() * screenWidth / 8), int(rows));
    runPieces(bands, [&](int band) {
        const int from = top + int(rows * band / bands), to = top + int(rows * (band + 1) / bands);
        for (LineLayer& l : layers) {
            const int a = std::max(from, l.top_), b = std::min(to, l.bottom_ + 1);
            for (int y = a; y < b; ++y) {
                uint8_t* src = l.pixels_.data() + size_t(y) * screenWidth;
                uint8_t* dst = screen.pixels.data() + size_t(y) * screenWidth;
                for (int x = 0; x < screenWidth; x += 8) keepOrTake(dst + x, src + x);
            }
        }
    });
    for (LineLayer& l : layers) {
        l.top_ = screenHeight;
        l.bottom_ = -1;
    }
}

void lineTo(double x2, double y2, int c) { drawLine(screen.lastX, screen.lastY, x2, y2, c); }

void setPoint(double x, double y, int c) {
    int px, py;
    if (onScreen(toPixels(x, y), px, py)) {
        plot(px, py, uint8_t(c & 15));
        if (screen.record.on) screen.record.point({float(px), float(py)}, uint8_t(c & 15));
    }
    screen.lastX = x;
    screen.lastY = y;
}

void paint(double x, double y, int c) {
    screen.lastX = x;
    screen.lastY = y;
    int sx, sy;
    if (!onScreen(toPixels(x, y), sx, sy)) return;
    const uint8_t border = uint8_t(c & 15);
    DrawingRecord* record = screen.record.on ? &screen.record : nullptr;
    if (record) record->items.push_back({DrawingRecord::Kind::fill, border, 0, 0, uint32_t(record->points.size())});
    // Scanline fill of the region of pixels that are not the border colour.
    std::vector<std::pair<int, int>> seeds{{sx, sy}};
    while (!seeds.empty()) {
        auto [x, y] = seeds.back();
        seeds.pop_back();
        if (screen.pixel(x, y) == border) continue;
        int left = x, right = x;
        while (left > 0 && screen.pixel(left - 1, y) != border) --left;
        while (right < screenWidth - 1 && screen.pixel(right + 1, y) != border) ++right;
        for (int i = left; i <= right; ++i) screen.pixel(i, y) = border;
        if (record) {
            record->points.push_back({float(left), float(y)});
            record->points.push_back({float(right), float(y)});
            ++record->items.back().count;
        }
        for (int ny : {y - 1, y + 1}) {
            if (ny < 0 || ny >= screenHeight) continue;
            bool inRun = false;
            for (int i = left; i <= right; ++i) {
                const bool open = screen.pixel(i, ny) != border;
                if (open && !inRun) seeds.push_back({i, ny});
                inRun = open;
            }
        }
    }
}

void setBackground(int c) { screen.palette[0] = vgaPalette[size_t(c & 15)]; }
