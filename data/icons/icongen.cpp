// icongen: draws the desktop icon of fourview or fourview2, a network of the
// complex parabola turned in four dimensions, in the 16 VGA colours.
//   icongen [--variant] NAME OUTDIR
// writes OUTDIR/SIZExSIZE/apps/NAME.png for every size of the hicolor theme
// and OUTDIR/scalable/apps/NAME.svg, all from the same picture;
//   icongen --svg [--variant] FILE
// writes only the SVG, to FILE: the pages' icon. Built with ICONGEN_SVG_ONLY
// it needs no libpng and does only that (the page build has no libpng).
#ifndef ICONGEN_SVG_ONLY
#include <png.h>
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {
struct Rgb {
    uint8_t r, g, b;
};

// The standard VGA palette: levels 0x00, 0x55, 0xAA, 0xFF, colour 6 brown.
constexpr std::array<Rgb, 16> vga{{{0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
                                   {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
                                   {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
                                   {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF}}};

struct Point {
    double x, y;  // icon units: 0..1, y down
};

// One stroke: a polyline of a width (icon units) in a VGA colour. A stroke
// of one point is a dot; a closed stroke with fill set is a filled polygon.
struct Stroke {
    std::vector<Point> points;
    double width;
    int colour;
    bool fill = false;
};

struct Picture {
    int background, border;
    std::vector<Stroke> strokes;
};

constexpr double pi = 3.14159265358979323846;

// The circle/hyperbola Y = 1/X over a polar grid, projected with the
// program's rest axes (x2 at 0.8, 55 degrees; y2 at 0.7, -40 degrees) after
// a turn of the X plane and the Y plane together (rotation type 11).
// The fewer pixels, the fewer and the wider the lines: size is the icon's
// size in pixels, 256 and up for the scalable one.
Picture network(bool variant, int size) {
    const bool coarse = size < 32, fine = size > 64;
    Picture p;
    p.background = variant ? 7 : 0;
    p.border = 8;
    // The line colours of the dark and of the light screen colours.
    const int lineM = variant ? 4 : 6, lineN = variant ? 1 : 3, scanM = variant ? 13 : 12;

    const double a = 10 * pi / 180, c = std::cos(a), s = std::sin(a);
    const double X2u = 0.8 * std::cos(55 * pi / 180), X2v = 0.8 * std::sin(55 * pi / 180);
    const double Y2u = 0.7 * std::cos(-40 * pi / 180), Y2v = 0.7 * std::sin(-40 * pi / 180);
    // Images of x1, x2, y1, y2 on the paper plane.
    const double ux1 = c + s * X2u, vx1 = s * X2v;
    const double ux2 = -s + c * X2u, vx2 = c * X2v;
    const double uy1 = s * Y2u, vy1 = c + s * Y2v;
    const double uy2 = -s + c * Y2u, vy2 = c * Y2v;

    // str runs from 1/1.8 to 1.8, so that 1/X covers the same ring.
    auto project = [&](double f, double t) {
        const double str = std::exp(std::log(1.8) * (2 * f - 1));
        const double x1 = str * std::cos(t), x2 = str * std::sin(t);
        const double y1 = std::cos(t) / str, y2 = -std::sin(t) / str;
        const double u = x1 * ux1 + x2 * ux2 + y1 * uy1 + y2 * uy2;
        const double v = x1 * vx1 + x2 * vx2 + y1 * vy1 + y2 * vy2;
        return Point{u, -v};  // v grows upward on the paper plane
    };

    const int angles = coarse ? 8 : fine ? 18 : 12, radii = coarse ? 3 : fine ? 5 : 4, steps = coarse ? 32 : 96;
    // About 1.2 pixels wide at the small sizes.
    const double w = std::max(0.02, 1.2 / size);
    // Lines of constant str (n family) under the lines of constant angle
    // (m family), one of which is being scanned.
    for (int n = 0; n < radii; ++n) {
        Stroke k{{}, w, lineN};
        for (int i = 0; i <= steps; ++i) k.points.push_back(project(double(n) / (radii - 1), 2 * pi * i / steps));
        p.strokes.push_back(k);
    }
    for (int m = 0; m < angles; ++m) {
        const bool scanned = m == angles / 3;
        Stroke k{{}, scanned ? w * 1.7 : w, scanned ? scanM : lineM};
        for (int i = 0; i <= 8; ++i) k.points.push_back(project(i / 8.0, 2 * pi * m / angles));
        p.strokes.push_back(k);
    }
    // Fit the network into the middle of the icon.
    double lx = 1e9, ly = 1e9, hx = -1e9, hy = -1e9;
    for (const Stroke& k : p.strokes)
        for (Point q : k.points) lx = std::min(lx, q.x), ly = std::min(ly, q.y), hx = std::max(hx, q.x), hy = std::max(hy, q.y);
    const double scale = 0.62 / std::max(hx - lx, hy - ly);
    for (Stroke& k : p.strokes)
        for (Point& q : k.points) q = {0.5 + (q.x - (lx + hx) / 2) * scale, 0.5 + (q.y - (ly + hy) / 2) * scale};

    // The turn: an arc with an arrow head, and the grey trace the null
    // figure leaves at the tips of its axes.
    const int arcColour = variant ? 1 : 14;
    const double cx = 0.5, cy = 0.5, R = 0.41;
    Stroke arc{{}, std::max(0.035, 1.4 / size), arcColour};
    const double from = 200 * pi / 180, to = 330 * pi / 180;
    for (int i = 0; i <= 40; ++i) {
        const double t = from + (to - from) * i / 40;
        arc.points.push_back({cx + R * std::cos(t), cy - R * std::sin(t)});
    }
    p.strokes.push_back(arc);
    {
        const double t = to, h = std::max(0.1, 5.0 / size);
        const Point tip{cx + R * std::cos(t + 1.7 * h), cy - R * std::sin(t + 1.7 * h)};
        const Point outer{cx + (R + h / 2) * std::cos(t), cy - (R + h / 2) * std::sin(t)};
        const Point inner{cx + (R - h / 2) * std::cos(t), cy - (R - h / 2) * std::sin(t)};
        p.strokes.push_back({{tip, outer, inner}, 0, arcColour, true});
    }
    if (size >= 48) {
        for (int i = variant ? 3 : 0; i < 7; ++i) {
            const double t = (30 + 22 * i) * pi / 180;
            p.strokes.push_back({{{cx + R * std::cos(t), cy - R * std::sin(t)}}, std::max(0.03, 1.5 / size), variant ? 8 : 7});
        }
    }

    if (variant) {
        // A "2" in the upper right corner, where the trace leaves room, drawn in strokes like the lines.
        const double x0 = coarse ? 0.57 : 0.62, y0 = coarse ? 0.13 : 0.14, sz = coarse ? 0.3 : 0.22, bw = coarse ? 0.09 : 0.045;
        Stroke two{{}, bw, 0};
        for (int i = 0; i <= 12; ++i) {
            const double t = pi * (1.0 - 1.25 * i / 12);
            two.points.push_back({x0 + sz * (0.5 + 0.45 * std::cos(t)), y0 + sz * (0.3 - 0.3 * std::sin(t))});
        }
        two.points.push_back({x0 + sz * 0.05, y0 + sz * 1.0});
        two.points.push_back({x0 + sz * 0.98, y0 + sz * 1.0});
        Stroke plate{{{x0 + sz * 0.5, y0 + sz * 0.5}}, sz * 1.55, 14};
        p.strokes.push_back(plate);
        p.strokes.push_back(two);
    }
    return p;
}

// The rounded square the picture stands on, with a border.
constexpr double margin = 0.03, corner = 0.16, borderWidth = 0.035;

#ifndef ICONGEN_SVG_ONLY
// The picture in pixels, for the PNGs.
double distanceToSegment(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

bool insideTriangle(Point p, Point a, Point b, Point c) {
    auto side = [](Point p, Point a, Point b) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
    const double d1 = side(p, a, b), d2 = side(p, b, c), d3 = side(p, c, a);
    return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
}

double roundedSquareDistance(Point p) {
    // Signed distance, negative inside.
    const double half = 0.5 - margin, qx = std::abs(p.x - 0.5) - (half - corner), qy = std::abs(p.y - 0.5) - (half - corner);
    const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    return outside + std::min(std::max(qx, qy), 0.0) - corner;
}

// Renders at a multiple of the size and averages: 255 is transparent.
std::vector<uint8_t> render(const Picture& pic, int size) {
    const int ss = size <= 32 ? 8 : 4, big = size * ss;
    // Small icons get lines at least one pixel wide.
    const double minWidth = 1.1 / size;
    std::vector<uint8_t> index(size_t(big) * size_t(big), 255);
    auto at = [&](int x, int y) -> uint8_t& { return index[size_t(y) * size_t(big) + size_t(x)]; };
    auto centre = [&](int x, int y) { return Point{(x + 0.5) / big, (y + 0.5) / big}; };

    for (int y = 0; y < big; ++y)
        for (int x = 0; x < big; ++x) {
            const double d = roundedSquareDistance(centre(x, y));
            if (d <= -borderWidth) at(x, y) = uint8_t(pic.background);
            else if (d <= 0) at(x, y) = uint8_t(pic.border);
        }

    for (const Stroke& k : pic.strokes) {
        const double half = std::max(k.width, minWidth) / 2;
        double lx = 1, ly = 1, hx = 0, hy = 0;
        for (Point q : k.points) {
            lx = std::min(lx, q.x), ly = std::min(ly, q.y), hx = std::max(hx, q.x), hy = std::max(hy, q.y);
        }
        const int x0 = std::max(0, int((lx - half) * big) - 1), x1 = std::min(big - 1, int((hx + half) * big) + 1);
        const int y0 = std::max(0, int((ly - half) * big) - 1), y1 = std::min(big - 1, int((hy + half) * big) + 1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const Point c = centre(x, y);
                bool hit = false;
                if (k.fill) {
                    hit = insideTriangle(c, k.points[0], k.points[1], k.points[2]);
                } else if (k.points.size() == 1) {
                    hit = std::hypot(c.x - k.points[0].x, c.y - k.points[0].y) <= half;
                } else {
                    for (size_t i = 0; i + 1 < k.points.size() && !hit; ++i)
                        hit = distanceToSegment(c, k.points[i], k.points[i + 1]) <= half;
                }
                // Nothing is drawn past the border.
                if (hit && roundedSquareDistance(c) <= -borderWidth) at(x, y) = uint8_t(k.colour);
            }
    }

    std::vector<uint8_t> rgba(size_t(size) * size_t(size) * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            unsigned r = 0, g = 0, b = 0, n = 0;
            for (int j = 0; j < ss; ++j)
                for (int i = 0; i < ss; ++i) {
                    const uint8_t c = at(x * ss + i, y * ss + j);
                    if (c == 255) continue;
                    r += vga[c].r, g += vga[c].g, b += vga[c].b, ++n;
                }
            uint8_t* o = &rgba[(size_t(y) * size_t(size) + size_t(x)) * 4];
            if (n) {
                o[0] = uint8_t((r + n / 2) / n), o[1] = uint8_t((g + n / 2) / n), o[2] = uint8_t((b + n / 2) / n);
            }
            o[3] = uint8_t((n * 255 + unsigned(ss * ss) / 2) / unsigned(ss * ss));
        }
    return rgba;
}

bool writePng(const std::string& path, const std::vector<uint8_t>& rgba, int size) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, png_uint_32(size), png_uint_32(size), 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < size; ++y) png_write_row(png, &rgba[size_t(y) * size_t(size) * 4]);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(f) == 0;
}

#endif

std::string hex(int colour) {
    char s[8];
    std::snprintf(s, sizeof s, "#%02x%02x%02x", vga[size_t(colour)].r, vga[size_t(colour)].g, vga[size_t(colour)].b);
    return s;
}

std::string svg(const Picture& pic) {
    constexpr double unit = 256;
    auto num = [](double v) {
        char s[32];
        std::snprintf(s, sizeof s, "%.2f", v * unit);
        return std::string(s);
    };
    std::string o = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n";
    const double inset = margin + borderWidth / 2;
    o += "  <rect x=\"" + num(inset) + "\" y=\"" + num(inset) + "\" width=\"" + num(1 - 2 * inset) + "\" height=\"" +
         num(1 - 2 * inset) + "\" rx=\"" + num(corner - borderWidth / 2) + "\" fill=\"" + hex(pic.background) +
         "\" stroke=\"" + hex(pic.border) + "\" stroke-width=\"" + num(borderWidth) + "\"/>\n";
    o += "  <g stroke-linecap=\"round\" stroke-linejoin=\"round\" fill=\"none\">\n";
    for (const Stroke& k : pic.strokes) {
        if (k.fill) {
            o += "    <polygon fill=\"" + hex(k.colour) + "\" points=\"";
            for (Point q : k.points) o += num(q.x) + "," + num(q.y) + " ";
            o.back() = '"';
            o += "/>\n";
        } else if (k.points.size() == 1) {
            o += "    <circle cx=\"" + num(k.points[0].x) + "\" cy=\"" + num(k.points[0].y) + "\" r=\"" + num(k.width / 2) +
                 "\" fill=\"" + hex(k.colour) + "\"/>\n";
        } else {
            o += "    <polyline stroke=\"" + hex(k.colour) + "\" stroke-width=\"" + num(k.width) + "\" points=\"";
            for (Point q : k.points) o += num(q.x) + "," + num(q.y) + " ";
            o.back() = '"';
            o += "/>\n";
        }
    }
    o += "  </g>\n</svg>\n";
    return o;
}
}  // namespace

bool writeSvg(const std::filesystem::path& file, bool variant) {
    std::ofstream out(file);
    out << svg(network(variant, 256));
    if (out.flush()) return true;
    std::fprintf(stderr, "icongen: cannot write %s\n", file.string().c_str());
    return false;
}

int main(int argc, char** argv) {
    int a = 1;
    bool variant = false, svgOnly = false;
    if (a < argc && std::strcmp(argv[a], "--svg") == 0) svgOnly = true, ++a;
    if (a < argc && std::strcmp(argv[a], "--variant") == 0) variant = true, ++a;
    if (svgOnly && argc - a == 1) return writeSvg(argv[a], variant) ? 0 : 1;
#ifdef ICONGEN_SVG_ONLY
    std::fprintf(stderr, "usage: icongen --svg [--variant] FILE\n");
    return 2;
#else
    if (svgOnly || argc - a != 2) {
        std::fprintf(stderr, "usage: icongen [--variant] NAME OUTDIR\n       icongen --svg [--variant] FILE\n");
        return 2;
    }
    const std::string name = argv[a];
    const std::filesystem::path outdir = argv[a + 1];

    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const std::filesystem::path dir = outdir / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        std::filesystem::create_directories(dir);
        const std::string path = (dir / (name + ".png")).string();
        if (!writePng(path, render(network(variant, size), size), size)) {
            std::fprintf(stderr, "icongen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    const std::filesystem::path dir = outdir / "scalable" / "apps";
    std::filesystem::create_directories(dir);
    return writeSvg(dir / (name + ".svg"), variant) ? 0 : 1;
#endif
}
