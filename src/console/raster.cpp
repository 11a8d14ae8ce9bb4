// The logical window and what is drawn in it: lines, points and fill, clipped
// to the screen. Coordinates that cannot be drawn (infinite, NaN) are skipped.
#include <cmath>
#include <vector>

#include "console/console.h"

namespace {
struct PixelPoint {
    double x, y;
};

// Window coordinates to continuous pixel coordinates: the window's left edge
// is column 0, its right edge column 639, its top row 0, its bottom row 479.
PixelPoint toPixels(double x, double y) {
    if (!screen.windowSet) return {x, y};
    return {(x - screen.wx1) / (screen.wx2 - screen.wx1) * (screenWidth - 1),
            (screen.wy2 - y) / (screen.wy2 - screen.wy1) * (screenHeight - 1)};
}

bool finite(PixelPoint p) { return std::isfinite(p.x) && std::isfinite(p.y); }

int nearest(double v) { return int(std::floor(v + 0.5)); }

void plot(int x, int y, uint8_t c) {
    if (x >= 0 && x < screenWidth && y >= 0 && y < screenHeight) screen.pixel(x, y) = c;
}

// Liang-Barsky: clips the segment a-b to the screen; false when nothing is left.
bool clip(PixelPoint& a, PixelPoint& b) {
    const double lo[2] = {-0.49, -0.49}, hi[2] = {screenWidth - 0.51, screenHeight - 0.51};
    const double p0[2] = {a.x, a.y}, d[2] = {b.x - a.x, b.y - a.y};
    double t0 = 0, t1 = 1;
    for (int i = 0; i < 2; ++i) {
        const double edges[2][2] = {{-d[i], p0[i] - lo[i]}, {d[i], hi[i] - p0[i]}};
        for (const auto& e : edges) {
            const double p = e[0], q = e[1];
            if (p == 0) {
                if (q < 0) return false;
            } else {
                const double t = q / p;
                if (p < 0) {
                    if (t > t1) return false;
                    if (t > t0) t0 = t;
                } else {
                    if (t < t0) return false;
                    if (t < t1) t1 = t;
                }
            }
        }
    }
    b = {p0[0] + t1 * d[0], p0[1] + t1 * d[1]};
    a = {p0[0] + t0 * d[0], p0[1] + t0 * d[1]};
    return true;
}

void rasterLine(PixelPoint a, PixelPoint b, uint8_t c) {
    if (!finite(a) || !finite(b) || !clip(a, b)) return;
    int x0 = nearest(a.x), y0 = nearest(a.y);
    const int x1 = nearest(b.x), y1 = nearest(b.y);
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        plot(x0, y0, c);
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
}  // namespace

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
    rasterLine(toPixels(x1, y1), toPixels(x2, y2), uint8_t(c & 15));
    screen.lastX = x2;
    screen.lastY = y2;
}

void lineTo(double x2, double y2, int c) { drawLine(screen.lastX, screen.lastY, x2, y2, c); }

void setPoint(double x, double y, int c) {
    const PixelPoint p = toPixels(x, y);
    if (finite(p)) plot(nearest(p.x), nearest(p.y), uint8_t(c & 15));
    screen.lastX = x;
    screen.lastY = y;
}

void paint(double x, double y, int c) {
    screen.lastX = x;
    screen.lastY = y;
    const PixelPoint p = toPixels(x, y);
    if (!finite(p)) return;
    const int sx = nearest(p.x), sy = nearest(p.y);
    if (sx < 0 || sx >= screenWidth || sy < 0 || sy >= screenHeight) return;
    const uint8_t border = uint8_t(c & 15);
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
