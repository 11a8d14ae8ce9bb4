/*
 * Feeds short tune strings to parseTune and checks the pitch, sounding time and silent time of the
 * notes it returns. The timing follows one rule: length n takes 2.0 / n seconds, of which a letter
 * note sounds 7/8 and rests 1/8. Octave and length are settings that carry over to later notes
 * within one string, and every call starts again from octave 4 and length 4. Where only the total
 * matters, tuneSeconds adds up sound and silence, pauses included.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "console/tune.h"

TEST(ParseTune, SignalIsOneD) {
    const auto notes = parseTune("o4l12d");
    ASSERT_EQ(notes.size(), 1u);
    // D is two semitones above C, so octave 4 gives 65.4 * 16 * 2^(2/12), about 1174.5 Hz, well
    // inside the 1% margin.
    EXPECT_NEAR(notes[0].frequency, 1175, 1175 * 0.01);
    EXPECT_NEAR(notes[0].soundSeconds, 2.0 / 12 * 7 / 8, 1e-9);
    EXPECT_NEAR(notes[0].soundSeconds + notes[0].silentSeconds, 2.0 / 12, 1e-9);
}

TEST(ParseTune, PitchesOfTheOctave) {
    // Octave n runs from C at 65.4 * 2^n Hz; middle C starts octave 2.
    const char* letters = "cdefgab";
    // Semitones above C, in the order of letters: a in octave 2 is 261.6 * 2^(9/12), about 440 Hz.
    const int semitones[] = {0, 2, 4, 5, 7, 9, 11};
    for (int octave = 0; octave <= 6; ++octave)
        for (int i = 0; i < 7; ++i) {
            const std::string t = "o" + std::to_string(octave) + letters[i];
            const auto notes = parseTune(t);
            ASSERT_EQ(notes.size(), 1u) << t;
            EXPECT_NEAR(notes[0].frequency, 65.4 * std::pow(2.0, octave + semitones[i] / 12.0), 1e-6) << t;
        }
    EXPECT_NEAR(parseTune("o2c")[0].frequency, 261.6, 0.01);
}

TEST(ParseTune, StartValuesLengthsAndPauses) {
    const auto start = parseTune("c");  // octave 4, quarter note
    EXPECT_NEAR(start[0].frequency, 65.4 * 16, 1e-6);
    EXPECT_NEAR(start[0].soundSeconds + start[0].silentSeconds, 0.5, 1e-9);

    const auto t = parseTune("l21o3cp21gp21>c");
    ASSERT_EQ(t.size(), 5u);
    EXPECT_NEAR(t[0].frequency, 65.4 * 8, 1e-6);
    // A pause is an entry of its own, with frequency 0 and only silent time, so it counts in the
    // indices used here.
    EXPECT_EQ(t[1].frequency, 0);
    EXPECT_EQ(t[1].soundSeconds, 0);
    EXPECT_NEAR(t[1].silentSeconds, 2.0 / 21, 1e-9);
    EXPECT_NEAR(t[4].frequency, 65.4 * 16, 1e-6);  // > moved up one octave
    EXPECT_NEAR(tuneSeconds(t), 5 * 2.0 / 21, 1e-9);
}

TEST(ParseTune, OctaveMovesStayInRange) {
    EXPECT_NEAR(parseTune("o6>>c")[0].frequency, 65.4 * 64, 1e-6);
    EXPECT_NEAR(parseTune("o0<<c")[0].frequency, 65.4, 1e-6);
    // Index 2 is the g, after the pause and the c; the < before it lowers the octave from 4 to 3.
    EXPECT_NEAR(parseTune("p18l18o4c<gfdc")[2].frequency, 65.4 * 8 * std::pow(2.0, 7 / 12.0), 1e-6);
}

TEST(ParseTune, MalformedTunesPlayWhatTheyCan) {
    EXPECT_TRUE(parseTune("").empty());
    EXPECT_TRUE(parseTune("xyz!").empty());
    EXPECT_EQ(parseTune("l0c").size(), 1u);  // l0 is ignored, the note keeps length 4
    EXPECT_NEAR(tuneSeconds(parseTune("l0c")), 0.5, 1e-9);
    // Too high an octave is limited to 6, whereas a length out of range leaves the old one in
    // force.
    EXPECT_NEAR(parseTune("o99c")[0].frequency, 65.4 * 64, 1e-6);
    EXPECT_TRUE(parseTune("p").empty());
    EXPECT_TRUE(parseTune("p0").empty());
    EXPECT_EQ(parseTune("l99999999999999999999c").size(), 1u);
    EXPECT_NEAR(tuneSeconds(parseTune("l99999999999999999999c")), 0.5, 1e-9);
}

TEST(ParseTune, CaseAndSpacesDoNotMatter) {
    const auto plain = parseTune("o4l12d");
    // The last string has a space inside the number: "1 2" must still read as 12.
    for (const char* t : {"O4L12D", "o4 l12 d", " o 4l1 2d "}) {
        const auto notes = parseTune(t);
        ASSERT_EQ(notes.size(), 1u) << t;
        EXPECT_EQ(notes[0].frequency, plain[0].frequency) << t;
        EXPECT_EQ(notes[0].soundSeconds, plain[0].soundSeconds) << t;
    }
}

TEST(ParseTune, LengthsOfWholeToSixtyFourth) {
    // In "l8p2c" the pause brings its own length and leaves l8 in force: 2.0 / 2 + 2.0 / 8 = 1.25.
    const std::pair<const char*, double> cases[] = {
        {"l1c", 2.0}, {"l2c", 1.0}, {"l4c", 0.5}, {"l8c", 0.25}, {"l64c", 2.0 / 64},
        {"p1", 2.0},  {"p64", 2.0 / 64}, {"l8p2c", 1.25},
    };
    for (auto [tune, seconds] : cases) EXPECT_NEAR(tuneSeconds(parseTune(tune)), seconds, 1e-12) << tune;
    // A length stays until the next "l".
    const auto t = parseTune("l8cdl2e");
    ASSERT_EQ(t.size(), 3u);
    EXPECT_NEAR(t[1].soundSeconds, 0.25 * 7 / 8, 1e-12);
    EXPECT_NEAR(t[2].soundSeconds, 1.0 * 7 / 8, 1e-12);
    EXPECT_NEAR(t[2].silentSeconds, 1.0 / 8, 1e-12);
}

TEST(ParseTune, MoreMalformedTunes) {
    // A command whose number is missing or absurd is skipped; what follows still plays.
    EXPECT_NEAR(tuneSeconds(parseTune("l65c")), 0.5, 1e-12);
    EXPECT_NEAR(tuneSeconds(parseTune("pc")), 0.5, 1e-12);
    EXPECT_NEAR(parseTune("oc")[0].frequency, 65.4 * 16, 1e-6);
    EXPECT_NEAR(parseTune("o-1c")[0].frequency, 65.4 * 16, 1e-6);
    // The two unknown characters add no notes, leaving c and d.
    EXPECT_EQ(parseTune("c\xF8?d").size(), 2u);
    const std::string digits(100000, '9');
    EXPECT_NEAR(parseTune("o" + digits + "c")[0].frequency, 65.4 * 64, 1e-6);
    EXPECT_TRUE(parseTune("p" + digits).empty());
    EXPECT_EQ(parseTune(std::string(10000, '>') + "c")[0].frequency, parseTune("o6c")[0].frequency);
}
