#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "console/backend/sdl/sdlaudio.h"
#include "console/tune.h"

namespace {
constexpr int rate = 48000;

// Lengths of the runs of equal sign in [from, to), first and last left out
// because they are cut by the edges.
std::vector<long> innerRuns(const std::vector<int16_t>& s, size_t from, size_t to) {
    std::vector<long> runs;
    long run = 0;
    for (size_t i = from + 1; i < to; ++i) {
        ++run;
        if ((s[i] > 0) != (s[i - 1] > 0)) {
            runs.push_back(run);
            run = 0;
        }
    }
    if (!runs.empty()) runs.erase(runs.begin());
    return runs;
}

TEST(Synthesis, NoteSoundsItsTimeThenIsSilent) {
    const auto s = synthesize({{1000, 0.1, 0.05}}, rate);
    ASSERT_EQ(s.size(), 7200u);
    for (size_t i = 4800; i < s.size(); ++i) ASSERT_EQ(s[i], 0) << i;
    // Full strength inside, a square wave of 24-sample half periods (a
    // sample either way where the running phase meets a half period).
    EXPECT_EQ(std::abs(s[2400]), audioAmplitude);
    const auto runs = innerRuns(s, 0, 4800);
    EXPECT_EQ(runs.size(), 198u);
    for (long run : runs) {
        EXPECT_GE(run, 23);
        EXPECT_LE(run, 25);
    }
}

TEST(Synthesis, EdgesNextToSilenceFadeSoNoNoteClicks) {
    const auto s = synthesize({{440, 0.2, 0.05}, {660, 0.2, 0.05}}, rate);
    const size_t starts[] = {0, 12000}, ends[] = {9600, 21600};
    for (size_t b : starts) EXPECT_LT(std::abs(s[b]), audioAmplitude / 20) << "start at " << b;
    for (size_t e : ends) EXPECT_LT(std::abs(s[e - 1]), audioAmplitude / 20) << "end at " << e;
    // Nowhere a jump bigger than the wave's own swing.
    for (size_t i = 1; i < s.size(); ++i) ASSERT_LE(std::abs(s[i] - s[i - 1]), 2 * audioAmplitude) << i;
}

TEST(Synthesis, PhaseRunsOnAcrossTouchingNotes) {
    // 0.1037 s is no whole number of periods of either note: a wave that
    // restarted at the joint would leave a short or long half period there.
    const auto s = synthesize({{1000, 0.1037, 0}, {1500, 0.1037, 0}}, rate);
    const size_t joint = size_t(std::llround(0.1037 * rate));
    EXPECT_EQ(std::abs(s[joint - 1]), audioAmplitude);  // no fade where notes touch
    EXPECT_EQ(std::abs(s[joint]), audioAmplitude);
    for (long run : innerRuns(s, joint - 200, joint + 200)) {
        EXPECT_GE(run, 15);  // 16 samples at 1500 Hz, 24 at 1000 Hz, one either way for rounding
        EXPECT_LE(run, 25);
    }
}

TEST(Synthesis, PausesAndBrokenLengthsAreSilence) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    const auto s = synthesize({{0, 0, 0.25}, {440, nan, 0.01}, {440, inf, -1}, {nan, 0.1, 0}}, rate);
    EXPECT_EQ(s.size(), size_t(std::llround(0.36 * rate)));
    for (int16_t v : s) ASSERT_EQ(v, 0);
    EXPECT_TRUE(synthesize({}, rate).empty());
}

TEST(Synthesis, LongTunesDoNotDrift) {
    // 300 notes of a length that is no whole number of samples.
    std::vector<Note> notes(300, Note{523.25, 2.0 / 7 * 7 / 8, 2.0 / 7 / 8});
    EXPECT_EQ(synthesize(notes, rate).size(), size_t(std::llround(300 * 2.0 / 7 * rate)));
}
}  // namespace
