/*
 * Drives the main menu with scripted keys and reads back the screen, the tunes and the choice.
 * hoofdmenu returns when a drawing is chosen, throws ProgramEnd when the end is confirmed, and
 * otherwise runs until the script has no keys left, which surfaces as ScriptExhausted. That
 * exception is therefore the normal way to stop at a waiting menu and inspect it. Settings are
 * changed after the Proef is built, because it restores the start values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/paginas.h"
#include "state/toestand.h"
#include "support/proef.h"

namespace {
const std::string menuhint = "     >>> Kies en selecteer optie met pijltoetsen <<<";
const char* const menumelodie = "l21o3cp21gp21>c";

// Keeps the order of playing, so a whole run can be compared with one list.
std::vector<std::string> gespeeld(Proef& p) {
    std::vector<std::string> t;
    for (const auto& s : p.script().tunes()) t.push_back(s.tune);
    return t;
}

// Pads expected rows to the full 80 columns, so leftovers of earlier text also fail a comparison.
std::string leeg(int n) { return std::string(size_t(n), ' '); }
}  // namespace

TEST(Hoofdmenu, TitleUnderlinedByOneStarPerCharacter) {
    const std::pair<const char*, int> titels[] = {{"X en Y -eenheidsassen", 21}, {"COSECANS", 8}};
    for (const auto& [titel, sterren] : titels) {
        Proef p;
        toestand.figuurtitel = titel;
        EXPECT_THROW(hoofdmenu(), ScriptExhausted);
        // For 21 characters: 15 spaces, the title and 44 spaces make 80.
        EXPECT_EQ(rij(1), leeg(15) + titel + leeg(65 - sterren));
        EXPECT_EQ(rij(2), leeg(15) + std::string(size_t(sterren), '*') + leeg(65 - sterren));
        EXPECT_EQ(kleur(1, 16), 15);
        EXPECT_EQ(kleur(2, 15 + sterren), 15);
    }
}

TEST(Hoofdmenu, DrawingChosenCoversThePromptAndSetsTheColourScheme) {
    Proef p("enter");
    voorkeur.schermkleur = 3;
    // Differs from the expected 0, so the check below proves that the choice was written.
    toestand.menukeuze = 4;
    hoofdmenu();
    EXPECT_EQ(toestand.menukeuze, 0);
    EXPECT_EQ(rij(28), leeg(4) + " >>> Even geduld..." + leeg(57));
    EXPECT_EQ(kleur(28, 6), 3);
    EXPECT_EQ(kleur(28, 56), 3);  // the covering spaces reach column 56
    // The old prompt ends at column 52. Covering spaces up to 56 report colour 3, and the cell
    // after them reports -1.
    EXPECT_EQ(kleur(28, 57), -1);
    EXPECT_EQ(rij(25), leeg(4) + " >>> Berekening van figuur <<<" + leeg(46));
    EXPECT_EQ(kleur(25, 6), 15);
    EXPECT_EQ(kleuren.lijnkleurm, 4);
    EXPECT_EQ(kleuren.lijnkleurn, 1);
}

TEST(Hoofdmenu, ItemsOneToFiveRunTheirPage) {
    struct Geval {
        const char* toetsen;
        float keuze;
        std::string titel;  // row 1 of the page, where it is ours to check
    };
    // Up from item 0 wraps to 6, so three times Up reaches item 4. Left and Right choose just as
    // Enter does.
    const Geval gevallen[] = {
        {"down enter", 1, "     Keuze van figuur Y=F(X), met X=x1+i*x2;Y=y1+i*y2:"},
        {"down down right", 2, "               Keuze van type rotatie :"},
        {"down down down enter", 3, ""},
        {"up up up left", 4, ""},
        {"up up enter", 5, "Welkom in 2D VELDIMORAX land !" + leeg(31) + ">1/4"},
    };
    for (const Geval& c : gevallen) {
        Proef p(c.toetsen);
        try {
            // The chosen page may use up the script while waiting for a key; the choice and the
            // page's first row can be checked either way.
            hoofdmenu();
        } catch (const ScriptExhausted&) {
        }
        EXPECT_EQ(toestand.menukeuze, c.keuze) << c.toetsen;
        if (!c.titel.empty()) {
            EXPECT_EQ(tekst(1, 1, int(c.titel.size())), c.titel) << c.toetsen;
        }
    }
}

TEST(Eindbevestiging, AsksBeforeEnding) {
    // Up wraps from the first item to " -> END", and Enter opens the question, which then finds no
    // key.
    Proef p("up enter");
    EXPECT_THROW(hoofdmenu(), ScriptExhausted);
    EXPECT_EQ(rij(28), leeg(4) + " >>> ENTER = Niet stoppen <<<" + leeg(47));
    EXPECT_EQ(kleur(28, 6), 3);
    EXPECT_EQ(kleur(28, 1), 0);  // the old prompt, blanked
    EXPECT_EQ(rij(25), leeg(12) + "Bent u zeker ?" + leeg(54));
    EXPECT_EQ(kleur(25, 13), 15);
    // Item 6 stands on row 10 and keeps its highlight under the question.
    EXPECT_EQ(kleur(10, 14), 11);
    EXPECT_EQ(gespeeld(p), (std::vector<std::string>{menumelodie, "l21o3c"}));
}

TEST(Eindbevestiging, OnlyEnterEnds) {
    struct Geval {
        const char* toetsen;
        float kenmelodie;
        std::vector<std::string> melodieen;
    };
    // With kenmelodie at 2 no tune is heard, not even the closing one. Left opens the question
    // too, but only Enter confirms it.
    const Geval gevallen[] = {
        {"up enter enter", 1, {menumelodie, "l21o3c", "p18l18o4c<gfdc"}},
        {"up left enter", 2, {}},
        // The key that cancels does not move the highlight: Enter asks again.
        {"up right down enter enter", 1,
         {menumelodie, "l21o3c", menumelodie, "l21o3c", "p18l18o4c<gfdc"}},
    };
    for (const Geval& c : gevallen) {
        Proef p(c.toetsen);
        voorkeur.kenmelodie = c.kenmelodie;
        EXPECT_THROW(hoofdmenu(), ProgramEnd) << c.toetsen;
        EXPECT_EQ(gespeeld(p), c.melodieen) << c.toetsen;
        EXPECT_EQ(toestand.menukeuze, 6) << c.toetsen;
    }
}

TEST(Eindbevestiging, AnyOtherKeyReturnsToTheMenu) {
    for (const char* toets : {"esc", "down", "up", "left", "right", "x", "space", "f1"}) {
        Proef p(std::string("up enter ") + toets);
        EXPECT_THROW(hoofdmenu(), ScriptExhausted) << toets;
        EXPECT_EQ(kleur(10, 14), 11) << toets;
        // Row 4 is the first item: unlit, so even Up and Down only cancelled and did not move the
        // highlight.
        EXPECT_EQ(kleur(4, 14), 7) << toets;
        EXPECT_EQ(rij(25), leeg(80)) << toets;
        EXPECT_EQ(rij(28), menuhint + leeg(28)) << toets;
        EXPECT_EQ(kleur(28, 6), 3) << toets;
        // The menu melody sounds a second time when the menu comes back.
        EXPECT_EQ(gespeeld(p), (std::vector<std::string>{menumelodie, "l21o3c", menumelodie})) << toets;
        EXPECT_EQ(toestand.menukeuze, 6) << toets;  // the choice stands while the menu waits again
    }
    // The selection goes on from " -> END": Down wraps to " -> AFBEELDEN".
    Proef p("up enter esc down enter");
    // No exception is expected, since choosing the drawing makes the menu return.
    hoofdmenu();
    EXPECT_EQ(toestand.menukeuze, 0);
}
