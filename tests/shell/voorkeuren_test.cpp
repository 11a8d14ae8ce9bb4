/*
 * Plays scripted keys into the two preference pages and the value editors behind page two, then
 * reads back screen text, colours, tunes and the fields of voorkeur. A page or editor still
 * waiting when the keys run out throws ScriptExhausted, which leaves the screen as it stood at
 * that moment; one that is left by Enter returns normally. The pages and editors work on the
 * global voorkeur, so each case makes its own Proef first, which brings the start values back, and
 * only then sets the fields it needs.
 */
#include <gtest/gtest.h>

#include <string>

#include "shell/paginas.h"
#include "state/reeks.h"
#include "state/toestand.h"
#include "support/proef.h"

namespace {
// Both tables are indexed by item number, 1 to 7. Index 0 is padding, and item 7, "-> Meer...",
// has no pair of words.
const char* const woord1[8] = {"", "niet", "scannen", "tonen", "tonen", "tonen", "wachten", ""};
const char* const woord2[8] = {"", "wel", "niet scannen", "niet tonen", "niet tonen", "niet tonen", "doorgaan", ""};

// Page one has the same first 20 characters in its title, so the comparison has to run through
// "(vervolg)".
bool ispagina2() { return tekst(1, 16, 30) == "Voorkeurinstellingen (vervolg)"; }
}  // namespace

TEST(Voorkeuren, PageOneAtStart) {
    Proef p;
    EXPECT_THROW(voorkeuren(), ScriptExhausted);
    EXPECT_EQ(tekst(1, 1, 36), "               Voorkeurinstellingen ");
    EXPECT_EQ(tekst(2, 1, 36), "               ******************** ");
    EXPECT_EQ(kleur(1, 16), 15);
    EXPECT_EQ(kleur(2, 16), 15);
    EXPECT_EQ(rij(28).substr(0, 70), "     >>> Kies en toggel optie met pijltoetsen; bevestig met ENTER <<< ");
    EXPECT_EQ(kleur(28, 6), 3);
    const char* labels[8] = {"",
                             "-> Beeld opbouwen",
                             "-> Parameterlijnen",
                             "-> Karakteristieke lijnen",
                             "-> X Y eenheidsvlakken",
                             "-> x y assen",
                             "-> Na ieder beeld",
                             "-> Meer..."};
    for (int i = 1; i <= 7; ++i) {
        SCOPED_TRACE(i);
        const std::string label = labels[i];
        // The extra column checks that a blank follows the label, so no stray character is left
        // against it.
        EXPECT_EQ(tekst(i + 3, 15, int(label.size()) + 1), label + " ");
        EXPECT_EQ(kleur(i + 3, 15), i == 1 ? 11 : 7);  // item 1 highlighted
        const std::string w1 = woord1[i], w2 = woord2[i];
        // Each word is compared over its whole field, columns 45 to 54 and 55 to 67, padded with
        // blanks. For item 7 this demands two empty fields.
        EXPECT_EQ(tekst(i + 3, 45, 10), w1 + std::string(10 - w1.size(), ' '));
        EXPECT_EQ(tekst(i + 3, 55, 13), w2 + std::string(13 - w2.size(), ' '));
        if (i < 7) {
            EXPECT_EQ(kleur(i + 3, 45), 7);
            EXPECT_EQ(kleur(i + 3, 55), 11);
        }
    }
    ASSERT_EQ(p.script().tunes().size(), 1u);
    EXPECT_EQ(p.script().tunes()[0].tune, "p21l21o3fp21gp21c");
}

