#include "support/filmproef.h"

#include <png.h>

#include <cmath>
#include <cstring>

void verwachtFilm(const GifFilm& film, const std::vector<Kijker::Getoond>& getoond, double einde) {
    ASSERT_EQ(film.error, "");
    ASSERT_FALSE(getoond.empty());
    EXPECT_EQ(film.width, screenWidth);
    EXPECT_EQ(film.height, screenHeight);
    EXPECT_TRUE(film.loopsForEver);

    // Each distinct picture and the moment it was replaced.
    std::vector<const Kijker::Getoond*> beelden;
    std::vector<double> eindes;
    for (const Kijker::Getoond& g : getoond) {
        if (!beelden.empty() && beelden.back()->rgb == g.rgb) continue;
        if (!beelden.empty()) eindes.push_back(g.tijd);
        beelden.push_back(&g);
    }
    eindes.push_back(einde);

    ASSERT_EQ(film.frames.size(), beelden.size());
    const double begin = beelden.front()->tijd;
    long honderdsten = 0;
    for (size_t i = 0; i < beelden.size(); ++i) {
        SCOPED_TRACE("picture " + std::to_string(i));
        EXPECT_TRUE(film.frames[i].rgb == beelden[i]->rgb);
        honderdsten += film.frames[i].delay;
        EXPECT_NEAR(honderdsten / 100.0, eindes[i] - begin, 0.005 + 1e-9);
        if (i > 0) {
            // Only the rectangle that changed is kept.
            const auto& a = film.frames[i - 1].rgb;
            const auto& b = film.frames[i].rgb;
            int links = screenWidth, rechts = -1, boven = screenHeight, onder = -1;
            for (int y = 0; y < screenHeight; ++y)
                for (int x = 0; x < screenWidth; ++x)
                    if (a[size_t(y) * screenWidth + size_t(x)] != b[size_t(y) * screenWidth + size_t(x)]) {
                        links = std::min(links, x);
                        rechts = std::max(rechts, x);
                        boven = std::min(boven, y);
                        onder = std::max(onder, y);
                    }
            EXPECT_EQ(film.frames[i].x, links);
            EXPECT_EQ(film.frames[i].y, boven);
            EXPECT_EQ(film.frames[i].w, rechts - links + 1);
            EXPECT_EQ(film.frames[i].h, onder - boven + 1);
        }
    }
}

std::vector<Rgb> leesPng(const std::string& pad) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, pad.c_str())) return {};
    image.format = PNG_FORMAT_RGB;
    std::vector<Rgb> rgb(size_t(image.width) * image.height);
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return {};
    return rgb;
}
