#pragma once
// Reads a PNG into RGB pixels, whatever its colour type.
#include <png.h>

#include <cstring>
#include <string>
#include <vector>

#include "console/screen.h"

struct Still {
    unsigned width = 0, height = 0;
    std::vector<Rgb> rgb;
    std::string error;  // empty when the file was read
};

inline Still readPng(const std::string& path) {
    Still p;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        p.error = image.message;
        return p;
    }
    image.format = PNG_FORMAT_RGB;
    p.width = image.width;
    p.height = image.height;
    p.rgb.resize(size_t(image.width) * image.height);
    if (!png_image_finish_read(&image, nullptr, p.rgb.data(), 0, nullptr)) p.error = image.message;
    return p;
}