TEST(Voorkeuren, PageTwoAtStart) {
    Proef p;
    EXPECT_THROW(voorkeurenvervolg(), ScriptExhausted);
    EXPECT_EQ(tekst(1, 1, 45), "               Voorkeurinstellingen (vervolg)");
    EXPECT_EQ(tekst(2, 1, 45), "               ******************************");
    EXPECT_EQ(rij(28).substr(0, 70), "     >>> Kies en wijzig optie met pijltoetsen; bevestig met ENTER <<< ");
    EXPECT_EQ(tekst(4, 15, 13), "-> Kenmelodie");
    EXPECT_EQ(kleur(4, 15), 11);
    EXPECT_EQ(tekst(8, 15, 14), "-> Scanmodi...");
    EXPECT_EQ(kleur(8, 15), 7);
    EXPECT_EQ(tekst(4, 48, 4), "PLAY");
    EXPECT_EQ(tekst(5, 48, 6), "donker");
    // The value fields of rows 6 and 7 start at column 45 with right-aligned numbers; 9 images
    // give a step of 360 / 9 = 40.00 degrees.
    EXPECT_EQ(tekst(6, 45, 15), "   9 x   40.00\xF8");
    EXPECT_EQ(tekst(7, 45, 4), "   3");
    EXPECT_EQ(tekst(9, 15, 13), "-> Lijnkleur ");
    EXPECT_EQ(kleur(9, 15), 7);
    EXPECT_EQ(tekst(9, 48, 14), "families      ");
    // Column 48 holds a visible character in all five rows: the first letter in rows 4, 5 and 9,
    // the last digit of the count in rows 6 and 7.
    for (int r : {4, 5, 6, 7, 9}) EXPECT_EQ(kleur(r, 48), 7) << r;
    ASSERT_EQ(p.script().tunes().size(), 1u);
    EXPECT_EQ(p.script().tunes()[0].tune, "p21l21o3fp21gp21c");
}

TEST(Voorkeuren, MuteSilencesThePages) {
    Proef p;
    voorkeur.kenmelodie = 2;
    EXPECT_THROW(voorkeuren(), ScriptExhausted);
    EXPECT_THROW(voorkeurenvervolg(), ScriptExhausted);
    EXPECT_TRUE(p.script().tunes().empty());
}

TEST(Voorkeuren, LeftAndRightToggle) {
    struct Geval {
        const char* toetsen;
        int optie;
        float kleur;
    };
    // Left and Right both flip an option between 7 and 11. "up up left" wraps from item 1 to 7,
    // goes on to 6 and flips that; "down left left" flips option 2 twice, back to 7.
    for (const Geval g : {Geval{"right", 1, 11}, Geval{"left", 1, 11}, Geval{"right left", 1, 7},
                          Geval{"down down right", 3, 11}, Geval{"up up left", 6, 11},
                          Geval{"down left left", 2, 7}}) {
        SCOPED_TRACE(g.toetsen);
        Proef p(g.toetsen);
        EXPECT_THROW(voorkeuren(), ScriptExhausted);
        // The other five options must still be 7, which also shows that nothing flipped by an
        // earlier case carries over.
        for (int i = 1; i <= 6; ++i) EXPECT_EQ(voorkeur.optiekleur[i], i == g.optie ? g.kleur : 7) << i;
        EXPECT_EQ(kleur(g.optie + 3, 45), int(g.kleur));
        // The two words swap colours: 7 + 11 = 18, so a first word in 11 goes with a second word
        // in 7.
        EXPECT_EQ(kleur(g.optie + 3, 55), int(18 - g.kleur));
    }
}

TEST(Voorkeuren, EnterLeavesPageOneWithTheTogglesKept) {
    Proef p("right down down right enter");
    voorkeuren();
    EXPECT_EQ(voorkeur.optiekleur[1], 11);
    EXPECT_EQ(voorkeur.optiekleur[3], 11);
    EXPECT_EQ(voorkeur.optiekleur[2], 7);
}

TEST(Voorkeuren, MoreOpensPageTwoAndItsEnterLeavesBoth) {
    for (const char* toetsen : {"up right enter", "up left enter"}) {
        SCOPED_TRACE(toetsen);
        Proef p(toetsen);
        voorkeuren();  // returns: Enter on page 2 goes straight back to the menu
        EXPECT_TRUE(ispagina2());
        // If Enter closed page two alone, page one would ask for another key and the call above
        // would throw.
        EXPECT_EQ(p.script().keysLeft(), 0u);
    }
}

