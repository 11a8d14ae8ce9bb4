#pragma once
// Reads an animated GIF back into whole pictures, as a viewer shows them.
#include <string>
#include <vector>

#include "console/screen.h"

struct GifFilm {
    struct Frame {
        std::vector<Rgb> rgb;  // the whole canvas once this image is drawn
        int delay = 0;         // hundredths of a second
        bool localPalette = false;
        int x = 0, y = 0, w = 0, h = 0;  // the rectangle this image covers
    };
    int width = 0, height = 0;
    std::vector<Frame> frames;
    bool loopsForEver = false;
    std::string error;  // empty when the file was read
};

GifFilm readGif(const std::string& path);

// The colours a screen shows, pixel by pixel.
std::vector<Rgb> shownColours(const Screen& s);
