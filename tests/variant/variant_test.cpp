// The variant build: silent, 180 images, clock waits, background colour.
#include <gtest/gtest.h>

#include "curves/scanlijnen.h"
#include "figures/figuren.h"
#include "figures/netwerk.h"
#include "render/beeld.h"
#include "render/pauzes.h"
#include "render/projectie.h"
#include "render/roteer.h"
#include "shell/hoofdlus.h"
#include "shell/paginas.h"
#include "shell/toestand.h"
#include "support/proef.h"

namespace {
// The circle with its defaults, computed and projected as the main loop does.
void cirkel(Proef& p) {
    toestand.figuurnr = 1;
    toestand.figuurtitel = "CIRKEL/HYPERBOOL Y=1/X";
    p.keys("enter enter enter enter");
    vraagcirkel();
    netwerk.dimensioneer();
    projectie.u.dimensioneer(netwerk.mmax, netwerk.nmax);
    projectie.v.dimensioneer(netwerk.mmax, netwerk.nmax);
    berekenfiguur();
    kleurenschema();
}

// Virtual seconds one series takes.
double reeksduur(Proef& p) {
    p.keys("");
    reeks.beeldnr = 0;
    const double begin = p.script().now();
    roteer();
    return p.script().now() - begin;
}
}  // namespace

TEST(Variant, NoSoundOnAnyPageOrDrawing) {
    Proef p(
        "enter enter enter enter "                        // welcome pages
        "down enter down enter enter enter enter enter "  // the circle with its defaults
        "down down enter enter "                          // rotation type kept
        "down down down enter enter enter "               // axes editor, both phases
        "down down down down enter "                      // preferences: scanning and waiting on
        "down right down down down down right "
        "down right right enter enter "                   // page 2: the tune editor, then back
        "down down down down down enter a b c d "         // the welcome pages again
        "up enter x down "                                // " -> END", not confirmed; back to the top
        "enter x@0.05 esc enter");                        // draw; a key cuts a scan short; Escape at the wait
    EXPECT_THROW(programma(), ScriptExhausted);
    EXPECT_EQ(p.script().keysLeft(), 0u);
    EXPECT_EQ(toestand.figuurnr, 1);
    EXPECT_EQ(voorkeur.optiekleur[optieScannen], 11);
    EXPECT_EQ(voorkeur.optiekleur[optieWachten], 7);  // Escape at the prompt switched it off
    EXPECT_EQ(reeks.beeldnr, 181);
    EXPECT_TRUE(p.script().tunes().empty());
}

TEST(Variant, PreferencePageShows180ImagesOf2Degrees) {
    Proef p;
    EXPECT_THROW(voorkeurenvervolg(), ScriptExhausted);
    EXPECT_EQ(tekst(6, 45, 15), " 180 x    2.00\xF8");
}

TEST(Variant, DefaultSeriesCountsTo180) {
    Proef p("esc@0");
    toestand.figuurnr = 0;
    projectie.schaal = 2;
    toestand.fac = 1;
    roteer();  // Escape at the first frame's poll ends the series after it
    EXPECT_EQ(tekst(1, 1, 22), "  0/180 :   0\xF8 rot.  4");

    p.keys("");
    reeks.beeldnr = 0;
    roteer();
    EXPECT_EQ(reeks.beeldnr, 181);
    EXPECT_EQ(tekst(1, 1, 22), "180/180 : 360\xF8 rot.  4");
}

TEST(Variant, FrameWaitsDependOnScreenColourAndCurves) {
    Proef p;
    cirkel(p);
    voorkeur.aantalbeelden = 1;  // two frames
    voorkeur.stap = 360;
    const double verversing = 2.0 / 60;  // each frame stays up for one refresh

    // "donker" without curves: no wait at all.
    EXPECT_NEAR(reeksduur(p), verversing, 1e-9);
    // With the curves shown: 0.05 s after them in each frame.
    voorkeur.optiekleur[optieKarakteristiek] = 11;
    EXPECT_NEAR(reeksduur(p), verversing + 2 * 0.05, 0.025);
    // "grijs": 0.1 s after each fill as well.
    voorkeur.schermkleur = 2;
    EXPECT_NEAR(reeksduur(p), verversing + 2 * (0.1 + 0.05), 0.045);
}

TEST(Variant, ScanPassWaitsPerLineStepAndAfterTheLastLineM) {
    Proef p;
    cirkel(p);  // 19 lines m, 7 lines n
    voorkeur.scanbeurten = 1;
    projectie.ux1 = 1;
    projectie.vy1 = 1;
    projecteer();
    setWindow(-4, -3, 4, 3);
    const double begin = p.script().now();
    scanlijnen();
    // Lines m: one wait before the sweep, 18 steps, one after the last line;
    // lines n: one before, 6 steps, one after.
    const int wachten = (1 + 18 + 1) + (1 + 6 + 1);
    EXPECT_NEAR(p.script().now() - begin, wachten * 0.1, wachten * 0.011);
    EXPECT_GE(p.script().now() - begin, wachten * 0.1 - 1e-6);
}

TEST(Variant, GreyScreenShowsColour8BehindTextAndNullFigure) {
    Proef p("enter");
    voorkeur.schermkleur = 2;
    EXPECT_THROW(hoofdlus(), ScriptExhausted);
    EXPECT_EQ(screen.palette[0], vgaPalette[8]);
    EXPECT_EQ(screen.pixel(639, 479), 0);  // the null figure's background, shown grey
    EXPECT_EQ(screen.pixel(8 * 40 + 1, 20), 0);  // the text band
}

TEST(Variant, ClockWaitJustBeforeMidnightEndsAfterItsLength) {
    for (double start : {86399.95, 86399.99, 36000.0}) {
        Proef p("", start);
        klokwacht(0.1f);
        const double duur = p.script().now() - start;
        EXPECT_GE(duur, 0.1 - 1e-6) << start;
        EXPECT_LT(duur, 0.13) << start;
    }
}
