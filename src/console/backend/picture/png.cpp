#include <png.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "console/backend/picture/nieuwbestand.h"
#include "console/backend/picture/png.h"

namespace {
// libpng's messages come here, not to stderr: an error ends the writing
// with its text as the reason, unless a write failed first (whose reason
// the file keeps); a warning is about nothing a user could act on.
struct Schrijven {
    NieuwBestand* bestand;
    std::string melding;
};

Schrijven& schrijven(png_structp png) { return *static_cast<Schrijven*>(png_get_error_ptr(png)); }

void fout(png_structp png, png_const_charp tekst) {
    schrijven(png).melding = tekst ? tekst : "libpng failed";
    png_longjmp(png, 1);
}

void waarschuwing(png_structp, png_const_charp) {}

void schrijf(png_structp png, png_bytep data, png_size_t size) {
    NieuwBestand& b = *schrijven(png).bestand;
    if (std::fwrite(data, 1, size, b.file()) != size) {
        b.mislukt(errno);
        png_error(png, "Write Error");
    }
}

void leeg(png_structp png) {
    NieuwBestand& b = *schrijven(png).bestand;
    if (std::fflush(b.file()) != 0) {
        b.mislukt(errno);
        png_error(png, "Write Error");
    }
}
}  // namespace

void writePng(const std::string& path, const Screen& s, bool exclusive) {
    NieuwBestand bestand(path, exclusive);
    Schrijven staat{&bestand, {}};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &staat, fout, waarschuwing);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, &info);
        bestand.gooi("libpng could not start");
    }
    // Everything a longjmp may skip over lives outside this frame.
    std::vector<png_byte> row(size_t(screenWidth) * 3);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        bestand.gooi(staat.melding);
    }
    png_set_write_fn(png, &staat, schrijf, leeg);
    png_set_IHDR(png, info, screenWidth, screenHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < screenHeight; ++y) {
        for (int x = 0; x < screenWidth; ++x) {
            const Rgb c = s.palette[s.pixel(x, y) & 15];
            row[size_t(x) * 3] = c.r;
            row[size_t(x) * 3 + 1] = c.g;
            row[size_t(x) * 3 + 2] = c.b;
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    bestand.klaar();
}