TEST(Voorkeuren, PageTwoOpensTheEditorOfTheHighlightedItem) {
    // Each "right up enter down" opens an editor, raises its value, closes it and moves one item
    // on. The image count goes up by 10, from 9 to 19, the scan count by 1, from 3 to 4. The last
    // Right has no keys after it, so the run stops inside the scan modes.
    Proef p("right up enter down right up enter down right up enter down right up enter down right");
    EXPECT_THROW(voorkeurenvervolg(), ScriptExhausted);
    EXPECT_EQ(voorkeur.kenmelodie, 2);
    EXPECT_EQ(voorkeur.schermkleur, 2);
    EXPECT_EQ(voorkeur.aantalbeelden, 19);
    EXPECT_EQ(voorkeur.scanbeurten, 4);
    EXPECT_EQ(tekst(4, 48, 4), "MUTE");
    EXPECT_EQ(tekst(5, 48, 6), "grijs ");
    EXPECT_EQ(tekst(7, 45, 4), "   4");
    // The highlight stayed on each item while its editor ran; the last opened the scan modes.
    EXPECT_EQ(kleur(8, 15), 11);
    EXPECT_EQ(tekst(11, 15, 10), "Scanbeurt:");
}

TEST(Voorkeuren, Editors) {
    struct Geval {
        const char* naam;
        void (*editor)();
        float* waarde;
        float begin;
        // The value is put in place through the pointer before the editor runs and read through it
        // afterwards, so one table serves all the editors.
        const char* toetsen;
        float einde;
        int rij, kolom;
        const char* getoond;
    };
    // The tune wraps between 1 and 2; the other values stop at their ends. For the image count Up
    // and Down step by 10, Left and Right by 1, within 1 to 360: 5 - 10 gives 1 and 355 + 10 gives
    // 360. Steps past an end are not saved up: scans at 9 with "up up down" end at 8.
    const Geval gevallen[] = {
        {"tune wraps up", kiesmelodie, &voorkeur.kenmelodie, 2, "up enter", 1, 4, 48, "PLAY"},
        {"tune wraps down", kiesmelodie, &voorkeur.kenmelodie, 1, "left enter", 2, 4, 48, "MUTE"},
        {"tune two steps", kiesmelodie, &voorkeur.kenmelodie, 1, "right down x right enter", 2, 4, 48, "MUTE"},
        {"colour held at 4", kiesschermkleur, &voorkeur.schermkleur, 4, "up right enter", 4, 5, 48, "helwit"},
        {"colour held at 1", kiesschermkleur, &voorkeur.schermkleur, 1, "down left enter", 1, 5, 48, "donker"},
        {"shorter name over longer", kiesschermkleur, &voorkeur.schermkleur, 4, "down enter", 3, 5, 48, "wit   "},
        {"images 5 - 10", kiesaantalbeelden, &voorkeur.aantalbeelden, 5, "down enter", 1, 6, 45,
         "   1 x  360.00\xF8"},
        {"images 355 + 10", kiesaantalbeelden, &voorkeur.aantalbeelden, 355, "up enter", 360, 6, 45,
         " 360 x    1.00\xF8"},
        {"images 7", kiesaantalbeelden, &voorkeur.aantalbeelden, 8, "left esc enter", 7, 6, 45,
         "   7 x   51.43\xF8"},
        {"images 360 + 1", kiesaantalbeelden, &voorkeur.aantalbeelden, 360, "right enter", 360, 6, 45,
         " 360 x    1.00\xF8"},
        {"scans held at 9", kiesscanbeurten, &voorkeur.scanbeurten, 9, "up right enter", 9, 7, 45, "   9 "},
        {"scans held at 1", kiesscanbeurten, &voorkeur.scanbeurten, 1, "down left enter", 1, 7, 45, "   1 "},
        {"scans back from the end", kiesscanbeurten, &voorkeur.scanbeurten, 9, "up up down enter", 8, 7, 45, "   8 "},
        {"line colour held at 4", kieslijnkleur, &voorkeur.lijnkleur, 1, "right up x right right right enter", 4, 9, 48,
         "fase + modulus"},
        {"line colour held at 1", kieslijnkleur, &voorkeur.lijnkleur, 2, "down left enter", 1, 9, 48, "families      "},
        {"shorter line colour over longer", kieslijnkleur, &voorkeur.lijnkleur, 4, "left left enter", 2, 9, 48,
         "fase          "},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Proef p(g.toetsen);
        *g.waarde = g.begin;
        g.editor();
        EXPECT_EQ(*g.waarde, g.einde);
        const std::string getoond = g.getoond;
        EXPECT_EQ(tekst(g.rij, g.kolom, int(getoond.size())), getoond);
        // The last column but one is read because the text may end in a blank: for "   9 " at
        // column 45 it is column 48, the digit.
        EXPECT_EQ(kleur(g.rij, g.kolom + int(getoond.size()) - 2), 7);  // back to 7 when it ends
        // Checked after every editor, since the step must keep matching the image count: 7 images
        // give 360 / 7, shown as 51.43.
        EXPECT_EQ(voorkeur.stap, 360 / voorkeur.aantalbeelden);
    }
}

