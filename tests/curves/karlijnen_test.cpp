#include <gtest/gtest.h>

#include <vector>

#include "curves/karlijnen.h"
#include "curves/rooster.h"
#include "state/toestand.h"

namespace {
struct Label {
    int kolom, lengte, kleur;
};

struct Legende {
    float figuurnr;
    const char* tekst;  // row 2 from column 27
    std::vector<Label> labels;
    int kleurdaarna;    // text colour left behind
};

// With the dark scheme K1 = 10, K2 = 9, K3 = 14.
const Legende legenden[] = {
    {1, "cirkel   hyperbool", {{27, 9, 9}, {36, 9, 10}}, 7},
    {2, "kernlus   'hyperbool'", {{27, 10, 9}, {37, 11, 10}}, 7},
    {3, "sech   cosecans   \xF1 cosech", {{27, 7, 9}, {34, 11, 14}, {45, 8, 10}}, 7},
    {4, "exponentieel", {{27, 12, 10}}, 10},
    {5, "parabool", {{27, 8, 10}}, 10},
    {6, "cosinus   cosh   sinh", {{27, 10, 14}, {37, 7, 10}, {44, 4, 9}}, 7},
    {7, "tanh   tangens   \xF1 cotanh", {{27, 7, 10}, {34, 10, 14}, {44, 8, 9}}, 7},
    {10, "cubische parabool", {{27, 17, 10}}, 10},
};
}  // namespace

TEST(Karlijnen, LegendOnRowTwoColumnByColumn) {
    for (const Legende& l : legenden) {
        SCOPED_TRACE(l.figuurnr);
        Proef p;
        kleurenschema();
        rooster(4, 4);
        toestand.figuurnr = l.figuurnr;
        karlijnen();
        const std::string verwacht = l.tekst;
        EXPECT_EQ(tekst(2, 27, int(verwacht.size()) + 1), verwacht + " ");
        for (const Label& lab : l.labels)
            for (int c = lab.kolom; c < lab.kolom + lab.lengte; ++c) EXPECT_EQ(kleur(2, c), lab.kleur) << c;
        EXPECT_EQ(screen.color, l.kleurdaarna);
        EXPECT_EQ(cursorRow(), 3);  // the last label ends the line
        EXPECT_TRUE(p.script().tunes().empty());
    }
}

TEST(Karlijnen, FiguresWithoutCurvesDrawNothing) {
    for (float f : {0.0f, 8.0f, 9.0f, 11.0f}) {
        SCOPED_TRACE(f);
        Proef p;
        kleurenschema();
        rooster(4, 4);
        toestand.figuurnr = f;
        karlijnen();
        EXPECT_EQ(tel(0), screenWidth * screenHeight);
        EXPECT_EQ(rij(2), std::string(80, ' '));
    }
}

TEST(Karlijnen, CosineLinesWithOddCountOfLinesN) {
    // nmax 7: nhelft 3, nkwart 1, ndriekwart 5 (INT of 5.25); mmax 5: mhelft 2.
    Proef p;
    kleurenschema();
    rooster(5, 7);
    toestand.figuurnr = 6;
    karlijnen();
    for (int s = 0; s < 7; ++s) {
        EXPECT_EQ(midm(2, s), 14) << s;  // the cosine
        EXPECT_EQ(midm(3, s), 0) << s;
    }
    const int kleurn[8] = {10, 9, 0, 10, 0, 9, 0, 10};  // cosh on 0, 3, 7; sinh on 1, 5
    for (int k = 0; k <= 7; ++k)
        for (int s = 0; s < 5; ++s) EXPECT_EQ(midn(k, s), kleurn[k]) << k << "," << s;
}

TEST(Karlijnen, CircleAndRealAxis) {
    struct Geval {
        float mmax, nmax;
        int cirkel;    // line n of the circle, -1 when it has no segments
        int tweedeas;  // line m of the second half of the real axis
    };
    // mmax 1 puts both halves of the axis on line 0; mmax 0 leaves the circle
    // without segments; a typed fraction keeps the loop bound as a real, so
    // line n stops at m = 1 although the grid reaches 3.
    for (const Geval g : {Geval{6, 4, 2, 3}, Geval{1, 4, 2, 0}, Geval{0, 4, -1, 0}, Geval{2.6f, 2, 1, 1}}) {
        SCOPED_TRACE(g.mmax);
        Proef p;
        kleurenschema();
        rooster(g.mmax, g.nmax);
        toestand.figuurnr = 1;
        karlijnen();
        for (int s = 0; s < int(g.nmax); ++s) {
            EXPECT_EQ(midm(0, s), 10);
            EXPECT_EQ(midm(g.tweedeas, s), 10);
        }
        if (g.cirkel < 0) {
            EXPECT_EQ(telnet(9), 0);
        } else {
            EXPECT_EQ(midn(g.cirkel, 0), 9);
            const int laatste = projectie.u.hoogstem() - 1;
            EXPECT_EQ(midn(g.cirkel, laatste), g.mmax == 2.6f ? 0 : 9);
        }
    }
}

TEST(Karlijnen, GroupIsDrawnInterleavedSegmentBySegment) {
    // Cosecant, nmax 1: line n = 1 runs back over line n = 0, so its segment 1
    // lies on segment 0 of line n = 0 and its segment 0 on segment 1. Drawn
    // segment by segment, the sech (K2) wins on [0, 1] and the cosech (K1) on
    // [1, 2]; one line after the other would leave K1 on both.
    Proef p;
    kleurenschema();
    rooster(2, 1);
    projectie.u(0, 1) = 2, projectie.v(0, 1) = 0;
    projectie.u(1, 1) = 1, projectie.v(1, 1) = 0;
    projectie.u(2, 1) = 0, projectie.v(2, 1) = 0;
    toestand.figuurnr = 3;
    karlijnen();
    EXPECT_EQ(op(0.5, 0), 9);
    EXPECT_EQ(op(1.5, 0), 10);
}

TEST(Karlijnen, NegativeCountsStayInsideTheGrids) {
    Proef p;
    kleurenschema();
    rooster(-2, 4);  // a single line m = 0; mhelft would be -1
    toestand.figuurnr = 6;
    karlijnen();
    EXPECT_EQ(telnet(14) + telnet(10) + telnet(9), 0);
    EXPECT_EQ(tekst(2, 27, 10), "cosinus   ");
}
