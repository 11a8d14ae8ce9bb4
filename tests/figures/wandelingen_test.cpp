#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "figures/wandelingen.h"

namespace {

const float pi = 4 * std::atan(1.0f);

struct Standaardlijst {
    const char* naam;
    Lijst lijst;
    std::vector<float> verwacht;  // to four decimals
};

void vergelijk(const Lijst& l, const std::vector<float>& verwacht, const char* naam) {
    ASSERT_EQ(l.hoogste + 1, int(verwacht.size())) << naam;
    for (size_t i = 0; i < verwacht.size(); ++i) EXPECT_NEAR(l.waarden[i], verwacht[i], 0.6e-4) << naam << " " << i;
}

// Every entry the walk did not use stays 0, so nothing was written past it.
void ongebruiktLeeg(const Lijst& l, const char* naam) {
    for (size_t i = size_t(l.hoogste) + 1; i < l.waarden.size(); ++i) EXPECT_EQ(l.waarden[i], 0) << naam << " " << i;
}

}  // namespace

TEST(Wandelingen, DefaultListsOfEveryFigure) {
    const Standaardlijst lijsten[] = {
        {"circle", cirkelwaarden(1), {0.2745f, 0.3769f, 0.5858f, 1, 1.7071f, 2.6530f, 3.6430f}},
        {"double hyperbola",
         dubbelhyperboolwaarden(0.5f),
         {0.2f, 0.216f, 0.2361f, 0.2624f, 0.2985f, 0.3514f, 0.4368f, 0.595f, 0.9171f, 1.3928f, 1.8907f, 2.3903f,
          2.8902f, 3.3902f}},
        {"parabola",
         paraboolwaarden(0.4f),
         {0, 0.4f, 0.7123f, 0.9422f, 1.1297f, 1.2916f, 1.436f, 1.5675f, 1.6891f, 1.8026f, 1.9095f}},
        {"cubic parabola",
         cubischeparaboolwaarden(1),
         {0, 0.1f, 0.2999f, 0.686f, 1.1403f, 1.4483f, 1.6913f, 1.8986f}},
        {"exponential",
         exponentieelwaarden(1),
         {-4, -3.0002f, -2.0014f, -1.0104f, -0.0708f, 0.6609f, 1.1197f, 1.43f, 1.6627f, 1.849f}},
        {"cosine x1",
         cosinusx1waarden(0.3f, pi),
         {-3.1416f, -2.6657f, -2.4157f, -2.1835f, -1.9632f, -1.7494f, -1.5372f, -1.3217f, -1.0977f, -0.8584f,
          -0.5969f, -0.31f, 0.01f, 0.31f, 0.5969f, 0.8584f, 1.0977f, 1.3217f, 1.5372f, 1.7494f, 1.9632f, 2.1835f,
          2.4157f, 2.6657f, 3.1416f}},
        {"cosine x2",
         cosinusx2waarden(1.5f, pi),
         {-3.1416f, -2.9879f, -2.8091f, -2.5871f, -2.2932f, -1.855f, -1.0706f, 0.01f, 1.0706f, 1.855f, 2.2932f,
          2.5871f, 2.8091f, 2.9879f, 3.1416f}},
    };
    for (const Standaardlijst& s : lijsten) {
        vergelijk(s.lijst, s.verwacht, s.naam);
        ongebruiktLeeg(s.lijst, s.naam);
    }
}

TEST(Wandelingen, CircleListIsItsOwnImageUnderOneOverStr) {
    for (float deltr0 : {1.0f, 0.5f, 0.3f, 0.1f}) {
        const Lijst l = cirkelwaarden(deltr0);
        ASSERT_EQ(l.hoogste % 2, 0);
        EXPECT_EQ(l.waarden[size_t(l.hoogste / 2)], 1) << deltr0;
        for (int n = 0; n <= l.hoogste; ++n)
            EXPECT_FLOAT_EQ(l.waarden[size_t(l.hoogste - n)], 1 / l.waarden[size_t(n)]) << deltr0 << " " << n;
    }
}

TEST(Wandelingen, CosineCentreIsTheStartValueWithSymmetricNeighbours) {
    for (const Lijst& l : {cosinusx1waarden(0.3f, pi), cosinusx2waarden(1.5f, pi), cosinusx1waarden(0.14f, pi)}) {
        const int c = l.hoogste / 2;
        EXPECT_EQ(l.waarden[size_t(c)], 0.01f);
        for (int k = 1; k <= c; ++k) EXPECT_EQ(l.waarden[size_t(c - k)], -l.waarden[size_t(c + k)]) << k;
        EXPECT_EQ(l.waarden[0], -pi);
        EXPECT_EQ(l.waarden[size_t(l.hoogste)], pi);
    }
}

// A first step past the bound leaves the first entry alone; the cosine's
// single entry is pi, which overwrites the -pi set just before it.
TEST(Wandelingen, FirstStepPastTheBoundKeepsOneEntry) {
    const struct {
        const char* naam;
        Lijst lijst;
        float enige;
    } gevallen[] = {
        {"circle", cirkelwaarden(100), 1},
        {"double hyperbola", dubbelhyperboolwaarden(1000), 0.2f},
        {"parabola", paraboolwaarden(5), 0},
        {"cubic parabola", cubischeparaboolwaarden(50), 0},
        {"exponential", exponentieelwaarden(10), -4},
        {"cosine x1", cosinusx1waarden(10, pi), pi},
        {"cosine x2", cosinusx2waarden(50, pi), pi},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(g.lijst.hoogste, 0) << g.naam;
        EXPECT_EQ(g.lijst.waarden[0], g.enige) << g.naam;
        ongebruiktLeeg(g.lijst, g.naam);
    }
}

// Walks that would need more than the 51 entries stop when the list is full:
// small steps, negative steps that never reach the bound, and a step too small
// to move s at all.
TEST(Wandelingen, FullListStopsTheWalk) {
    const struct {
        const char* naam;
        Lijst lijst;
    } gevallen[] = {
        {"circle 0.1", cirkelwaarden(0.1f)},
        {"circle -1", cirkelwaarden(-1)},
        {"double hyperbola 0.1", dubbelhyperboolwaarden(0.1f)},
        {"parabola -0.4", paraboolwaarden(-0.4f)},
        {"cubic parabola 1e-30", cubischeparaboolwaarden(1e-30f)},
        {"exponential 0.2", exponentieelwaarden(0.2f)},
        {"cosine x1 0.14", cosinusx1waarden(0.14f, pi)},
        {"cosine x2 0.4", cosinusx2waarden(0.4f, pi)},
        {"cosine x2 -1", cosinusx2waarden(-1, pi)},
    };
    for (const auto& g : gevallen) EXPECT_EQ(g.lijst.hoogste, lijsthoogste) << g.naam;
    // The walked part of a full list is the start of the same, longer walk.
    const Lijst dh = dubbelhyperboolwaarden(0.1f);
    for (int k = 1; k <= lijsthoogste; ++k) {
        EXPECT_GT(dh.waarden[size_t(k)], dh.waarden[size_t(k - 1)]) << k;
        EXPECT_LE(dh.waarden[size_t(k)], 3.5f) << k;
    }
    // The circle's half-walk stops at K = 25, so the mirrored list still fits.
    const Lijst c = cirkelwaarden(0.1f);
    EXPECT_EQ(c.waarden[25], 1);
    EXPECT_LT(c.waarden[50], 4);
    EXPECT_FLOAT_EQ(c.waarden[0], 1 / c.waarden[50]);
}
