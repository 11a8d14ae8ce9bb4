// The variant's clock waits while a series is paused: none for the steps by
// hand, and all of them again once the series goes on.
#include <gtest/gtest.h>

#include <string>

#include "console/backend/script/script.h"
#include "shell/hoofdlus.h"
#include "state/reeks.h"
#include "state/toestand.h"
#include "support/proef.h"

namespace {
// The circle/hyperbola from the main menu with its defaults, drawn on the
// grey screen colour (a clock wait of 0.1 s after every frame's fill) and
// paused in its first frame; then `daarna`. The virtual seconds it took.
double cirkel(const std::string& daarna) {
    Proef p("down enter down enter enter enter enter enter enter space@0 " + daarna);
    voorkeur.schermkleur = 2;
    EXPECT_THROW(hoofdlus(), ScriptExhausted);
    return p.script().now();
}
}  // namespace

TEST(VariantPauze, StepsWaitForNoClockAndTheSeriesWaitsAgainAfterThem) {
    const double gepauzeerd = cirkel("");
    EXPECT_EQ(voorkeur.aantalbeelden, 180);
    // Three patient keys and three frame ends.
    EXPECT_LE(cirkel("right right right") - gepauzeerd, 3 * 0.25 + 3.0 / 60 + 1e-6);
    EXPECT_EQ(reeks.rothoek, 6);
    // On from 6 degrees: 177 frames, each with its wait after the fill.
    EXPECT_GE(cirkel("right right right space") - gepauzeerd, 177 * 0.1);
    EXPECT_EQ(tekst(1, 1, 22), "180/180 : 360\xF8 rot.  4");
}
