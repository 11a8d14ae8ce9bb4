/*
 * Drives the figure menu and the figure dialogs with scripted keys and reads back the text screen,
 * its colours and the shared toestand and netwerk. Each Proef supplies the keys. Code that asks
 * for a key beyond them ends in ScriptExhausted, which leaves the drawn screen to be inspected.
 * The tests go from the menu to the choice it stores, then to the heading and the single prompts a
 * dialog is built from.
 */
#include <gtest/gtest.h>

#include <string>

#include "figures/dialoog.h"
#include "figures/figuren.h"
#include "state/netwerk.h"
#include "state/toestand.h"
#include "support/proef.h"

namespace {
struct Keuze {
    const char* label;
    const char* titel;
};

// The index is the figure number: the tests expect entry i on row i + 4 and its number in
// toestand.figuurnr, so the order matters.
const Keuze figuren[12] = {
    {"-> X en Y -eenheidsassen", "X en Y -eenheidsassen"},
    {"-> Cirkel/Hyperbool : Y=1/X", "CIRKEL/HYPERBOOL Y=1/X"},
    {"-> Dubbelhyperbool. : Y=1/X^2", "DUBBELHYPERBOOL Y=1/X^2"},
    {"-> Cosecans........ : Y=1/Sin(X)", "COSECANS"},
    {"-> Exponentieel.... : Y=e^X", "EXPONENTIEEL Y=EXP(X)"},
    {"-> Parabool........ : Y=X^2", "PARABOOL Y=X*X"},
    {"-> Cosinus......... : Y=Cos(X)", "COSINUS"},
    {"-> Tangens......... : Y=Sin(X)/Cos(X)", "TANGENS"},
    {"-> Sinuoid......... : Y=Sin(2pi X)", "SINUOID Ry=SIN(2pi Rx)"},
    {"-> Quadsin......... : Y=Sin^2 (X)", "QUADSIN Y=sin^2 (X)"},
    {"-> Cubische parab.. : Y=X^3", "CUBISCHE PARABOOL Y=X^3"},
    {"-> Eigen functie... : Y=F(X)", "EIGEN FUNCTIE Y=F(X)"},
};

std::string leeg(size_t n) { return std::string(n, ' '); }

// Counts printed cells over the whole text screen, so 0 means that nothing was written since it
// was cleared.
int bedrukt() {
    int n = 0;
    for (const TextCell& c : screen.text) n += c.printed;
    return n;
}
}  // namespace

TEST(Kiesfiguur, MenuAsLaidOut) {
    Proef p;
    toestand.figuurnr = 5;
    EXPECT_THROW(kiesfiguur(), ScriptExhausted);
    // The heading has 49 characters and its underline 48 stars, so 26 and 27 blanks fill the 80
    // columns.
    EXPECT_EQ(rij(1), "     Keuze van figuur Y=F(X), met X=x1+i*x2;Y=y1+i*y2:" + leeg(26));
    EXPECT_EQ(rij(2), "     " + std::string(48, '*') + leeg(27));
    EXPECT_EQ(kleur(1, 6), 15);
    EXPECT_EQ(kleur(2, 6), 15);
    EXPECT_EQ(rij(3), leeg(80));
    for (int i = 0; i <= 11; ++i) {
        const std::string label = figuren[i].label;
        EXPECT_EQ(rij(i + 4), leeg(14) + label + leeg(66 - label.size())) << i;
        // The menu opens on the current figure: with figuurnr 5 only row 9 has the highlight
        // colour 11.
        EXPECT_EQ(kleur(i + 4, 15), i == 5 ? 11 : 7) << i;
    }
    EXPECT_EQ(rij(28), "     >>> Kies en selecteer figuur met pijltoetsen <<<" + leeg(27));
    EXPECT_EQ(kleur(28, 6), 3);
}

