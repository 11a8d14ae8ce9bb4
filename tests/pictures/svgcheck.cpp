// svgcheck lines PNG SVG DRAWN TXT -- is SVG, and DRAWN (SVG rasterised at
//                                  640x480), the picture PNG shows, within
//                                  the anti-aliasing of its lines? (exit 0 / 1)
// svgcheck text SVG TXT         -- is the text of SVG the text TXT shows? (exit 0 / 1)
// The lines: every lit pixel of the PNG lies within one pixel of a stroke of
// its colour in SVG (drawn there, whatever was drawn over it later), and
// every pixel a stroke fills in DRAWN has a lit pixel of the PNG within one
// pixel. Lit is any colour but the background
// (the PNG's commonest colour); the cells TXT shows a character in are
// left out, for a font's glyphs are not the screen's.
#include <png.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "console/screen.h"
#include "console/utf8.h"

namespace {
// Both images and every mask hold W * H entries, row by row, and are indexed as y * W + x.
constexpr int W = screenWidth, H = screenHeight;

// A failed read leaves its reason in error; rgb may then be empty or only partly filled, so error
// has to be looked at before rgb.
struct Still {
    std::vector<Rgb> rgb;
    std::string error;
};

Still readPng(const std::string& path) {
    Still p;
    png_image image;
    // The simplified libpng API wants the struct zeroed and its version set before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        p.error = image.message;
        return p;
    }
    // The output format is chosen between reading the header and reading the pixels. It makes
    // libpng write three bytes a pixel straight into the array, which relies on Rgb being exactly
    // three packed bytes.
    image.format = PNG_FORMAT_RGB;
    if (image.width != unsigned(W) || image.height != unsigned(H)) {
        p.error = "not 640x480";
        // Leaving between the begin and the finish call means libpng's read state has to be
        // released by hand; the finish call releases it itself.
        png_image_free(&image);
        return p;
    }
    p.rgb.resize(size_t(W) * H);
    if (!png_image_finish_read(&image, nullptr, p.rgb.data(), 0, nullptr)) p.error = image.message;
    return p;
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The 30 rows of 80 characters of a .txt.
std::vector<std::u32string> rows(const std::string& txt) {
    std::vector<std::u32string> out;
    std::stringstream s(txt);
    // Each line is decoded before it is stored, so an index into a row counts characters, not
    // bytes. The number and length of the rows are whatever the file has.
    for (std::string line; std::getline(s, line);) out.push_back(fromUtf8(line));
    return out;
}

// The result is also the key into the masks of nearPaths, so the SVG has to spell its colours the
// same way: lower case, six digits. Red 85, green 255, blue 0 gives "#55ff00".
std::string hex(Rgb c) {
    char t[8];
    std::snprintf(t, sizeof t, "#%02x%02x%02x", c.r, c.g, c.b);
    return t;
}

std::string attribute(const std::string& tag, const std::string& name) {
    // The leading space keeps "d" from matching the end of a longer name such as "id". The 3 added
    // below skips that space, the equals sign and the opening quote.
    const size_t a = tag.find(" " + name + "=\"");
    if (a == std::string::npos) return {};
    const size_t from = a + name.size() + 3;
    return tag.substr(from, tag.find('"', from) - from);
}

// For each colour, the pixels within one pixel of what the drawing's paths
// draw in it: a stroke one unit wide, or a filled rectangle.
std::map<std::string, std::vector<bool>> nearPaths(const std::string& svg) {
    std::map<std::string, std::vector<bool>> near;
    for (size_t at = svg.find("<path "); at != std::string::npos; at = svg.find("<path ", at + 1)) {
        const std::string tag = svg.substr(at, svg.find('>', at) - at);
        const std::string stroke = attribute(tag, "stroke"), fill = attribute(tag, "fill");
        // A path without a stroke is taken as a fill. Paths of one colour share a mask, and
        // resizing it again keeps the marks made so far.
        std::vector<bool>& mask = near[stroke.empty() ? fill : stroke];
        mask.resize(size_t(W) * H);
        // Pixel x has its centre at x + 0.5. A box from 9 to 12 gives ceil(8.5) = 9 to floor(11.5)
        // = 11, so pixels 9, 10 and 11; what falls off the screen is clipped.
        auto mark = [&](double x0, double y0, double x1, double y1) {  // pixels with centres in the box
            for (int y = std::max(0, int(std::ceil(y0 - 0.5))); y <= std::min(H - 1, int(std::floor(y1 - 0.5))); ++y)
                for (int x = std::max(0, int(std::ceil(x0 - 0.5))); x <= std::min(W - 1, int(std::floor(x1 - 0.5))); ++x)
                    mask[size_t(y) * W + size_t(x)] = true;
        };
        // The path data: M and L absolute, h and v relative, z back to the start.
        std::istringstream d(attribute(tag, "d"));
        char command = 'M';
        double x = 0, y = 0, startX = 0, startY = 0, lowX = 0, lowY = 0, highX = 0, highY = 0;
        for (;;) {
            d >> std::ws;
            const int c = d.peek();
            if (c == EOF) break;
            if (std::isalpha(c)) {
                command = char(d.get());
                if (command == 'z') {
                    // A fill is marked as the bounding box of its points, one pixel wider on each
                    // side, which fits only upright rectangles. It happens at the z, as the box is
                    // complete only then. A rectangle from x = 10 to 12 marks pixels 9 to 12.
                    if (stroke.empty()) mark(lowX - 1, lowY - 1, highX + 1, highY + 1);
                    x = startX, y = startY;
                    continue;
                }
            }
            const double px = x, py = y;
            double a = 0, b = 0;
            if (command == 'M' || command == 'L') {
                d >> a >> b;
                x = a, y = b;
            } else if (command == 'h') {
                d >> a;
                x += a;
            } else if (command == 'v') {
                d >> a;
                y += a;
            } else {
                break;
            }
            // A number that cannot be read ends this path; what it marked before stays marked.
            if (!d) break;
            if (command == 'M') {
                // Each moveto starts a new box, so several rectangles in one path are not merged
                // into one.
                startX = lowX = highX = x, startY = lowY = highY = y;
                command = 'L';  // numbers after a moveto draw lines
                if (!stroke.empty()) mark(x - 1.5, y - 1.5, x + 1.5, y + 1.5);  // a square cap
                continue;
            }
            lowX = std::min(lowX, x), lowY = std::min(lowY, y), highX = std::max(highX, x), highY = std::max(highY, y);
            if (stroke.empty()) continue;
            const double length = std::hypot(x - px, y - py);
            // The line is sampled at steps of less than a quarter pixel: length 10 gives 41 steps.
            // The + 1 also keeps a line of length 0 from dividing by zero, and k runs up to steps
            // so that both ends are marked.
            for (int k = 0, steps = int(length * 4) + 1; k <= steps; ++k) {
                const double u = px + (x - px) * k / steps, v = py + (y - py) * k / steps;
                // Half the stroke's width, 0.5, plus the one pixel of tolerance.
                mark(u - 1.5, v - 1.5, u + 1.5, v + 1.5);
            }
        }
    }
    return near;
}

// Compares in both directions, so neither a missing nor a surplus line passes. Returns 0 for a
// match, 1 for a difference and 2 if either image cannot be used.
int lines(const std::string& pngPath, const std::string& svgPath, const std::string& drawnPath, const std::string& txtPath) {
    const Still png = readPng(pngPath), drawn = readPng(drawnPath);
    if (!png.error.empty() || !drawn.error.empty()) {
        std::fprintf(stderr, "svgcheck: %s\n", (png.error.empty() ? drawnPath + ": " + drawn.error : pngPath + ": " + png.error).c_str());
        return 2;
    }
    const std::vector<std::u32string> text = rows(readFile(txtPath));
    // Whether the pixel's cell holds a character other than a space. Cells beyond the end of a
    // short row or a short file count as blank.
    auto inText = [&](int x, int y) {
        const size_t r = size_t(y / cellHeight), c = size_t(x / cellWidth);
        return r < text.size() && c < text[r].size() && text[r][c] != U' ';
    };
    std::map<uint32_t, int> count;
    auto key = [](Rgb c) { return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b; };
    for (const Rgb& c : png.rgb) ++count[key(c)];
    uint32_t commonest = 0;
    // Looking up a colour not yet counted inserts it with 0, which a std::map allows during the
    // loop. On a tie the lowest colour value wins, as only a larger count replaces it.
    for (const auto& [k, n] : count)
        if (n > count[commonest]) commonest = k;
    const Rgb bg{uint8_t(commonest >> 16), uint8_t(commonest >> 8), uint8_t(commonest)};
    const std::map<std::string, std::vector<bool>> paths = nearPaths(readFile(svgPath));
    auto at = [](const Still& s, int x, int y) { return s.rgb[size_t(y) * W + size_t(x)]; };
    // Whether the test holds for the pixel or one of its eight neighbours; those off the screen
    // are never passed to the test.
    auto near = [&](int x, int y, auto&& test) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int u = x + dx, v = y + dy;
                if (u >= 0 && u < W && v >= 0 && v < H && test(u, v)) return true;
            }
        return false;
    };
    long unmatched = 0, unlit = 0, lit = 0, strokes = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // The pixels bordering a character's cell are skipped too, in both directions of the
            // comparison, since a glyph's edge can spill over.
            if (near(x, y, inText)) continue;
            const Rgb p = at(png, x, y);
            if (!(p == bg)) {
                ++lit;
                // The colour has to match exactly here; a colour no path uses has no mask and
                // counts as unmatched.
                const auto mask = paths.find(hex(p));
                if (mask == paths.end() || !mask->second[size_t(y) * W + size_t(x)]) {
                    if (unmatched < 5) std::printf("lit pixel %d,%d of the PNG has no stroke of its colour near it\n", x, y);
                    ++unmatched;
                }
            }
            const Rgb d = at(drawn, x, y);
            const double off = std::abs(double(d.r) - bg.r) + std::abs(double(d.g) - bg.g) + std::abs(double(d.b) - bg.b);
            // The threshold is 191.25, summed over the three channels. On black, a line of 0x55 in
            // each channel differs by 255 where it covers a pixel fully and counts, but by about
            // 128 at half cover and does not.
            if (off >= 0.75 * 0x55 * 3) {
                ++strokes;
                // Any lit colour will do in this direction, because a later line may have been
                // drawn over the stroke.
                if (!near(x, y, [&](int u, int v) { return !(at(png, u, v) == bg); })) {
                    if (unlit < 5) std::printf("stroke pixel %d,%d of the drawing has nothing lit near it in the PNG\n", x, y);
                    ++unlit;
                }
            }
        }
    if (unmatched || unlit) {
        std::printf("%s: %ld of %ld lit pixels without a stroke, %ld of %ld stroke pixels unlit\n", pngPath.c_str(), unmatched,
                    lit, unlit, strokes);
        return 1;
    }
    return 0;
}

