#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "console/console.h"

namespace {
struct FormatCase {
    const char* format;
    std::vector<double> values;
    const char* expected;
};

// formatUsing takes its values as a braced list, so a case hands them over by count.
std::string format(const FormatCase& c) {
    const std::vector<double>& v = c.values;
    switch (v.size()) {
        case 0: return formatUsing(c.format, {});
        case 1: return formatUsing(c.format, {v[0]});
        case 2: return formatUsing(c.format, {v[0], v[1]});
        case 3: return formatUsing(c.format, {v[0], v[1], v[2]});
        default: return formatUsing(c.format, {v[0], v[1], v[2], v[3]});
    }
}

void expectAll(std::initializer_list<FormatCase> cases) {
    for (const FormatCase& c : cases) EXPECT_EQ(format(c), c.expected) << "format \"" << c.format << "\"";
}

constexpr double inf = std::numeric_limits<double>::infinity();
}  // namespace

TEST(FormatUsing, FormatsOfTheProgram) {
    expectAll({
        {"###/### :####\xF8 rot. ##", {0, 9, 0, 4}, "  0/  9 :   0\xF8 rot.  4"},
        {"###/### :####\xF8 rot. ##", {9, 9, 360, 4}, "  9/  9 : 360\xF8 rot.  4"},
        {"###/### :####\xF8 rot. ##", {12, 13, 332.30768f, 13}, " 12/ 13 : 332\xF8 rot. 13"},
        {"#### x ####.##\xF8", {9, 40}, "   9 x   40.00\xF8"},
        {"#### x ####.##\xF8", {7, 360.0f / 7}, "   7 x   51.43\xF8"},
        {"#### x ####.##\xF8", {360, 1}, " 360 x    1.00\xF8"},
        {"#.##", {0.8f}, "0.80"},
        {"#.##", {0.0f}, "0.00"},
        {"#.##", {1.15f}, "1.15"},
        {"#### \xF8", {55}, "  55 \xF8"},
        {"#### \xF8", {-40}, " -40 \xF8"},
        {"#### \xF8", {-100}, "-100 \xF8"},
        {">##", {3}, "> 3"},
        {"#### ", {3}, "   3 "},
    });
}

TEST(FormatUsing, RoundsHalvesAwayFromZeroOnTheDecimalValue) {
    expectAll({
        {"##", {2.5}, " 3"},
        {"##", {3.5}, " 4"},
        {"##", {-2.5}, "-3"},
        {"#.#", {0.25}, "0.3"},
        {"##.##", {-0.125}, "-0.13"},
        // 2.675f is 2.67499995... in binary: it rounds as the decimal it stands for.
        {"#.##", {2.675f}, "2.68"},
        {"#.##", {1.005f}, "1.01"},
        {"##.##", {-2.675f}, "-2.68"},
        {"##", {2.4999f}, " 2"},
        {"#.###", {0.0005f}, "0.001"},
        {"#.###", {0.0004f}, "0.000"},
        {"###.##", {99.995f}, "100.00"},
        {"#.#", {9.96f}, "%10.0"},
        // A double that is no float rounds on its own digits.
        {"#.##", {2.675}, "2.68"},
        {"#.##", {2.67499}, "2.67"},
    });
}

TEST(FormatUsing, SignsAndZero) {
    expectAll({
        {"###", {-0.0}, "  0"},
        {"###", {-0.4}, "  0"},
        {"#.##", {-0.001f}, "0.00"},
        {"###", {-12}, "-12"},
        // The minus sign takes a place; a leading zero gives way to it first.
        {"#.##", {-0.5}, "-.50"},
        {"##", {-12}, "%-12"},
    });
}

TEST(FormatUsing, WholeNumbersOnEitherSideOfTwoToThe24th) {
    expectAll({
        {"###", {360}, "360"},
        {"###.##", {-40}, "-40.00"},
        {"#.#", {-0.0f}, "0.0"},
        {"########.#", {16777215}, "16777215.0"},
        {"########.#", {16777216}, "16777216.0"},
        {"#########", {-16777217.0}, "-16777217"},
        // Beyond 2^24 a float prints as its shortest digits.
        {"##########", {123456789.0f}, " 123456790"},
    });
}

TEST(FormatUsing, OverflowShowsPercentAndNumber) {
    expectAll({
        {"#.##", {12.345f}, "%12.35"},
        {"#.##", {10}, "%10.00"},
        {"##", {123}, "%123"},
        {"#### \xF8", {12345}, "%12345 \xF8"},
        {"####", {1e10f}, "%10000000000"},
        {"###", {1e30f}, "%1000000000000000000000000000000"},
        {"##", {inf}, "%inf"},
        {"##", {-inf}, "%-inf"},
        {"##", {std::nan("")}, "%nan"},
    });
}

TEST(FormatUsing, LiteralsAndMissingValues) {
    expectAll({
        {"rot. ##", {4}, "rot.  4"},   // a point not before '#' is text
        {"##.", {7}, " 7."},
        {".##", {0.5}, ".50"},
        {"a#b##c", {1, 2}, "a1b 2c"},
        {"no fields", {1}, "no fields"},
        {"a ## b ## c", {1}, "a  1 b "},  // output stops at a field without value
        {"##", {1, 2, 3}, " 1"},          // values beyond the fields are left
        {"", {}, ""},
    });
}