TEST(Voorkeuren, LineColourIsTheSixthItemOfPageTwo) {
    // Up from the first item wraps to the last; Right opens its editor, whose Right steps.
    Proef p("up right right enter");
    // Enter closes just the editor; the exception comes from the page, which is waiting again with
    // item 6 in row 9 highlighted.
    EXPECT_THROW(voorkeurenvervolg(), ScriptExhausted);
    EXPECT_EQ(voorkeur.lijnkleur, lijnkleurFase);
    EXPECT_EQ(tekst(9, 48, 14), "fase          ");
    EXPECT_EQ(kleur(9, 15), 11);
}

TEST(Voorkeuren, EditorShowsItsValueBrightWhileItRuns) {
    Proef p("up");
    EXPECT_THROW(kiesscanbeurten(), ScriptExhausted);
    EXPECT_EQ(tekst(7, 45, 4), "   4");
    // Column 48 is the digit itself. Running out of keys stops the editor before it can put the
    // colour back to 7.
    EXPECT_EQ(kleur(7, 48), 11);
}

TEST(Voorkeuren, ImageCountHelpLines) {
    const char* hulp[3] = {"> lagere waarden (minder stappen) voor afbeelden figuren",
                           "> hogere (meer stappen) voor afbeelden eenheidsassen",
                           "> druk op ESCAPE tijdens opbouw figuur om een reeks te onderbreken"};
    Proef p("up");
    EXPECT_THROW(kiesaantalbeelden(), ScriptExhausted);
    for (int i = 0; i < 3; ++i) {
        const std::string h = hulp[i];
        EXPECT_EQ(tekst(20 + i, 1, int(h.size()) + 1), h + " ");
        EXPECT_EQ(kleur(20 + i, 1), 3);
    }
    // The run above was cut off with its help lines still on screen. A second run, ended by Enter,
    // has to leave rows 20 to 22 blank over their full 80 columns.
    p.keys("enter");
    kiesaantalbeelden();
    for (int r = 20; r <= 22; ++r) EXPECT_EQ(rij(r), std::string(80, ' ')) << r;
}

TEST(Voorkeuren, WhiteScreenGivesTheSecondColourScheme) {
    // Two steps up from 1, "donker", reach 3, "wit". The scheme is worked out after the editor has
    // returned, so it sees the new screen colour.
    Proef p("right right enter");
    kiesschermkleur();
    kleurenschema();
    EXPECT_EQ(kleuren.lijnkleurm, 4);
    EXPECT_EQ(kleuren.lijnkleurn, 1);
}