// Lays the text elements out on a grid of cells and compares that with the whole TXT.
int text(const std::string& svgPath, const std::string& txtPath) {
    const std::string svg = readFile(svgPath);
    const std::vector<std::u32string> want = rows(readFile(txtPath));
    // Cells no element covers stay spaces, so the rows of TXT must be padded to full width to be
    // equal.
    std::vector<std::u32string> got(size_t(textRows), std::u32string(size_t(textColumns), U' '));
    for (size_t at = svg.find("<text "); at != std::string::npos; at = svg.find("<text ", at + 1)) {
        const size_t open = svg.find('>', at), close = svg.find("</text>", at);
        if (open == std::string::npos || close == std::string::npos || close < open) {
            std::printf("%s: a text element is not closed\n", svgPath.c_str());
            return 1;
        }
        const std::string tag = svg.substr(at, open - at);
        std::string content = svg.substr(open + 1, close - open - 1);
        // The ampersand comes last, so that an escaped "&amp;lt;" ends as the text "&lt;" and is
        // not decoded twice. The search goes on behind the replaced character for the same reason.
        for (const auto& [entity, ch] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}})
            for (size_t e = content.find(entity); e != std::string::npos; e = content.find(entity, e + 1))
                content.replace(e, std::strlen(entity), ch);
        const double x = std::atof(attribute(tag, "x").c_str()), y = std::atof(attribute(tag, "y").c_str());
        // The baseline lies 12 below the top of its cell, so y = 12 is row 0.
        const long column = std::lround(x / cellWidth), row = std::lround((y - 12) / cellHeight);
        const std::u32string chars = fromUtf8(content);
        // x has to lie exactly on a column, while y is only rounded to a row. The length is
        // counted in decoded characters, so an entity takes one cell.
        if (x != column * cellWidth || row < 0 || row >= textRows || column + long(chars.size()) > textColumns ||
            attribute(tag, "textLength") != std::to_string(chars.size() * cellWidth)) {
            std::printf("%s: text off the cells: %s\n", svgPath.c_str(), tag.c_str());
            return 1;
        }
        for (size_t i = 0; i < chars.size(); ++i) got[size_t(row)][size_t(column) + i] = chars[i];
    }
    if (got != want) {
        for (size_t r = 0; r < got.size(); ++r)
            if (r >= want.size() || got[r] != want[r])
                std::printf("%s: row %zu is \"%s\", the .txt has \"%s\"\n", svgPath.c_str(), r + 1, toUtf8(got[r]).c_str(),
                            r < want.size() ? toUtf8(want[r]).c_str() : "");
        return 1;
    }
    return 0;
}
}  // namespace

// Exit code 2 means that no comparison was made, apart from 1 for a picture or text that differs.
int main(int argc, char** argv) {
    if (argc == 6 && std::string(argv[1]) == "lines") return lines(argv[2], argv[3], argv[4], argv[5]);
    if (argc == 4 && std::string(argv[1]) == "text") return text(argv[2], argv[3]);
    std::fprintf(stderr, "usage: svgcheck lines PNG SVG DRAWN.png TXT | svgcheck text SVG TXT\n");
    return 2;
}
