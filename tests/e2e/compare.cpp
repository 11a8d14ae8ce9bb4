// e2e_compare WINDOW.png SCREEN.png
// Is the window's picture the 640x480 screen, scaled up by a whole factor
// with every screen pixel a solid block? Exit 0 when it is, 1 when pixels
// differ (the first few are named), 2 when a file cannot be read.
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {
struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    // Rows lie end to end, three bytes a pixel: in a picture 640 wide, (2, 1) starts at byte (640
    // + 2) * 3 = 1926. The caller keeps x and y in range.
    const unsigned char* at(int x, int y) const { return &rgb[(size_t(y) * size_t(width) + size_t(x)) * 3]; }
};

bool read(const char* path, Picture& p) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path)) {
        std::fprintf(stderr, "e2e_compare: %s: %s\n", path, image.message);
        return false;
    }
    // Set between the two libpng calls: the first fills in the size from the header, and both
    // PNG_IMAGE_SIZE and the conversion in the second go by this format.
    image.format = PNG_FORMAT_RGB;
    p.width = int(image.width);
    p.height = int(image.height);
    p.rgb.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means rows without padding, as at() expects.
    if (!png_image_finish_read(&image, nullptr, p.rgb.data(), 0, nullptr)) {
        std::fprintf(stderr, "e2e_compare: %s: %s\n", path, image.message);
        return false;
    }
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: e2e_compare WINDOW.png SCREEN.png\n");
        return 2;
    }
    Picture window, screen;
    if (!read(argv[1], window) || !read(argv[2], screen)) return 2;
    // The smaller quotient fits both ways: 1920x1080 over 640x480 gives min(3, 2) = 2.
    const int k = std::min(window.width / screen.width, window.height / screen.height);
    if (k < 1) {
        std::printf("window %dx%d is smaller than the screen %dx%d\n", window.width, window.height, screen.width,
                    screen.height);
        return 1;
    }
    // The picture is taken as centred; 1920x1080 at scale 2 gives ox 320 and oy 60. What lies in
    // the margins is not compared.
    const int ox = (window.width - screen.width * k) / 2, oy = (window.height - screen.height * k) / 2;
    long differing = 0;
    for (int y = 0; y < screen.height; ++y) {
        for (int x = 0; x < screen.width; ++x) {
            const unsigned char* want = screen.at(x, y);
            bool same = true;
            const unsigned char* got = nullptr;
            // Both loops stop at the first mismatch, so got still points at the offending window
            // pixel for the message below.
            for (int dy = 0; dy < k && same; ++dy)
                for (int dx = 0; dx < k && same; ++dx) {
                    got = window.at(ox + x * k + dx, oy + y * k + dy);
                    same = std::memcmp(got, want, 3) == 0;
                }
            // Counts screen pixels, not window pixels: a bad block adds one, however many of its k
            // * k pixels are off.
            if (!same && ++differing <= 5)
                std::printf("pixel %d,%d: window %02x%02x%02x, screen %02x%02x%02x\n", x, y, got[0], got[1], got[2],
                            want[0], want[1], want[2]);
        }
    }
    if (differing) {
        std::printf("%ld of %d pixels differ (scale %d)\n", differing, screen.width * screen.height, k);
        return 1;
    }
    std::printf("identical at scale %d\n", k);
    return 0;
}
