#include <gtest/gtest.h>

#include "console/console.h"

struct FormatCase {
    const char* format;
    std::vector<double> values;
    const char* expected;
};

TEST(FormatUsing, FieldsOfTheProgram) {
    const FormatCase cases[] = {
        {"###/### :####\xF8 rot. ##", {0, 9, 0, 4}, "  0/  9 :   0\xF8 rot.  4"},
        {"###/### :####\xF8 rot. ##", {9, 9, 360, 4}, "  9/  9 : 360\xF8 rot.  4"},
        {"###/### :####\xF8 rot. ##", {12, 13, 332.30768f, 13}, " 12/ 13 : 332\xF8 rot. 13"},
        {"#### x ####.##\xF8", {9, 40}, "   9 x   40.00\xF8"},
        {"#### x ####.##\xF8", {7, 360.0f / 7}, "   7 x   51.43\xF8"},
        {"#### x ####.##\xF8", {360, 1}, " 360 x    1.00\xF8"},
        {"#.##", {0.8f}, "0.80"},
        {"#.##", {0.0f}, "0.00"},
        {"#### \xF8", {55}, "  55 \xF8"},
        {"#### \xF8", {-40}, " -40 \xF8"},
        {"#### \xF8", {-100}, "-100 \xF8"},
        {">##", {3}, "> 3"},
        {"#### ", {3}, "   3 "},
    };
    for (const auto& c : cases) {
        std::string got;
        switch (c.values.size()) {
            case 1: got = formatUsing(c.format, {c.values[0]}); break;
            case 2: got = formatUsing(c.format, {c.values[0], c.values[1]}); break;
            default: got = formatUsing(c.format, {c.values[0], c.values[1], c.values[2], c.values[3]});
        }
        EXPECT_EQ(got, c.expected) << c.format;
    }
}

TEST(FormatUsing, RoundingAndSigns) {
    EXPECT_EQ(formatUsing("##", {2.5}), " 3");     // halves away from zero
    EXPECT_EQ(formatUsing("##", {-2.5}), "-3");
    EXPECT_EQ(formatUsing("#.#", {0.25}), "0.3");
    EXPECT_EQ(formatUsing("###", {-0.0}), "  0");  // negative zero has no sign
    EXPECT_EQ(formatUsing("###", {-0.4}), "  0");
    EXPECT_EQ(formatUsing("#.##", {-0.5}), "-.50");
}

TEST(FormatUsing, OverflowShowsPercentAndNumber) {
    EXPECT_EQ(formatUsing("#.##", {12.345f}), "%12.35");
    EXPECT_EQ(formatUsing("#.##", {10}), "%10.00");
    EXPECT_EQ(formatUsing("#### \xF8", {12345}), "%12345 \xF8");
    EXPECT_EQ(formatUsing("###", {1e30}).substr(0, 2), "%1");
}

TEST(FormatUsing, LiteralsAndMissingValues) {
    EXPECT_EQ(formatUsing("rot. ##", {4}), "rot.  4");  // a point not before '#' is text
    EXPECT_EQ(formatUsing("a ## b ## c", {1}), "a  1 b ");  // output stops at a field without value
    EXPECT_EQ(formatUsing("no fields", {1}), "no fields");
    EXPECT_EQ(formatUsing(".##", {0.5}), ".50");
}
