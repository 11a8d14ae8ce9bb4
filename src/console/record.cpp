// The record of what was drawn, and painting it back.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "console/console.h"
#include "console/font.h"

void DrawingRecord::append(const DrawingRecord& more) {
    for (const Item& it : more.items) {
        const auto from = more.points.begin() + long(it.first);
        if (it.kind == Kind::lines && !items.empty() && items.back().kind == Kind::lines &&
            items.back().color == it.color && points.back() == *from) {
            points.insert(points.end(), from + 1, from + long(it.count));
            items.back().count += it.count - 1;
            continue;
        }
        Item copy = it;
        if (const uint32_t n = pointsOf(it)) {
            copy.first = uint32_t(points.size());
            points.insert(points.end(), from, from + long(n));
        }
        items.push_back(copy);
    }
}

void paintRecord(const DrawingRecord& r, uint8_t* pixels) {
    std::memset(pixels, 0, size_t(screenWidth) * screenHeight);
    auto pixelOf = [](RecordPoint p) { return std::pair{int(std::floor(p.x + 0.5)), int(std::floor(p.y + 0.5))}; };
    for (const DrawingRecord::Item& it : r.items) {
        const RecordPoint* p = r.points.data() + it.first;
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
