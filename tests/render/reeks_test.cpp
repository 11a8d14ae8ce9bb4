#include <gtest/gtest.h>

#include <string>

#include "render/beeldsteun.h"
#include "shell/hoofdlus.h"
#include "state/projectie.h"
#include "state/reeks.h"
#include "state/toestand.h"
#include "support/proef.h"

// The program from its start values: "enter" chooses " -> AFBEELDEN" in the
// main menu, the null figure turns through its default series, and the main
// loop waits under the last frame.
TEST(Reeks, NullFigureSeriesFromTheMainLoop) {
    Proef p("enter");
    toestand.fac = 5;  // as a figure may have left it
    projectie.schaal = 9;
    EXPECT_THROW(hoofdlus(), ScriptExhausted);

    EXPECT_EQ(rij(1), "  9/  9 : 360\xF8 rot.  4    X en Y -eenheidsassen   X   Y    -> Druk een toets... ");
    EXPECT_EQ(kleur(1, 1), 7);
    EXPECT_EQ(kleur(1, 51), 11);
    EXPECT_EQ(kleur(1, 55), 13);
    EXPECT_EQ(kleur(1, 60), 3);
    EXPECT_EQ(toestand.fac, 1);
    EXPECT_NEAR(screen.wx2, 2.6, 1e-6);
    EXPECT_NEAR(screen.wy2, 2, 1e-6);
    EXPECT_EQ(kleurop(0.5, 0), 11);
    EXPECT_EQ(kleurop(0, 0.5), 13);
    EXPECT_TRUE(nabij(projectie.ux2 / 2, projectie.vx2 / 2, 11));
    EXPECT_TRUE(nabij(projectie.uy2 / 2, projectie.vy2 / 2, 13));
    ASSERT_FALSE(p.script().tunes().empty());
    EXPECT_EQ(p.script().tunes().back().tune, "o4l12d");
    EXPECT_GE(p.script().framesEnded(), 10);
}

// A figure chosen in the figure menu with its defaults, then drawn: ten
// frames of the circle/hyperbola in its brown and cyan lines.
TEST(Reeks, FigureSeriesFromTheMainLoop) {
    Proef p("down enter down enter enter enter enter enter enter");
    EXPECT_THROW(hoofdlus(), ScriptExhausted);
    EXPECT_EQ(toestand.figuurnr, 1);
    EXPECT_EQ(p.script().framesEnded(), 10);
    EXPECT_EQ(tekst(1, 1, 26), "  9/  9 : 360\xF8 rot.  4    ");
    EXPECT_EQ(tekst(1, 27, int(toestand.figuurtitel.size())), toestand.figuurtitel);
    EXPECT_EQ(tekst(1, 60, 20), "-> Druk een toets...");
    EXPECT_GT(tel(6), 1000);
    EXPECT_GT(tel(3), 1000);
}
