// The drawing pass of the main loop: network, series, signal and the key.
#include <gtest/gtest.h>

#include "figures/figuren.h"
#include "shell/hoofdlus.h"
#include "state/netwerk.h"
#include "state/projectie.h"
#include "state/reeks.h"
#include "state/toestand.h"
#include "support/proef.h"

namespace {
int signalen(const ScriptBackend& s) {
    int n = 0;
    for (const auto& t : s.tunes()) n += (t.tune == "o4l12d");
    return n;
}
}  // namespace

TEST(Tekenronde, DefaultDrawingRightAfterStartUp) {
    // Enter on " -> AFBEELDEN", then the series: the null figure in mode 4 with
    // 9 images, and the prompt over the last frame.
    Proef p("enter");
    EXPECT_THROW(hoofdlus(), ScriptExhausted);
    EXPECT_EQ(reeks.beeldnr, 10);
    EXPECT_EQ(p.script().framesEnded(), 10);
    EXPECT_EQ(projectie.schaal, 2);
    EXPECT_EQ(toestand.fac, 1);
    EXPECT_EQ(tekst(1, 60, 20), "-> Druk een toets...");
    EXPECT_EQ(kleur(1, 60), 3);
    EXPECT_EQ(tekst(1, 1, 22), "  9/  9 : 360\xF8 rot.  4");
    ASSERT_FALSE(p.script().tunes().empty());
    EXPECT_EQ(p.script().tunes().back().tune, "o4l12d");
}

TEST(Tekenronde, SignalSoundsEvenWhenMuted) {
    Proef p("enter");
    voorkeur.kenmelodie = 2;
    EXPECT_THROW(hoofdlus(), ScriptExhausted);
    // One signal opens the window, one closes the series; no melody at all.
    EXPECT_EQ(signalen(p.script()), 2);
    EXPECT_EQ(p.script().tunes().size(), 2u);
}

TEST(Tekenronde, AnyKeyAfterTheSeriesReturnsToTheMenu) {
    Proef p("enter x");
    EXPECT_THROW(hoofdlus(), ScriptExhausted);
    EXPECT_EQ(tekst(4, 14, 13), " -> AFBEELDEN");
    EXPECT_EQ(tekst(1, 60, 20), "                    ");
}

TEST(Tekenronde, OtherItemsNeverDraw) {
    // " -> rotatie", Enter keeps type 4; the menu comes back at once, cleared.
    Proef p("down down enter enter");
    EXPECT_THROW(hoofdlus(), ScriptExhausted);
    EXPECT_EQ(toestand.menukeuze, 2);
    EXPECT_EQ(reeks.beeldnr, 0);
    EXPECT_EQ(p.script().framesEnded(), 0);
    EXPECT_EQ(tekst(4, 14, 13), " -> AFBEELDEN");
    EXPECT_EQ(tekst(17, 15, 20), "                    ");  // nothing of the rotation page is left
}

TEST(Tekenronde, NullFigureAfterAFigureKeepsTheNetworkAndResetsTheWindow) {
    Proef p;
    toestand.figuurnr = 1;
    toestand.figuurtitel = "CIRKEL/HYPERBOOL Y=1/X";
    p.keys("enter enter enter enter");
    vraagcirkel();
    p.keys("enter x");
    EXPECT_THROW(hoofdlus(), ScriptExhausted);
    EXPECT_EQ(toestand.fac, 1.15f);
    ASSERT_EQ(netwerk.x1.hoogstem(), 18);
    ASSERT_EQ(netwerk.x1.hoogsten(), 6);
    const float x1 = netwerk.x1(3, 2);

    toestand.figuurnr = 0;
    p.keys("enter");
    EXPECT_THROW(hoofdlus(), ScriptExhausted);
    EXPECT_EQ(projectie.schaal, 2);
    EXPECT_EQ(toestand.fac, 1);
    EXPECT_EQ(netwerk.x1.hoogstem(), 18);  // not re-dimensioned
    EXPECT_EQ(netwerk.x1(3, 2), x1);
}

TEST(Tekenronde, EveryDrawingOfAFigureStartsFromClearedGrids) {
    // The grids are dimensioned afresh before each computation: an element
    // written between two drawings is gone by the second.
    Proef p;
    toestand.figuurnr = 5;
    toestand.figuurtitel = "PARABOOL Y=X*X";
    p.keys("enter enter enter enter");
    vraagparabool();
    p.keys("enter x");
    EXPECT_THROW(hoofdlus(), ScriptExhausted);
    const float y1 = netwerk.y1(2, 3);
    netwerk.y1(2, 3) = 1234;
    projectie.u(2, 3) = 1234;
    p.keys("enter");
    EXPECT_THROW(hoofdlus(), ScriptExhausted);
    EXPECT_EQ(netwerk.y1(2, 3), y1);
    EXPECT_NE(projectie.u(2, 3), 1234);
}