TEST(Kiesfiguur, ChoosingSetsTheFigureAndRunsItsDialog) {
    for (int i = 0; i <= 11; ++i) {
        SCOPED_TRACE(figuren[i].titel);
        std::string toetsen;  // Up from entry 0 wraps to 11
        // Entry 11 takes one press, entry 1 eleven and entry 0 none. Odd entries are confirmed
        // with Right, even ones with Enter, so both keys are covered.
        for (int k = 0; k < (12 - i) % 12; ++k) toetsen += "up ";
        Proef p(toetsen + (i % 2 ? "right" : "enter"));
        // Marker values that entry 0 must leave untouched, as checked below.
        netwerk.mmax = 5;
        netwerk.nmax = 6;
        toestand.fac = 2;
        bool vraagt = false;  // the dialog waits for its first answer
        try {
            kiesfiguur();
        } catch (const ScriptExhausted&) {
            vraagt = true;
        }
        EXPECT_EQ(toestand.figuurnr, i);
        EXPECT_EQ(toestand.figuurtitel, figuren[i].titel);
        if (i == 0) {
            // No dialog: a cleared screen, and nothing else changed.
            EXPECT_FALSE(vraagt);
            EXPECT_EQ(bedrukt(), 0);
            EXPECT_EQ(netwerk.mmax, 5);
            EXPECT_EQ(netwerk.nmax, 6);
            EXPECT_EQ(toestand.fac, 2);
        } else {
            EXPECT_TRUE(vraagt);
            EXPECT_EQ(tekst(1, 15, int(std::string(figuren[i].titel).size())), figuren[i].titel);
        }
    }
}

TEST(Dialoogkop, TitleUnderlinedAndKeyHint) {
    const std::pair<const char*, size_t> titels[] = {{"CIRKEL/HYPERBOOL Y=1/X", 22}, {"COSECANS", 8}};
    for (const auto& [titel, sterren] : titels) {
        Proef p;
        toestand.figuurtitel = titel;
        dialoogkop();
        EXPECT_EQ(rij(1), leeg(14) + titel + leeg(66 - sterren));
        EXPECT_EQ(rij(2), leeg(14) + std::string(sterren, '*') + leeg(66 - sterren));
        // Column 14 + sterren holds the last star: 36 for the title of 22 characters.
        EXPECT_EQ(kleur(2, 14 + int(sterren)), 15);
        EXPECT_EQ(rij(28), "     >>> Wijzigen=andere waarde typen; bevestigen met ENTER <<<" + leeg(17));
        EXPECT_EQ(kleur(28, 6), 3);
        EXPECT_EQ(cursorRow(), 4);
        EXPECT_EQ(cursorColumn(), 1);
        EXPECT_EQ(screen.color, 15);
    }
}

// A typed 0 cannot be told from an empty answer: both give 18. In the last case x is refused and
// the second answer, 0.5, counts.
TEST(Dialoogpatroon, ZeroOrEmptyGivesTheDefaultOtherValuesAsTyped) {
    const std::pair<const char*, float> gevallen[] = {
        {"enter", 18}, {"0 enter", 18}, {"\"-2.5\" enter", -2.5f}, {"\"1e3\" enter", 1000},
        {"x enter \"0.5\" enter", 0.5f},  // no number: asked again
    };
    for (const auto& [toetsen, verwacht] : gevallen) {
        Proef p(toetsen);
        locate(10, 1);
        EXPECT_EQ(vraagparameter({"mmax = aantal lijnen", "tweede regel"}, "  -> mmax? (default=18) : ", 18, true),
                  verwacht)
            << toetsen;
    }
}

TEST(Dialoogpatroon, DescriptionPromptAndEmptyLineBefore) {
    Proef p("enter enter");
    locate(4, 1);
    vraagparameter({"a = eerste"}, "  -> a? (default=1) : ", 1, false);
    vraagfac("  -> fac ? (default=1.2) :", 1.2f);
    EXPECT_EQ(tekst(4, 1, 11), "a = eerste ");
    EXPECT_EQ(kleur(4, 1), 7);
    // Reads one column past the 22 characters of the prompt, to show that a bare Enter leaves
    // nothing behind it.
    EXPECT_EQ(tekst(5, 1, 23), "  -> a? (default=1) :  ");
    EXPECT_EQ(kleur(5, 3), 11);
    EXPECT_EQ(rij(6), leeg(80));
    EXPECT_EQ(tekst(7, 1, 43), "fac = aanpassingsfactor schermafmetingen : ");
    EXPECT_EQ(kleur(7, 1), 7);
    EXPECT_EQ(tekst(8, 1, 27), "  -> fac ? (default=1.2) : ");
    EXPECT_EQ(kleur(8, 3), 11);
    EXPECT_EQ(cursorRow(), 9);
    EXPECT_EQ(screen.color, 7);
}
