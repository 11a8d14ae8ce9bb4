/*
 * Draws single frames and whole rotation series onto the in-memory screen, then reads back text
 * cells, colours and pixels. A test makes a Proef, which supplies the scripted keys, the virtual
 * clock and the record of tunes, and then sets preferences. The Beeld tests go on to build a
 * figure on a flat grid and either draw one frame or let roteer run the series; the Nulbeeld tests
 * leave the figure out, so that only the unit axes or planes turn. Screen, preferences, projection
 * and series state are globals shared with the drawing code, so the order of these steps matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "render/assenbeelden.h"
#include "render/beeld.h"
#include "render/beeldsteun.h"
#include "render/roteer.h"
#include "render/venster.h"
#include "state/projectie.h"
#include "state/reeks.h"
#include "state/toestand.h"
#include "support/proef.h"

namespace {
// Eleven characters from column 27 on, so a legend of "   X   Y" behind it puts the X in column 41
// and the Y in column 45.
const std::string titel = "Proeffiguur";

// A figure of the given number on the grid network, at rest, ready for its
// first frame.
void figuur(float nr, int mmax, int nmax) {
    toestand.figuurnr = nr;
    toestand.figuurtitel = titel;
    toestand.fac = 1;
    kleurenschema();
    // mmax and nmax are the highest indices, not counts: 3 and 2 give 4 by 3 points.
    roosternetwerk(mmax, nmax);
    zetbeelden(projectie, rustbeelden(projectie));
    reeks.beeldnr = 0;
    reeks.rothoek = 0;
}

// Projects anew before drawing, so that a test can still change the network or fac between figuur
// and this call.
void eersteframe() {
    projecteer();
    beeld();
}

std::vector<std::string> gespeeld(Proef& p) {
    std::vector<std::string> t;
    for (const auto& s : p.script().tunes()) t.push_back(s.tune);
    return t;
}

// Counts pixels of colour 7 below the first two text rows. The status line is printed in that same
// colour and would otherwise be counted with the dots.
int grijsonderdetekst() {
    int n = 0;
    for (int y = 2 * cellHeight; y < screenHeight; ++y)
        for (int x = 0; x < screenWidth; ++x) n += screen.pixel(x, y) == 7;
    return n;
}
}  // namespace

TEST(Beeld, StatusLineOfTheFirstAndLastDefaultFrame) {
    Proef p;
    figuur(3, 2, 2);
    eersteframe();
    EXPECT_EQ(tekst(1, 1, 22), "  0/  9 :   0\xF8 rot.  4");
    EXPECT_EQ(tekst(1, 23, 4), "    ");
    EXPECT_EQ(tekst(1, 27, int(titel.size()) + 1), titel + " ");
    EXPECT_EQ(kleur(1, 3), 7);
    EXPECT_EQ(kleur(1, 27), 7);
    EXPECT_EQ(rij(2), std::string(80, ' '));

    figuur(3, 2, 2);
    roteer();
    EXPECT_EQ(tekst(1, 1, 22), "  9/  9 : 360\xF8 rot.  4");
    EXPECT_EQ(tekst(1, 27, int(titel.size())), titel);

    // 13 images lose their 360-degree frame; the angle is shown rounded.
    voorkeur.aantalbeelden = 13;
    // The step is 27.69 degrees, so the last image, number 12, stands at 332.3 and shows as 332.
    voorkeur.stap = 360.0f / 13;
    toestand.rotatienr = 13;
    figuur(3, 2, 2);
    roteer();
    EXPECT_EQ(tekst(1, 1, 22), " 12/ 13 : 332\xF8 rot. 13");
}

TEST(Beeld, ParameterLinesSegmentBySegment) {
    // Network of 4 by 3 points; line m stands at u = m - 1.5, line n at v = n - 1.
    struct Geval {
        const char* naam;
        float figuurnr;
        bool nanhoek;  // point (3, 2) cannot be drawn
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const Geval g : {Geval{"figure 3: 17 segments", 3, false}, Geval{"figure 1: 15", 1, false},
                          Geval{"figure 2: 15", 2, false}, Geval{"figure 5: 15", 5, false},
                          Geval{"a point that cannot be drawn", 3, true}}) {
        SCOPED_TRACE(g.naam);
        Proef p;
        figuur(g.figuurnr, 3, 2);
        if (g.nanhoek) netwerk.x1(3, 2) = nan;
        eersteframe();
        int getekend = 0;
        for (int m = 0; m <= 3; ++m)
            for (int n = 0; n < 2; ++n) {
                // Figure 3 draws all four m lines: 4 x 2 segments and 3 x 3 n segments make 17.
                // The other figures leave out line m = 3, which makes 3 x 2 + 9 = 15. The point
                // (3, 2) ends one segment of each kind, and just those two must be missing.
                const bool verwacht = (m < 3 || g.figuurnr == 3) && !(g.nanhoek && m == 3 && n == 1);
                // Probed halfway between two grid points, where no line of the other kind crosses
                // and could hide this one's colour.
                const int c = kleurop(m - 1.5, n + 0.5 - 1);
                EXPECT_EQ(c, verwacht ? 6 : 0) << "m segment " << m << "," << n;
                getekend += c == 6;
            }
        for (int m = 0; m < 3; ++m)
            for (int n = 0; n <= 2; ++n) {
                const bool verwacht = !(g.nanhoek && m == 2 && n == 2);
                const int c = kleurop(m + 0.5 - 1.5, n - 1);
                EXPECT_EQ(c, verwacht ? 3 : 0) << "n segment " << m << "," << n;
                getekend += c == 3;
            }
        if (!g.nanhoek) {
            EXPECT_EQ(getekend, g.figuurnr == 3 ? 17 : 15);
        }
    }
}

TEST(Beeld, ScreenColourFillsAllButTheTextBand) {
    // Indexed by the screen colour 1 to 4; entry 0 is only there to fill the place.
    const int achtergrond[] = {0, 0, 8, 7, 15};
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        Proef p;
        voorkeur.schermkleur = float(k);
        figuur(3, 2, 2);
        eersteframe();
        EXPECT_EQ(pixelkleur(600, 400), achtergrond[k]);
        EXPECT_EQ(pixelkleur(2, 470), achtergrond[k]);
        EXPECT_EQ(pixelkleur(600, 20), 0);
        // The lines of the scheme: brown and cyan on dark, red and blue on light.
        EXPECT_EQ(kleurop(-1, 0.5), k < 3 ? 6 : 4);
        EXPECT_EQ(kleurop(-0.5, 1), k < 3 ? 3 : 1);
    }
}

TEST(Beeld, LegendIsPrintedOnceAfterTheTitle) {
    struct Geval {
        bool vlakken, assen, legende;
    };
    for (const Geval g : {Geval{true, false, true}, Geval{false, true, true}, Geval{true, true, true},
                          Geval{false, false, false}}) {
        SCOPED_TRACE(testing::Message() << "planes " << g.vlakken << " axes " << g.assen);
        Proef p;
        voorkeur.optiekleur[optieEenheidsvlakken] = g.vlakken ? 11 : 7;
        voorkeur.optiekleur[optieAssen] = g.assen ? 11 : 7;
        figuur(3, 2, 2);
        eersteframe();
        const std::string legende = g.legende ? "   X   Y" : "        ";
        // Compares everything up to column 80: 11 characters of title, 8 of legend and 35 blanks,
        // so a legend printed a second time would show.
        EXPECT_EQ(tekst(1, 27, 54), titel + legende + std::string(54 - titel.size() - 8, ' '));
        if (g.legende) {
            EXPECT_EQ(kleur(1, 41), 11);
            EXPECT_EQ(kleur(1, 45), 13);
        }
    }
}

TEST(Beeld, UnitPlanesAndAxesWithoutTheNetwork) {
    Proef p;
    voorkeur.optiekleur[optieBeeldOpbouwen] = 11;  // "niet"
    voorkeur.optiekleur[optieEenheidsvlakken] = 11;
    figuur(3, 2, 2);
    eersteframe();
    const Projectie& q = projectie;
    // Each plane is a parallelogram on two unit axes. The probes are the middles of three of its
    // sides: along the first axis, from that axis's tip, and the far side opposite the first.
    EXPECT_EQ(kleurop(0.5, 0), 11);
    EXPECT_TRUE(nabij(1 + q.ux2 / 2, q.vx2 / 2, 11));
    EXPECT_TRUE(nabij(0.5f + q.ux2, q.vx2, 11));
    EXPECT_EQ(kleurop(0, 0.5), 13);
    EXPECT_TRUE(nabij(q.uy2 / 2, q.vy2 / 2, 13));
    EXPECT_TRUE(nabij(q.uy2, 0.5f + q.vy2, 13));
    EXPECT_EQ(tel(6), 0);
    EXPECT_EQ(tel(3), 0);

    voorkeur.optiekleur[optieEenheidsvlakken] = 7;
    voorkeur.optiekleur[optieAssen] = 11;
    figuur(3, 2, 2);
    // Set after figuur, which puts fac back to 1.
    toestand.fac = 2;  // the axes keep their length whatever fac is
    eersteframe();
    // About 0.927, so the probes at 0.9 and 1.1 times l lie at 0.835 and 1.02, on the axis and
    // just past its end.
    const float l = 1.02f / 1.1f;
    EXPECT_EQ(kleurop(l * 0.9, 0), 11);
    EXPECT_EQ(kleurop(l * 1.1, 0), 0);
    EXPECT_EQ(kleurop(0, l * 0.9), 13);
    EXPECT_TRUE(nabij(l * q.ux2 * 0.9, l * q.vx2 * 0.9, 3));
    EXPECT_TRUE(nabij(l * q.uy2 * 0.9, l * q.vy2 * 0.9, 5));
    EXPECT_FALSE(nabij(l * q.uy2 * 1.1, l * q.vy2 * 1.1, 5));
}

TEST(Beeld, EscapeDuringTheLinesFinishesTheFrameAndEndsTheSeries) {
    Proef p("esc@0");
    voorkeur.optiekleur[optieEenheidsvlakken] = 11;
    voorkeur.optiekleur[optieWachten] = 11;
    figuur(3, 3, 2);
    // The script has no second key, so a wait here would throw ScriptExhausted instead of
    // returning.
    eersteframe();  // returns: the wait is skipped
    EXPECT_EQ(tekst(1, 60, 20), ">>> Even geduld...  ");
    EXPECT_EQ(kleur(1, 60), 3);
    // The cursor went back behind the title, so the legend follows it.
    EXPECT_EQ(tekst(1, 27, int(titel.size()) + 8), titel + "   X   Y");
    // The first is the window's signal; the second sounds because Escape was seen.
    EXPECT_EQ(gespeeld(p), (std::vector<std::string>{"o4l12d", "o4l12d"}));
    EXPECT_EQ(reeks.rothoek, 360);
    EXPECT_EQ(reeks.onderbreken, 0);
    EXPECT_EQ(kleurop(1.5, 0.5), 6);  // the last line was still drawn
    EXPECT_EQ(kleurop(0, -1), 3);
    EXPECT_EQ(kleurop(0.5, 0), 11);   // and the unit planes

    // In a series, the frame with Escape is the last.
    Proef q("esc@0");
    figuur(3, 3, 2);
    roteer();
    // Without the key the default series would have ended ten frames.
    EXPECT_EQ(q.script().framesEnded(), 1);
}

TEST(Beeld, EscapeDuringTheScanSkipsTheCurvesAndTheWait) {
    // The lines are not built, so the scan is the first to see the key.
    struct Geval {
        const char* toetsen;
        bool onderbroken;
    };
    for (const Geval g : {Geval{"", false}, Geval{"esc@0", true}}) {
        SCOPED_TRACE(g.toetsen);
        Proef p(g.toetsen);
        voorkeur.optiekleur[optieBeeldOpbouwen] = 11;
        voorkeur.optiekleur[optieScannen] = 11;
        voorkeur.optiekleur[optieKarakteristiek] = 11;
        voorkeur.scanbeurten = 1;
        figuur(3, 3, 2);
        if (g.onderbroken) {
            // Only switched on where Escape is due: with the empty script a wait would throw.
            voorkeur.optiekleur[optieWachten] = 11;
            eersteframe();  // returns: no wait
            EXPECT_EQ(reeks.rothoek, 360);
            EXPECT_EQ(reeks.onderbreken, 0);
            // Escape taken at the prompt would have set this to 7, so 11 shows that the scan took
            // the key.
            EXPECT_EQ(voorkeur.optiekleur[optieWachten], 11);
        } else {
            eersteframe();
            EXPECT_EQ(reeks.rothoek, 0);
        }
        // The curves of the cosecant label themselves at row 2.
        EXPECT_EQ(tekst(2, 27, 4) == "sech", !g.onderbroken);
    }
}

TEST(Beeld, OtherKeysDuringTheLinesAreDropped) {
    Proef p("x@0");
    figuur(3, 3, 2);
    eersteframe();
    // The key is taken from the script although it changes nothing.
    EXPECT_EQ(p.script().keysTaken(), 1);
    EXPECT_EQ(reeks.rothoek, 0);
    EXPECT_EQ(tekst(1, 60, 20), std::string(20, ' '));
    EXPECT_EQ(gespeeld(p), std::vector<std::string>{"o4l12d"});  // the window's signal only
}

TEST(Beeld, FramePausesTwiceAndOnlyTwice) {
    // Whatever the screen colour and the curves: the pause after the unit
    // axes and the one after the curves, nothing more.
    struct Geval {
        float schermkleur;
        bool karakteristiek;
    };
    for (const Geval g : {Geval{1, false}, Geval{2, false}, Geval{4, true}}) {
        SCOPED_TRACE(testing::Message() << "screen " << g.schermkleur << " curves " << g.karakteristiek);
        Proef p;
        voorkeur.schermkleur = g.schermkleur;
        voorkeur.optiekleur[optieKarakteristiek] = g.karakteristiek ? 11 : 7;
        voorkeur.optiekleur[optieEenheidsvlakken] = 11;
        voorkeur.optiekleur[optieAssen] = 11;
        figuur(3, 4, 2);
        eersteframe();  // the first frame's window plays the signal
        // Timed from the second frame on, because the signal in the first takes virtual time too.
        const double begin = p.script().now();
        eersteframe();
        EXPECT_NEAR(p.script().now() - begin, 2 * 0.05, 1e-9);
    }
    // The null-figure frame never pauses.
    Proef p;
    zetbeelden(projectie, rustbeelden(projectie));
    nulbeeld();
    const double begin = p.script().now();
    nulbeeld();
    EXPECT_EQ(p.script().now(), begin);
}

TEST(Beeld, WaitAfterTheFrame) {
    struct Geval {
        const char* toets;
        float kenmelodie;
        float wachtenna;
        std::vector<std::string> tunes;
    };
    const Geval gevallen[] = {
        {"esc", 1, 7, {"o4l12d", "l21o3c", "o4l12d"}},
        {"x", 1, 11, {"o4l12d", "l21o3c", "o4l12d"}},
        {"esc", 2, 7, {"o4l12d", "o4l12d"}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.toets);
        Proef p(g.toets);
        voorkeur.kenmelodie = g.kenmelodie;
        voorkeur.optiekleur[optieWachten] = 11;
        figuur(3, 2, 2);
        eersteframe();
        EXPECT_EQ(p.script().keysTaken(), 1);
        EXPECT_EQ(voorkeur.optiekleur[optieWachten], g.wachtenna);
        EXPECT_EQ(gespeeld(p), g.tunes);
        EXPECT_EQ(tekst(1, 60, 20), ">>> Even geduld...  ");
        EXPECT_EQ(kleur(1, 60), 3);
        // Escape at the prompt, unlike Escape during the lines, leaves the angle alone, so a
        // series would go on.
        EXPECT_EQ(reeks.rothoek, 0);
    }
}

TEST(Beeld, EscapeAtThePromptLetsTheSeriesRunOn) {
    Proef p("esc");
    voorkeur.optiekleur[optieWachten] = 11;
    figuur(3, 2, 2);
    roteer();
    // Steps of 40 degrees from 0 to 360 make ten frames. One key is enough for them only because
    // the waiting is off after the first.
    EXPECT_EQ(p.script().framesEnded(), 10);
    EXPECT_EQ(voorkeur.optiekleur[optieWachten], 7);

    // Another key waits again at the next frame.
    Proef q("x");
    voorkeur.optiekleur[optieWachten] = 11;
    figuur(3, 2, 2);
    // The x passes the first prompt; the second frame finds no key at its own and stops before it
    // is counted as ended.
    EXPECT_THROW(roteer(), ScriptExhausted);
    EXPECT_EQ(q.script().framesEnded(), 1);
}

TEST(Nulbeeld, SeriesLeavesATrailAtTheSuccessiveTips) {
    Proef p;
    roteer();  // mode 4: only y2 turns
    // Nine tips, 0 to 320 degrees, are left behind by later frames. Those at 0 and 40 are covered
    // again, so seven remain, k = 2 to 8.
    for (int k = 2; k < 9; ++k) {
        const float h = float(k * 40) * toestand.pi / 180 + projectie.rady2;
        EXPECT_EQ(kleurop(projectie.leny2 * std::cos(h), projectie.leny2 * std::sin(h)), 7) << k * 40;
    }
    // The 40-degree tip lies on the x1 axis, the 0-degree one under the last
    // frame; the still axes redraw over their own dots.
    EXPECT_EQ(grijsonderdetekst(), 7);
}

TEST(Nulbeeld, ErasesThePreviousFrameAndDotsItsTips) {
    const Assenbeelden nieuw{-1, -0.2f, -0.3f, -0.6f, -0.2f, -1.1f, -0.9f, 0.3f};
    for (const bool vlakken : {false, true}) {
        SCOPED_TRACE(vlakken ? "unit planes" : "axes");
        Proef p;
        voorkeur.optiekleur[optieEenheidsvlakken] = vlakken ? 11 : 7;
        const Assenbeelden rust = rustbeelden(projectie);
        zetbeelden(projectie, rust);
        // This draws the old frame; the second nulbeeld must erase it and leave the dots.
        nulbeeld();
        zetbeelden(projectie, nieuw);
        nulbeeld();
        EXPECT_EQ(kleurop(rust.ux2, rust.vx2), 7);
        EXPECT_EQ(kleurop(rust.uy2, rust.vy2), 7);
        // The x1 and y1 tips are dotted only where the axes are drawn alone.
        EXPECT_EQ(kleurop(rust.ux1, rust.vx1), vlakken ? 0 : 7);
        EXPECT_EQ(kleurop(rust.uy1, rust.vy1), vlakken ? 0 : 7);
        // Each dot is a single pixel, so the count equals the number of tips and shows that there
        // is no stray grey.
        EXPECT_EQ(grijsonderdetekst(), vlakken ? 2 : 4);
        // Nothing else of the old frame is left.
        EXPECT_EQ(kleurop(0.5, 0), 0);
        EXPECT_EQ(kleurop(0, 0.5), 0);
        EXPECT_FALSE(nabij(rust.ux2 / 2, rust.vx2 / 2, 11));
        EXPECT_FALSE(nabij(rust.uy2 / 2, rust.vy2 / 2, 13));
        // The new frame: axes in their colours, or the two parallelograms.
        EXPECT_TRUE(nabij(nieuw.ux1 / 2, nieuw.vx1 / 2, 11));
        EXPECT_TRUE(nabij(nieuw.uy2 / 2, nieuw.vy2 / 2, 13));
        // The middle of the side from the x1 tip to the far corner, which only the parallelogram
        // has.
        EXPECT_EQ(nabij(nieuw.ux1 + nieuw.ux2 / 2, nieuw.vx1 + nieuw.vx2 / 2, 11), vlakken);
        EXPECT_EQ(nabij(nieuw.uy1 + nieuw.uy2 / 2, nieuw.vy1 + nieuw.vy2 / 2, 13), vlakken);
    }
}

TEST(Nulbeeld, FirstFrameTracesTheLastSeriesAndEscapeEndsIt) {
    Proef p("esc@0");
    // The y2 tip remembered from an earlier series, placed where no axis of this frame covers its
    // dot.
    reeks.ouy2 = -1.5f;
    reeks.ovy2 = 1.5f;
    roteer();
    EXPECT_EQ(p.script().framesEnded(), 1);
    EXPECT_EQ(kleurop(-1.5, 1.5), 7);
    EXPECT_EQ(grijsonderdetekst(), 1);
    EXPECT_EQ(tekst(1, 1, 55), "  0/  9 :   0\xF8 rot.  4    X en Y -eenheidsassen   X   Y");
}

TEST(Nulbeeld, IgnoresTheWaitAndTheScreenColour) {
    Proef p;
    voorkeur.optiekleur[optieWachten] = 11;
    voorkeur.schermkleur = 4;
    kleurenschema();
    roteer();
    // The script is empty, so a single wait would have thrown before the tenth frame.
    EXPECT_EQ(p.script().framesEnded(), 10);
    EXPECT_EQ(pixelkleur(600, 400), 0);
    EXPECT_EQ(gespeeld(p), std::vector<std::string>{"o4l12d"});
}
