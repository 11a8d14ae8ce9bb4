// The record of what was drawn, and painting it back.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "console/console.h"
#include "console/font.h"

void DrawingRecord::append(const DrawingRecord& more) {
    // In bulk: a run that goes on from the last one here stays a run of its
    // own, which paints the same.
    const uint32_t offset = uint32_t(points.size());
    points.insert(points.end(), more.points.begin(), more.points.end());
    const size_t from = items.size();
    items.insert(items.end(), more.items.begin(), more.items.end());
    for (size_t i = from; i < items.size(); ++i)
        if (pointsOf(items[i])) items[i].first += offset;
}

void paintRecord(const DrawingRecord& r, uint8_t* pixels) {
    std::memset(pixels, 0, size_t(screenWidth) * screenHeight);
    auto pixelOf = [](RecordPoint p) { return std::pair{int(std::floor(p.x + 0.5)), int(std::floor(p.y + 0.5))}; };
    for (const DrawingRecord::Item& it : r.items) {
        // Cells and scrolls hold no points: `first` is a column there.
        const RecordPoint* p = DrawingRecord::pointsOf(it) ? r.points.data() + it.first : nullptr;
        switch (it.kind) {
            case DrawingRecord::Kind::lines:
                for (uint32_t i = 0; i + 1 < it.count; ++i) {
                    const auto [x0, y0] = pixelOf(p[i]);
                    const auto [x1, y1] = pixelOf(p[i + 1]);
                    rasterPixels(pixels, x0, y0, x1, y1, it.color);
                }
                break;
            case DrawingRecord::Kind::point: {
                const auto [x, y] = pixelOf(p[0]);
                pixels[size_t(y) * screenWidth + size_t(x)] = it.color;
                break;
            }
            case DrawingRecord::Kind::fill:
                for (uint32_t i = 0; i < it.count; ++i) {
                    const int left = int(p[2 * i].x), right = int(p[2 * i + 1].x), y = int(p[2 * i].y);
                    std::fill(pixels + size_t(y) * screenWidth + left, pixels + size_t(y) * screenWidth + right + 1,
                              it.color);
                }
                break;
            case DrawingRecord::Kind::cell:
                glyphPixels(pixels, it.row, int(it.first), it.ch, it.color);
                break;
            case DrawingRecord::Kind::scroll:
                scrollPixels(pixels);
                break;
        }
    }
}
