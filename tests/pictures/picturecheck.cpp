// picturecheck same A B      -- do two PNGs, or two GIFs, show the same? (exit 0 / 1)
// picturecheck last GIF OUT  -- the last picture of a GIF as a PNG
// Pictures are compared decoded, pixel for pixel, and films frame by frame
// with their delays, so that a different encoder's bytes do not count.
#include <png.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "support/gifread.h"
#include "support/pngread.h"

namespace {
// The length test keeps size() - 4 from wrapping on short paths; the comparison is case-sensitive,
// so "a.GIF" is read as a PNG.
bool isGif(const std::string& path) { return path.size() > 4 && path.compare(path.size() - 4, 4, ".gif") == 0; }

// Returns the exit code: 0 for the same, 1 for a difference, told on stdout, and 2 for a picture
// that cannot be read, told on stderr.
int same(const std::string& a, const std::string& b) {
    if (isGif(a) != isGif(b)) {
        std::printf("%s and %s are not of one kind\n", a.c_str(), b.c_str());
        return 1;
    }
    if (!isGif(a)) {
        const Still x = readPng(a), y = readPng(b);
        if (!x.error.empty() || !y.error.empty()) {
            // When both fail, only the error of a is printed.
            std::fprintf(stderr, "picturecheck: %s\n", (x.error.empty() ? b + ": " + y.error : a + ": " + x.error).c_str());
            return 2;
        }
        // The sizes count too: 2 by 3 and 3 by 2 pixels can hold equal bytes.
        if (x.width != y.width || x.height != y.height || x.rgb != y.rgb) {
            std::printf("%s differs from %s\n", a.c_str(), b.c_str());
            return 1;
        }
        return 0;
    }
    const GifFilm x = readGif(a), y = readGif(b);
    if (!x.error.empty() || !y.error.empty()) {
        std::fprintf(stderr, "picturecheck: %s\n", (x.error.empty() ? b + ": " + y.error : a + ": " + x.error).c_str());
        return 2;
    }
    // The loop below indexes both films by the count of x, so the counts must be equal first.
    if (x.frames.size() != y.frames.size()) {
        std::printf("%s has %zu frames, %s %zu\n", a.c_str(), x.frames.size(), b.c_str(), y.frames.size());
        return 1;
    }
    for (size_t i = 0; i < x.frames.size(); ++i)
        if (x.frames[i].rgb != y.frames[i].rgb || x.frames[i].delay != y.frames[i].delay) {
            std::printf("%s differs from %s at frame %zu\n", a.c_str(), b.c_str(), i);
            return 1;
        }
    return 0;
}

// Returns 0 once the PNG is written, else 2; back() below needs the check for an empty film.
int last(const std::string& gif, const std::string& out) {
    const GifFilm film = readGif(gif);
    if (!film.error.empty() || film.frames.empty()) {
        std::fprintf(stderr, "picturecheck: %s: %s\n", gif.c_str(), film.error.empty() ? "no frames" : film.error.c_str());
        return 2;
    }
    png_image image;
    // libpng wants the fields not set here, its opaque pointer among them, to be zero.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = unsigned(film.width);
    image.height = unsigned(film.height);
    image.format = PNG_FORMAT_RGB;
    // A row stride of 0 means rows without padding: at 640 pixels wide, 640 * 3 = 1920 bytes each.
    if (!png_image_write_to_file(&image, out.c_str(), 0, film.frames.back().rgb.data(), 0, nullptr)) {
        std::fprintf(stderr, "picturecheck: %s: %s\n", out.c_str(), image.message);
        return 2;
    }
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    // argc counts the program's name, so each command takes exactly two paths; anything else ends
    // in the usage and 2, apart from the 1 for a difference.
    if (argc == 4 && std::string(argv[1]) == "same") return same(argv[2], argv[3]);
    if (argc == 4 && std::string(argv[1]) == "last") return last(argv[2], argv[3]);
    std::fprintf(stderr, "usage: picturecheck same A B | picturecheck last GIF OUT.png\n");
    return 2;
}
