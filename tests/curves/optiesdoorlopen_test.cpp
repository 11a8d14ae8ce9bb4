// Whole drawing passes from the main menu: an option switched on in its page,
// then a figure drawn, as a user would.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "curves/rooster.h"
#include "shell/hoofdlus.h"
#include "state/projectie.h"
#include "state/reeks.h"
#include "state/toestand.h"

namespace {
// Main menu -> figure menu -> Cirkel/Hyperbool, four defaults.
const std::string cirkel = "down enter down enter enter enter enter enter ";
// Main menu -> preference page 1.
const std::string voorkeurpagina = "down down down down enter ";
const std::string afbeelden = "enter ";

int signalen(const ScriptBackend& s) {
    int n = 0;
    for (const auto& t : s.tunes()) n += t.tune == "o4l12d";
    return n;
}
}  // namespace

TEST(Optiesdoorlopen, CharacteristicCurvesOnTheCircle) {
    Proef p(cirkel + voorkeurpagina + "down down right enter " + afbeelden);
    EXPECT_THROW(hoofdlus(), ScriptExhausted);
    EXPECT_EQ(reeks.beeldnr, 10);
    EXPECT_EQ(tekst(2, 27, 19), "cirkel   hyperbool ");
    EXPECT_EQ(kleur(2, 27), 9);
    EXPECT_EQ(kleur(2, 36), 10);
    EXPECT_GT(telnet(9), 100);   // the unit circle
    EXPECT_GT(telnet(10), 100);  // the real axis
}

TEST(Optiesdoorlopen, ScanningRestoresEveryFrame) {
    Proef p(cirkel + voorkeurpagina + "down right enter " + afbeelden);
    EXPECT_THROW(hoofdlus(), ScriptExhausted);
    EXPECT_EQ(reeks.beeldnr, 10);
    EXPECT_EQ(telnet(12) + telnet(11), 0);  // no highlight left behind
    EXPECT_GT(telnet(6), 0);
    EXPECT_GT(telnet(3), 0);
    EXPECT_EQ(tekst(2, 27, 18), std::string(18, ' '));
    EXPECT_EQ(signalen(p.script()), 2);  // the window and the end of the series
}

TEST(Optiesdoorlopen, EscapeWhileScanningEndsTheSeriesWithoutCurves) {
    // The first frame scans from about 0.22 s after Enter; the lines m take 0.38 s a pass.
    Proef p(cirkel + voorkeurpagina + "down right down right enter " + afbeelden + "esc@0.3");
    EXPECT_THROW(hoofdlus(), ScriptExhausted);
    EXPECT_EQ(reeks.beeldnr, 1);
    EXPECT_EQ(tekst(2, 27, 18), "Parameterkrommen M");
    EXPECT_GT(telnet(12), 0);
    EXPECT_EQ(telnet(9) + telnet(10), 0);
}

TEST(Optiesdoorlopen, EraseOnAWhiteScreenWithOneScanPass) {
    // Scanning on, then "-> Meer...": screen colour "wit   ", one scan pass,
    // pass 1 "wissen"; Enter back to the menu. The key that opens an editor
    // is no step of it.
    const std::string pagina2 = "down right up up right ";
    const std::string instellingen =
        "down right right right enter down down left left left enter down right right enter enter ";
    Proef p(voorkeurpagina + pagina2 + instellingen + cirkel + afbeelden);
    EXPECT_THROW(hoofdlus(), ScriptExhausted);
    EXPECT_EQ(voorkeur.schermkleur, 3);
    EXPECT_EQ(voorkeur.scanbeurten, 1);
    EXPECT_EQ(voorkeur.scanmodikleur[1], 11);
    EXPECT_EQ(kleuren.lijnkleurm, 4);
    EXPECT_EQ(reeks.beeldnr, 10);
    // Both families were wiped in the screen's own colour.
    EXPECT_EQ(telnet(4) + telnet(1) + telnet(14) + telnet(11), 0);
    EXPECT_GT(telnet(7), screenWidth * 400);
}

TEST(Optiesdoorlopen, TurnedAxisIsUsedByTheNextSeries) {
    Proef p("down down down enter up up + enter down enter " + afbeelden);
    EXPECT_THROW(hoofdlus(), ScriptExhausted);
    EXPECT_EQ(projectie.argx2, 75);
    EXPECT_FLOAT_EQ(projectie.lenx2, 0.85f);
    EXPECT_EQ(projectie.argy2, -50);
    // Mode 4 turns only y2: x2 keeps the rest image of the edited axis.
    EXPECT_FLOAT_EQ(projectie.ux2, 0.85f * std::cos(75 * toestand.pi / 180));
    EXPECT_FLOAT_EQ(projectie.vx2, 0.85f * std::sin(75 * toestand.pi / 180));
    EXPECT_EQ(reeks.beeldnr, 10);
}
