// Our decimal text where the library lacks it (the browser build) must give
// the library's text, digit for digit: the program prints and reads numbers
// through it, and every printed digit is pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

#include "console/decimal.h"

namespace {
float floatFromBits(uint32_t b) {
    float f;
    std::memcpy(&f, &b, sizeof f);
    return f;
}
double doubleFromBits(uint64_t b) {
    double d;
    std::memcpy(&d, &b, sizeof d);
    return d;
}
}  // namespace

TEST(Decimal, OurShortestDigitsAreTheLibrarys) {
    // Powers of two (where the numbers that read back as one reach farther
    // below than above), the ends of the range, subnormals and values the
    // program prints, then random bit patterns of both widths.
    std::vector<float> floats = {0.0f, -0.0f, 1.0f, 0.1f, 2.675f, 9.5f, 0.05f, 1e-45f, 1.17549435e-38f,
                                 3.40282347e38f, 16777216.0f, 0.3f, 123456.789f, -7.25e-3f};
    for (int e = -149; e <= 127; ++e) floats.push_back(std::ldexp(1.0f, e));
    // Whole numbers, which take a short way of their own up to 2^24, and
    // those just beyond it.
    for (float f : {9.0f, 10.0f, 100.0f, 120.0f, 360.0f, 1001.0f, 16777215.0f, 16777218.0f, 33554436.0f, 1e10f})
        floats.insert(floats.end(), {f, -f});
    for (int i = 1; i <= 200000; i += 1 + i / 100) floats.push_back(float(i));
    std::mt19937 random(12);
    for (int i = 0; i < 50000; ++i) {
        const float f = floatFromBits(uint32_t(random()));
        if (std::isfinite(f)) floats.push_back(f);
    }
    for (float f : floats) ASSERT_EQ(decimal_fallback::shortestScientific(f), shortestScientific(f)) << f;

    std::vector<double> doubles = {0.0, 1.0, 0.1, 2.675, 5e-324, 1.7976931348623157e308, 9007199254740993.0};
    for (int e = -1074; e <= 1023; e += 7) doubles.push_back(std::ldexp(1.0, e));
    for (double d : {7.0, 40.0, 1000.0, 16777215.0, 16777217.0, 123456789.0, 9007199254740991.0}) doubles.insert(doubles.end(), {d, -d});
    for (int i = 1; i <= 200000; i += 1 + i / 100) doubles.push_back(i);
    std::mt19937_64 random64(12);
    for (int i = 0; i < 30000; ++i) {
        const double d = doubleFromBits(random64());
        if (std::isfinite(d)) doubles.push_back(d);
    }
    for (double d : doubles) ASSERT_EQ(decimal_fallback::shortestScientific(d), shortestScientific(d)) << d;
}

TEST(Decimal, OurFloatReadingIsTheLibrarys) {
    const char* texts[] = {"0",      "1",       "0.1",      "2.675",   "1e-40",  "1e-45",   "7e-46",
                           "1e-46",  "0e-99",   "0.000",    "3.4028235e38", "3.4028236e38", "1e39", "1e+5",
                           "16777217", "123.456e-2", "1.5E3", "", "1.2.3", "e5", "1e", "abc"};
    for (const char* t : texts) {
        float ours = -1, library = -1;
        const FloatRead a = decimal_fallback::readFloat(t, ours), b = readFloat(t, library);
        EXPECT_EQ(int(a), int(b)) << t;
        if (a == FloatRead::ok && b == FloatRead::ok) {
            EXPECT_EQ(std::memcmp(&ours, &library, sizeof ours), 0) << t;
        }
    }
}
