#include "support/filmproef.h"

#include <png.h>

#include <unistd.h>

#include <cmath>
#include <cstring>

namespace {
// The folders made, removed when the test process ends.
struct Mappen {
    std::vector<std::filesystem::path> gemaakt;
    ~Mappen() {
        std::error_code fout;
        for (const auto& p : gemaakt) std::filesystem::remove_all(p, fout);
    }
} mappen;
}  // namespace

std::filesystem::path eigenMap(const std::string& naam) {
    const std::filesystem::path p = std::filesystem::path(testing::TempDir()) / (naam + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(p);
    std::filesystem::create_directories(p);
    mappen.gemaakt.push_back(p);
    return p;
}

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

    // Each frame is one of those pictures, in order, ending when it ended; a
    // picture shown for less than two hundredths is left out, its time going
    // to the frame after it. The last one lasts at least two hundredths.
    ASSERT_FALSE(film.frames.empty());
    const double begin = beelden.front()->tijd;
    const double marge = 0.005 + 1e-9;
    long honderdsten = 0;
    double vorigEinde = 0;  // of the frame before, from the start
    size_t k = 0;           // the next picture not yet in the film
    for (size_t i = 0; i < film.frames.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        const bool laatste = i + 1 == film.frames.size();
        EXPECT_GE(film.frames[i].delay, 2);
        honderdsten += film.frames[i].delay;
        const double frameEinde = honderdsten / 100.0;
        // The picture it shows: the last one when it is the last frame, else
        // the one that ended with it.
        size_t gevonden = beelden.size();
        for (size_t j = k; j < beelden.size(); ++j) {
            const double e = eindes[j] - begin;
            if (laatste ? j + 1 == beelden.size() : std::abs(e - frameEinde) <= marge) gevonden = j;
            if (e > frameEinde + marge) break;
        }
        ASSERT_LT(gevonden, beelden.size()) << "no picture ends at " << frameEinde;
        EXPECT_TRUE(film.frames[i].rgb == beelden[gevonden]->rgb);
        if (laatste) {
            EXPECT_GE(frameEinde, eindes.back() - begin - marge);
            EXPECT_LE(frameEinde, std::max(eindes.back() - begin, vorigEinde + 0.02) + marge);
        }
        // Those left out were too short to be shown.
        for (size_t j = k; j < gevonden; ++j)
            EXPECT_LT(eindes[j] - begin - vorigEinde, 0.02 + marge) << "picture " << j << " was left out";
        k = gevonden + 1;
        vorigEinde = frameEinde;
        if (i > 0) {
            // Only the rectangle that changed is kept (one pixel where
            // nothing did, the change having been a picture left out).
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
            if (rechts < 0) links = boven = rechts = onder = 0;
            EXPECT_EQ(film.frames[i].x, links);
            EXPECT_EQ(film.frames[i].y, boven);
            EXPECT_EQ(film.frames[i].w, rechts - links + 1);
            EXPECT_EQ(film.frames[i].h, onder - boven + 1);
        }
    }
    EXPECT_EQ(k, beelden.size()) << "the film ends before the last picture";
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
