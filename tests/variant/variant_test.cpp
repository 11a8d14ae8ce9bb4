// The variant build: silent, 180 images, clock waits, background colour.
#include <gtest/gtest.h>

#include "curves/karlijnen.h"
#include "curves/rooster.h"
#include "curves/scanlijnen.h"
#include "figures/figuren.h"
#include "render/roteer.h"
#include "render/venster.h"
#include "shell/hoofdlus.h"
#include "shell/paginas.h"
#include "state/netwerk.h"
#include "state/pauzes.h"
#include "state/projectie.h"
#include "state/reeks.h"
#include "state/toestand.h"
#include "support/proef.h"

namespace {
// The script backend, noting whether a scan was ever cut short by a key: a
// pause while row 1 shows the message over the label of the lines m.
class Waarnemer : public ScriptBackend {
public:
    using ScriptBackend::ScriptBackend;
    bool ingekort = false;
    void sleep(const Screen& s, double seconds) override {
        if (tekst(1, 60, 20) == ">>> Even geduld...  " && tekst(2, 27, 18) == "Parameterkrommen M") ingekort = true;
        ScriptBackend::sleep(s, seconds);
    }
};

// A figure with its defaults (every prompt answered with Enter), computed
// and projected as the main loop does.
void figuur(Proef& p, int nr, const char* titel, void (*vraag)(), const char* toetsen) {
    toestand.figuurnr = float(nr);
    toestand.figuurtitel = titel;
    p.keys(toetsen);
    vraag();
    netwerk.dimensioneer();
    projectie.u.dimensioneer(netwerk.mmax, netwerk.nmax);
    projectie.v.dimensioneer(netwerk.mmax, netwerk.nmax);
    berekenfiguur();
    kleurenschema();
}

void cirkel(Proef& p) { figuur(p, 1, "CIRKEL/HYPERBOOL Y=1/X", vraagcirkel, "enter enter enter enter"); }

// A series of two frames, at 0 and 360 degrees.
void eenbeeld() {
    voorkeur.aantalbeelden = 1;
    voorkeur.stap = 360;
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
    Proef p;
    Waarnemer w(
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
    setBackend(&w);
    EXPECT_THROW(programma(), ScriptExhausted);
    EXPECT_EQ(w.keysLeft(), 0u);
    EXPECT_TRUE(w.ingekort);
    EXPECT_EQ(toestand.figuurnr, 1);
    EXPECT_EQ(voorkeur.optiekleur[optieScannen], 11);
    EXPECT_EQ(voorkeur.optiekleur[optieWachten], 7);  // Escape at the prompt switched it off
    EXPECT_EQ(reeks.beeldnr, 181);
    EXPECT_TRUE(w.tunes().empty());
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

TEST(Variant, NoWaitForCurvesAFigureDoesNotHave) {
    struct Geval {
        int nr;
        const char* titel;
        void (*vraag)();
    };
    const Geval gevallen[] = {{8, "SINUOID", vraagsinuoid}, {9, "QUADSIN", vraagquadsin}};
    const double verversing = 2.0 / 60;
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.titel);
        Proef p;
        figuur(p, g.nr, g.titel, g.vraag, "enter enter enter");
        eenbeeld();
        voorkeur.optiekleur[optieKarakteristiek] = 11;
        EXPECT_NEAR(reeksduur(p), verversing, 1e-9);
    }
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
    // Nothing else sets it: the main menu that follows shows grey as well.
    p.keys("");
    EXPECT_THROW(hoofdlus(), ScriptExhausted);
    EXPECT_EQ(tekst(4, 14, 13), " -> AFBEELDEN");
    EXPECT_EQ(screen.palette[0], vgaPalette[8]);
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

TEST(Variant, ScreenColourBecomesTheBackgroundExactlyWhereTextIsColoured) {
    struct Geval {
        const char* naam;
        void (*doe)(Proef&);
        bool zet;  // sets colour 0 to show the screen colour
    };
    const Geval gevallen[] = {
        {"figure frame", [](Proef& p) { cirkel(p); eenbeeld(); reeksduur(p); }, true},
        {"null figure frame", [](Proef& p) { projectie.schaal = 2; toestand.fac = 1; eenbeeld(); reeksduur(p); }, true},
        {"figure menu", [](Proef& p) { p.keys("enter"); kiesfiguur(); }, true},
        {"characteristic curves", [](Proef&) { rooster(2, 2); toestand.figuurnr = 6; karlijnen(); }, true},
        {"scanning", [](Proef&) { rooster(2, 2); scanlijnen(); }, true},
        {"main menu", [](Proef&) { EXPECT_THROW(hoofdmenu(), ScriptExhausted); }, false},
        {"preference pages", [](Proef&) { EXPECT_THROW(voorkeurenvervolg(), ScriptExhausted); }, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Proef p;
        voorkeur.schermkleur = 2;
        kleurenschema();
        g.doe(p);
        EXPECT_EQ(screen.palette[0], vgaPalette[g.zet ? 8 : 0]);
    }
}

TEST(Variant, ScanEndsByPrintingItsTextsInTheScreenColour) {
    for (const float schermkleur : {2.0f, 4.0f}) {
        SCOPED_TRACE(schermkleur);
        Proef p;
        voorkeur.schermkleur = schermkleur;
        voorkeur.scanbeurten = 1;
        kleurenschema();
        rooster(2, 2);
        scanlijnen();
        const int achtergrond = int(kleurwaarde[int(schermkleur)]);
        EXPECT_EQ(tekst(2, 27, 18), "Parameterkrommen n");
        EXPECT_EQ(kleur(2, 27), achtergrond);
        EXPECT_EQ(tekst(1, 60, 20), "-> Druk een toets...");
        EXPECT_EQ(kleur(1, 60), achtergrond);
        EXPECT_EQ(screen.color, achtergrond);
        EXPECT_EQ(screen.palette[0], vgaPalette[size_t(achtergrond)]);
    }
}
