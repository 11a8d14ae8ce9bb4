// Figure 11, the typed function: its dialog, its grids, and the points it
// leaves out.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <thread>
#include <string>
#include <vector>

#include "figures/eigenfunctie.h"
#include "figures/figuren.h"
#include "figures/figuurlijsten.h"
#include "figures/rekenrijen.h"
#include "console/parallel.h"
#include "console/taal.h"
#include "render/venster.h"
#include "shell/hoofdlus.h"
#include "state/netwerk.h"
#include "state/projectie.h"
#include "state/toestand.h"
#include "support/proef.h"

namespace {
std::string leeg(size_t n) { return std::string(n, ' '); }

// The dialog run to its end with these keys; false when it still waits.
bool dialoog(Proef& p) {
    (void)p;
    clearScreen();  // as the figure menu leaves it
    toestand.figuurtitel = "EIGEN FUNCTIE Y=F(X)";
    try {
        vraageigenfunctie();
        return true;
    } catch (const ScriptExhausted&) {
        return false;
    }
}

// The keys from the start to a drawing of the function with these answers.
std::string tekening(const std::string& antwoorden) {
    return "enter enter enter enter down enter up enter " + antwoorden + " enter";
}
}  // namespace

TEST(Eigenfunctie, DialogWithItsDefaults) {
    Proef p("enter enter enter enter enter enter enter enter enter");
    ASSERT_TRUE(dialoog(p));
    const Eigenfunctie& e = lijsten.eigen;
    EXPECT_EQ(e.tekst, "(X^2+1)/(X^2-1)");
    EXPECT_EQ(toestand.figuurtitel, "EIGEN FUNCTIE Y=(X^2+1)/(X^2-1)");
    EXPECT_FALSE(e.polair);
    EXPECT_EQ(e.x1van, -2);
    EXPECT_EQ(e.x1tot, 2);
    EXPECT_EQ(e.x2van, -2);
    EXPECT_EQ(e.x2tot, 2);
    EXPECT_EQ(netwerk.mmax, 20);
    EXPECT_EQ(netwerk.nmax, 20);
    // The prompts as the pattern of the dialogs has them, fac's default
    // computed and shown, and the value taken the one shown.
    EXPECT_EQ(rij(9), "  -> Y=F(X)? (default=(X^2+1)/(X^2-1)) :" + leeg(39 + 1));
    EXPECT_EQ(kleur(9, 3), 11);
    EXPECT_EQ(rij(14), "  -> Rooster ? (default=1) : " + leeg(51));
    EXPECT_EQ(rij(27), "  -> fac ? (default=.57) :" + leeg(54));
    EXPECT_EQ(toestand.fac, 0.57f);
    EXPECT_EQ(rij(28), "     >>> Wijzigen=andere waarde typen; bevestigen met ENTER <<<" + leeg(17));
}

TEST(Eigenfunctie, PolarGridOverARing) {
    Proef p("\"X^2\" enter 2 enter \".5\" enter \"1.5\" enter \"8\" enter \"4\" enter enter");
    ASSERT_TRUE(dialoog(p));
    const Eigenfunctie& e = lijsten.eigen;
    EXPECT_TRUE(e.polair);
    EXPECT_EQ(toestand.figuurtitel, "EIGEN FUNCTIE Y=X^2");
    netwerk.dimensioneer();
    berekeneigenfunctie();
    // Line m at angle 2pi m/8, line n at radius .5 + n/4: the ring .5 .. 1.5.
    for (int m = 0; m <= 8; ++m)
        for (int n = 0; n <= 4; ++n) {
            const float r = std::hypot(netwerk.x1(m, n), netwerk.x2(m, n));
            EXPECT_NEAR(r, 0.5 + 0.25 * n, 1e-6);
            EXPECT_NEAR(netwerk.x1(m, n), r * std::cos(2 * M_PI * m / 8), 1e-5);
            EXPECT_NEAR(netwerk.x2(m, n), r * std::sin(2 * M_PI * m / 8), 1e-5);
            EXPECT_NEAR(std::hypot(netwerk.y1(m, n), netwerk.y2(m, n)), r * r, 1e-5);
        }
}

// A bad function is answered under the line with what is wrong and where,
// and the line comes back for editing, the cursor at the fault; once a line
// is accepted nothing is left of the bad ones.
TEST(Eigenfunctie, RefusedFunctionComesBackForEditing) {
    const struct {
        const char* toetsen;
        const char* regel;
        const char* melding;
        int kolom;  // of the cursor, on row 10
    } gevallen[] = {
        {"\"sinn(X)\" enter", "sinn(X)", "onbekende naam 'sinn' op positie 1", 1},
        {"\"X+*2\" enter", "X+*2", "getal verwacht op positie 3", 3},
        {"\"sinn(X)\" enter \"X+*2\" enter", "X+*2sinn(X)", "getal verwacht op positie 3", 3},
        {"\"(X+1\" enter", "(X+1", "')' ontbreekt", 5},
        {"\"z\xC2\xB2+\xC3\xA9\xE2\x88\x9Az\" enter", "z\xFD+\x82\xFBz", "onbekend teken '\x82' op positie 4", 4},
        {"\"X\xE2\x80\x93" "1\" enter", "X?1", "onbekend teken 'U+2013' op positie 2", 2},
        {"\"\xE2\x88\x9AX+*2\" enter", "\xFBX+*2", "getal verwacht op positie 4", 4},
        {"\"1,X\" enter", "1,X", "onbekend teken ',' op positie 2", 2},
    };
    for (const auto& g : gevallen) {
        Proef p(g.toetsen);
        EXPECT_FALSE(dialoog(p));
        EXPECT_EQ(rij(10), g.regel + leeg(80 - std::string(g.regel).size())) << g.toetsen;
        EXPECT_EQ(rij(11), g.melding + leeg(80 - std::string(g.melding).size())) << g.toetsen;
        EXPECT_EQ(kleur(11, 1), 12);
        EXPECT_EQ(rij(12), leeg(80));
        EXPECT_EQ(cursorRow(), 10);
        EXPECT_EQ(cursorColumn(), g.kolom) << g.toetsen;
    }
    // Edited where the cursor stands, then accepted: the message is gone.
    Proef p("\"sinn(X)\" enter right right right del enter");
    EXPECT_FALSE(dialoog(p));  // it goes on to the grid
    EXPECT_EQ(lijsten.eigen.laatste, "sin(X)");
    EXPECT_EQ(rij(10), "sin(X)" + leeg(74));
    EXPECT_EQ(rij(11), leeg(80));
    EXPECT_EQ(rij(12), "1 = cartesisch rooster: lijnen x2 constant en lijnen x1 constant" + leeg(16));
}

// The signs people type for mathematics are read as what they mean.
TEST(Eigenfunctie, SignsOfMathematicsReadAsTheyMean) {
    const std::pair<const char*, const char*> paren[] = {
        {"z\xC2\xB2+1", "z^2+1"},         {"X\xC2\xB3", "X^3"},
        {"\xE2\x88\x9AX", "sqrt(X)"},     {"\xE2\x88\x9A(X+1)", "sqrt(X+1)"},
        {"2\xE2\x88\x9A" "2X", "2sqrt(2)X"}, {"\xE2\x88\x9A\xCF\x80", "sqrt(pi)"},
        {"2\xCF\x80X", "2pi X"},          {"X\xCF\x80", "X pi"},
        {"2\xC2\xB7X", "2*X"},            {"2\xC3\x97X", "2*X"},
        {"\xE2\x88\x92X", "-X"},          {"1,5X", "1.5X"},
        {"\xE2\x88\x9A" "1,5", "sqrt(1.5)"}, {"X\xC2\xA0+1", "X +1"},
    };
    for (const auto& [getypt, ascii] : paren) {
        const Functielezing a = leesfunctie(getypt);
        const Leesuitslag b = leesformule(ascii);
        ASSERT_TRUE(a.goed()) << getypt << ": " << foutmelding(a.fout);
        ASSERT_TRUE(b.goed()) << ascii;
        for (const Complex x : {Complex(0.3, -0.7), Complex(-1.5, 0.25), Complex(2, 1)})
            EXPECT_EQ(reken(a.formule, x), reken(b.formule, x)) << getypt;
    }
    // A √ before a name that is not a value asks for its parenthesis.
    EXPECT_EQ(foutmelding(leesfunctie("1+\xE2\x88\x9Asin(X)").fout), "'(' verwacht na 'sqrt' op positie 4");
}

// 80 characters without the spaces around them; past that the line says so
// at once, under it, and keeps every character; Enter refuses it with the
// cursor on the 81st.
TEST(Eigenfunctie, PastEightyCharactersSaysSoAtOnce) {
    std::string tekst = "10";
    while (tekst.size() < 80) tekst += "+X";
    ASSERT_EQ(tekst.size(), 80u);
    {
        Proef p("\"" + tekst + "\"");
        EXPECT_FALSE(dialoog(p));
        EXPECT_EQ(rij(10), tekst);
        EXPECT_EQ(rij(11), leeg(80));
    }
    {
        Proef p("\"" + tekst + "\" \"+1\"");
        EXPECT_FALSE(dialoog(p));
        EXPECT_EQ(rij(10), tekst.substr(2) + "+1");  // the row shows the end, where the cursor is
        EXPECT_EQ(rij(11), "langer dan 80 tekens" + leeg(60));
        p.keys("bksp");
        EXPECT_FALSE(dialoog(p));
    }
    {
        Proef p("\"" + tekst + "\" \"+1\" bksp");
        EXPECT_FALSE(dialoog(p));
        EXPECT_EQ(rij(11), "langer dan 80 tekens" + leeg(60));  // still 81
    }
    {
        Proef p("\"" + tekst + "\" \"+1\" bksp bksp");
        EXPECT_FALSE(dialoog(p));
        EXPECT_EQ(rij(11), leeg(80));
    }
    {
        Proef p("\"" + tekst + "\" \"+1\" enter");
        EXPECT_FALSE(dialoog(p));
        EXPECT_EQ(rij(11), "langer dan 80 tekens" + leeg(60));
        EXPECT_EQ(cursorRow(), 10);
        EXPECT_EQ(cursorColumn(), 80);  // on the 81st character, the row moved by one
    }
    Proef p("\"  " + tekst + "  \" enter enter enter enter enter enter enter enter enter");
    ASSERT_TRUE(dialoog(p));
    EXPECT_EQ(lijsten.eigen.tekst, tekst);
    // The title fits where it is printed.
    EXPECT_EQ(toestand.figuurtitel.size(), 96u);
    EXPECT_EQ(figuurtitelin(32), "EIGEN FUNCTIE Y=10+X+X+X+X+X+X..");
}

// The function typed last is the next visit's default, for the rest of the
// run; a long one is cut in the prompt.
TEST(Eigenfunctie, LastFunctionIsTheNextDefault) {
    Proef p("\"sin(X)\xC2\xB2\" enter enter enter enter enter enter enter enter enter");
    ASSERT_TRUE(dialoog(p));
    p.keys("enter enter enter enter enter enter enter enter enter");
    ASSERT_TRUE(dialoog(p));
    EXPECT_EQ(rij(9), "  -> Y=F(X)? (default=sin(X)\xFD) :" + leeg(48));
    EXPECT_EQ(lijsten.eigen.tekst, "sin(X)\xC2\xB2");
    EXPECT_EQ(toestand.figuurtitel, "EIGEN FUNCTIE Y=sin(X)\xFD");

    std::string lang = "10";
    while (lang.size() < 80) lang += "+X";
    p.keys("\"" + lang + "\" enter enter enter enter enter enter enter enter enter");
    ASSERT_TRUE(dialoog(p));
    p.keys("");
    EXPECT_FALSE(dialoog(p));
    EXPECT_EQ(rij(9), "  -> Y=F(X)? (default=" + lang.substr(0, 53) + "..) :");
    // A new run (the page started again) begins from the first default.
    p.keys("enter enter enter enter down enter up enter");
    EXPECT_THROW(programma(), ScriptExhausted);
    EXPECT_EQ(rij(9), "  -> Y=F(X)? (default=(X^2+1)/(X^2-1)) :" + leeg(40));
}

// Escape at the function prompt leaves for the main menu, the figure of
// before as it was.
TEST(Eigenfunctie, EscapeAtTheFunctionPromptGoesToTheMainMenu) {
    Proef p("enter enter enter enter down enter up enter \"sin\" esc");
    EXPECT_THROW(programma(), ScriptExhausted);
    EXPECT_EQ(toestand.figuurnr, 0);
    EXPECT_EQ(toestand.figuurtitel, "X en Y -eenheidsassen");
    EXPECT_EQ(tekst(4, 14, 15), " -> AFBEELDEN  ");
    EXPECT_EQ(p.script().framesEnded(), 0);
}

// fac's default follows the function's size on its grid, never NaN.
TEST(Eigenfunctie, FacDefaultIsAlwaysANumber) {
    const struct {
        const char* tekst;
        const char* fac;
    } gevallen[] = {
        {"X", "1"},                  // X and Y the same size everywhere: as the figures without poles
        {"1e-9 X", "1"},             // |X| sizes it
        {"1e30 X", "1"},             // |Y| sizes it
        {"exp(X)", ".94"},
        {"1/(X-1)", ".59"},          // the values near the pole count for little
        {"(X^2+1)/(X^2-1)", ".57"},
        {"1/0", nullptr},            // every point left out: nothing to size
        {"1e300 X", "1"},            // every value beyond a real of the network but at 0
    };
    for (const auto& g : gevallen) {
        Eigenfunctie e;
        e.formule = leesformule(g.tekst).formule;
        e.x1van = -2, e.x1tot = 2, e.x2van = -2, e.x2tot = 2;
        const std::optional<std::string> fac = eigenfactekst(e, 20, 20);
        if (g.fac) EXPECT_EQ(fac, std::string(g.fac)) << g.tekst;
        else EXPECT_FALSE(fac) << g.tekst;
    }
}

// A pole on the grid and values beyond a real leave their points out: NaN in
// the network and in the projection in every frame, no line to or from them,
// and the window sized by the points that are left.
TEST(Eigenfunctie, PointsThatAreNotFiniteAreLeftOut) {
    Proef p(tekening("\"1/(X-1)\" enter enter enter enter enter enter enter enter enter"));
    EXPECT_THROW(programma(), ScriptExhausted);
    EXPECT_EQ(p.script().framesEnded(), 10);
    // x1 = 1 is line n = 15, x2 = 0 line m = 10.
    EXPECT_EQ(netwerk.x1(10, 15), 1);
    EXPECT_EQ(netwerk.x2(10, 15), 0);
    EXPECT_TRUE(std::isnan(netwerk.y1(10, 15)) && std::isnan(netwerk.y2(10, 15)));
    EXPECT_TRUE(std::isnan(projectie.u(10, 15)) && std::isnan(projectie.v(10, 15)));
    int weg = 0;
    for (int m = 0; m <= 20; ++m)
        for (int n = 0; n <= 20; ++n) weg += std::isnan(projectie.u(m, n));
    EXPECT_EQ(weg, 1);
    EXPECT_TRUE(std::isfinite(projectie.schaal));
    EXPECT_GT(tel(int(kleuren.lijnkleurm)), 200);
}

// The rule of the typed function only: a point whose projection overflows is
// left out of it, while a built-in figure's network keeps it as it is.
TEST(Eigenfunctie, ProjectionOverflowLeavesOutOnlyTheTypedFunctionsPoints) {
    for (const bool gaten : {true, false}) {
        Proef p;
        netwerk.mmax = 1;
        netwerk.nmax = 0;
        netwerk.dimensioneer();
        projectie.u.dimensioneer(1, 0);
        projectie.v.dimensioneer(1, 0);
        netwerk.gaten = gaten;
        netwerk.x1(0, 0) = 1;
        netwerk.y1(1, 0) = 3e38f;
        netwerk.y2(1, 0) = 3e38f;
        projectie.uy1 = 1, projectie.uy2 = 1, projectie.ux1 = 1;
        toestand.fac = 1;
        projecteer();
        if (gaten) {
            EXPECT_TRUE(std::isnan(projectie.u(1, 0)) && std::isnan(projectie.v(1, 0)));
            EXPECT_FLOAT_EQ(projectie.schaal, 1.02f);
        } else {
            EXPECT_TRUE(std::isinf(projectie.u(1, 0)));
            EXPECT_TRUE(std::isinf(projectie.schaal));
        }
    }
}

// Written differently, the same function: the same network, the same lines.
TEST(Eigenfunctie, TheSameFunctionWrittenDifferentlyGivesTheSamePicture) {
    const std::pair<const char*, const char*> paren[] = {
        {"2X", "2*X"}, {"X(X+1)", "X*(X+1)"}, {"ln(X)", "log(X)"}};
    auto beeld = [](const char* tekst) {
        Proef p(tekening(std::string("\"") + tekst + "\" enter 2 enter enter enter enter enter enter"));
        EXPECT_THROW(programma(), ScriptExhausted);
        // Below the status line and the title, which shows the text as typed.
        return std::vector<uint8_t>(screen.pixels.begin() + 2 * cellHeight * screenWidth, screen.pixels.end());
    };
    for (const auto& [a, b] : paren) {
        const std::vector<uint8_t> eerste = beeld(a);
        EXPECT_EQ(eerste, beeld(b)) << a << " and " << b;
        EXPECT_GT(std::count(eerste.begin(), eerste.end(), uint8_t(kleuren.lijnkleurm)), 200) << a;
    }
}

// The title and the legend after it keep to the columns before the messages
// at column 60: with the legend the title is cut shorter.
TEST(Eigenfunctie, TitleAndLegendBeforeTheMessages) {
    for (const bool legende : {false, true}) {
        Proef p("down enter up enter enter enter enter enter enter enter enter enter enter enter");
        voorkeur.optiekleur[optieEenheidsvlakken] = legende ? 11 : 7;
        EXPECT_THROW(hoofdlus(), ScriptExhausted);
        if (legende) {
            EXPECT_EQ(tekst(1, 27, 33), "EIGEN FUNCTIE Y=(X^2+1)..   X   Y");
        } else {
            EXPECT_EQ(tekst(1, 27, 33), "EIGEN FUNCTIE Y=(X^2+1)/(X^2-1)  ");
        }
        EXPECT_EQ(tekst(1, 60, 20), "-> Druk een toets...");
    }
    // A long title is cut so that a blank column stays before the message.
    Proef p(tekening("\"1+1+1+1+1+1+1+1+1+1+1+1+1+X\" enter enter enter enter enter enter enter enter enter"));
    EXPECT_THROW(programma(), ScriptExhausted);
    EXPECT_EQ(tekst(1, 27, 53), "EIGEN FUNCTIE Y=1+1+1+1+1+1+1+.. -> Druk een toets...");
}

// Drawing again without the figure menu draws the same function on the same
// grid: the same last frame.
TEST(Eigenfunctie, DrawnAgainTheSame) {
    Proef p(tekening("\"sin(X)X\" enter 2 enter enter enter enter enter enter"));
    EXPECT_THROW(programma(), ScriptExhausted);
    const std::vector<uint8_t> eerste(screen.pixels.begin(), screen.pixels.end());
    p.keys("enter");  // from the main menu, " -> AFBEELDEN" again
    EXPECT_THROW(hoofdlus(), ScriptExhausted);
    EXPECT_EQ(toestand.figuurnr, 11);
    EXPECT_EQ(toestand.figuurtitel, "EIGEN FUNCTIE Y=sin(X)X");
    EXPECT_EQ(std::vector<uint8_t>(screen.pixels.begin(), screen.pixels.end()), eerste);
}

// Whatever the function and the grid make of the figure, the series is drawn
// to its end with a window of a positive, finite size.
TEST(Eigenfunctie, ExtremeFunctionsAndGridsStillDrawASeries) {
    const char* gevallen[] = {
        "\"1/0\" enter enter enter enter enter enter enter enter bksp bksp bksp \"X\" enter enter enter enter enter enter enter enter enter",
        "\"0\" enter enter enter enter enter enter enter enter enter",       // Y = 0 everywhere
        "\"exp(exp(X))\" enter enter \"-40\" enter \"40\" enter enter enter enter enter enter",
        "\"X^1048576\" enter enter enter enter enter enter enter enter enter",
        "\"X^2.5e9 + 1e308 X\" enter enter enter enter enter enter enter enter enter",
        "\"sin(X)\" enter enter \"1e30\" enter \"-1e30\" enter enter enter enter enter enter",
        "\"X\" enter 2 enter \"3\" enter \"1\" enter \"1\" enter \"1\" enter \"1e-30\" enter",  // ring inside out
        "\"1/X\" enter enter enter \"-2\" enter enter \"2\" enter \"1\" enter \"1\" enter enter",  // one line each
    };
    for (const char* g : gevallen) {
        SCOPED_TRACE(g);
        Proef p(tekening(g));
        EXPECT_THROW(programma(), ScriptExhausted);
        EXPECT_EQ(p.script().framesEnded(), 10);
        EXPECT_EQ(tekst(1, 60, 20), "-> Druk een toets...");
        EXPECT_TRUE(screen.windowSet);
        EXPECT_TRUE(std::isfinite(screen.wy2 - screen.wy1) && screen.wy2 - screen.wy1 > 0);
    }
}

// When no point of the grid has a finite value the dialog says so in one
// line and asks for the function again, the line back for editing; the grid
// is asked after it again.
TEST(Eigenfunctie, AllInfiniteFunctionIsAskedAgain) {
    for (const char* f : {"1/0", "e^1000"}) {
        Proef p(std::string("\"") + f + "\" enter enter enter enter enter enter enter enter");
        EXPECT_FALSE(dialoog(p));
        EXPECT_EQ(rij(10), f + leeg(80 - std::string(f).size()));
        EXPECT_EQ(rij(11), "geen punt van het rooster heeft een eindige waarde" + leeg(30));
        EXPECT_EQ(kleur(11, 1), 12);
        for (int r = 12; r <= 27; ++r) EXPECT_EQ(rij(r), leeg(80)) << r;
        EXPECT_EQ(cursorRow(), 10);
        EXPECT_EQ(cursorColumn(), int(std::string(f).size()) + 1);
    }
    Proef p("\"1/0\" enter enter enter enter enter enter enter enter bksp \"X\" enter enter enter enter enter enter enter enter enter");
    ASSERT_TRUE(dialoog(p));
    EXPECT_EQ(lijsten.eigen.tekst, "1/X");
    EXPECT_EQ(rij(11), leeg(80));
    EXPECT_EQ(rij(12), "1 = cartesisch rooster: lijnen x2 constant en lijnen x1 constant" + leeg(16));
}

// Any number of refused answers leave the dialog as its answers alone leave
// it: every row the same, in both languages; while one is answered, the
// title and the hint stay whole.
TEST(Eigenfunctie, RefusedAnswersKeepTheDialogInItsRows) {
    const std::vector<std::string> goed = {"\"X\" enter", "enter", "\"0\" enter", "enter", "enter", "\"1\" enter",
                                           "\"5\" enter", "enter", "\"2\" enter"};
    const std::vector<std::string> fout = {"", "\"abc\" enter \"3\" enter", "\"abc\" enter \"a1\" enter",
                                           "\"x\" enter", "\"abc\" enter", "\"q\" enter",
                                           "\"0\" enter \"2.7\" enter", "\"2001\" enter", "\"0\" enter \"abc\" enter"};
    for (const char* t : {"nl", "en"}) {
        ASSERT_TRUE(zettaal(t));
        std::string alleengoed, metfout;
        for (size_t i = 0; i < goed.size(); ++i) {
            alleengoed += goed[i] + " ";
            metfout += fout[i] + " " + fout[i] + " " + goed[i] + " ";
        }
        std::vector<std::string> verwacht;
        {
            Proef p(alleengoed);
            ASSERT_TRUE(dialoog(p));
            for (int r = 1; r <= 30; ++r) verwacht.push_back(rij(r));
        }
        Proef p(metfout);
        ASSERT_TRUE(dialoog(p)) << t;
        for (int r = 1; r <= 30; ++r) EXPECT_EQ(rij(r), verwacht[size_t(r - 1)]) << t << " row " << r;
        EXPECT_EQ(lijsten.eigen.x1van, 0);
        EXPECT_EQ(lijsten.eigen.x2tot, 1);
        EXPECT_EQ(netwerk.mmax, 5);
        EXPECT_EQ(toestand.fac, 2);

        // Halfway: a refused x1van, then a refused fac, each answered on one line.
        const std::string titel = verwacht[0], hint = verwacht[27];
        Proef q("\"X\" enter enter \"abc\" enter");
        EXPECT_FALSE(dialoog(q));
        EXPECT_EQ(rij(1), titel);
        EXPECT_EQ(rij(28), hint);
        EXPECT_EQ(tekst(cursorRow() + 1, 1, 15), vertaal("Redo from start"));
        EXPECT_EQ(kleur(cursorRow() + 1, 1), 12);
        Proef r("\"X\" enter enter enter enter enter enter \"0\" enter");
        EXPECT_FALSE(dialoog(r));
        EXPECT_EQ(rij(28), hint);
        const std::string fout = vertaal("aantal lijnen: een geheel getal van 1 tot 2000");
        EXPECT_EQ(tekst(cursorRow() + 1, 1, int(fout.size())), fout);
        Proef f("\"X\" enter enter enter enter enter enter enter enter \"abc\" enter");
        EXPECT_FALSE(dialoog(f));
        EXPECT_EQ(cursorRow(), 27);
        EXPECT_EQ(rij(28), hint);
        EXPECT_EQ(tekst(29, 1, 15), vertaal("Redo from start"));
        EXPECT_EQ(rij(30), leeg(80));
    }
    zettaal("nl");
}

// 0 is a value for the grid's bounds, Enter alone the default; counts of
// lines are whole numbers from 1.
TEST(Eigenfunctie, ZeroBoundsAndWholeCounts) {
    Proef p("\"X\" enter enter \"0\" enter \"0\" enter enter \"0\" enter \"0\" enter \"2.7\" enter \"3\" enter enter enter");
    ASSERT_TRUE(dialoog(p));
    const Eigenfunctie& e = lijsten.eigen;
    EXPECT_EQ(e.x1van, 0);
    EXPECT_EQ(e.x1tot, 0);
    EXPECT_EQ(e.x2van, -2);
    EXPECT_EQ(e.x2tot, 0);
    EXPECT_EQ(netwerk.mmax, 3);
    EXPECT_EQ(netwerk.nmax, 20);
    Proef q("\"X\" enter 2 enter \"0\" enter \"0\" enter \"0.5\" enter \"8\" enter enter enter");
    ASSERT_TRUE(dialoog(q));
    EXPECT_EQ(lijsten.eigen.rvan, 0);
    EXPECT_EQ(lijsten.eigen.rtot, 0);
    EXPECT_EQ(netwerk.mmax, 8);
    EXPECT_EQ(netwerk.nmax, 10);
}

// The polar grid's lines at a quarter turn lie on the axes; the 180° line
// on the negative real axis from above, as the cartesian x2 = 0 line, so
// sqrt and arg agree there on both grids.
TEST(Eigenfunctie, PolarHalfTurnLineAsTheCartesianAxis) {
    Eigenfunctie polair;
    polair.polair = true;
    polair.rvan = 0, polair.rtot = 2;
    Eigenfunctie cartesisch;
    cartesisch.x1van = -2, cartesisch.x1tot = 2, cartesisch.x2van = -2, cartesisch.x2tot = 2;
    for (const float mmax : {4.0f, 36.0f, 360.0f}) {
        const int m = int(mmax) / 2;
        for (int n = 1; n <= 10; ++n) {
            float x1, x2, c1, c2;
            eigenpunt(polair, mmax, 10, m, n, x1, x2);
            EXPECT_FLOAT_EQ(x1, -0.2f * float(n));
            EXPECT_EQ(x2, 0.0f);
            EXPECT_FALSE(std::signbit(x2));
            eigenpunt(cartesisch, 20, 20, 10, 0, c1, c2);
            EXPECT_FALSE(std::signbit(c2));
            for (const char* f : {"sqrt(X)", "arg(X)", "ln(X)"}) {
                const Formule formule = leesformule(f).formule;
                EXPECT_EQ(reken(formule, Complex(x1, x2)), reken(formule, Complex(x1, c2))) << f;
            }
            // The side people read: sqrt(-r) = +i sqrt(r), arg = +pi.
            EXPECT_GT(reken(leesformule("sqrt(X)").formule, Complex(x1, x2)).imag(), 0);
            EXPECT_GT(reken(leesformule("arg(X)").formule, Complex(x1, x2)).real(), 3.14);
        }
        float x1, x2;
        eigenpunt(polair, mmax, 10, int(mmax) / 4, 5, x1, x2);
        EXPECT_EQ(x1, 0.0f);
        EXPECT_EQ(x2, 1.0f);
        eigenpunt(polair, mmax, 10, 3 * int(mmax) / 4, 5, x1, x2);
        EXPECT_EQ(x1, 0.0f);
        EXPECT_EQ(x2, -1.0f);
    }
}

// fac's default comes from every point, as the window does: the picture's
// scale is the same at 20, 200 and 2000 lines.
TEST(Eigenfunctie, FacGivesTheSameScaleAtEveryDensity) {
    for (const char* f : {"(X^2+1)/(X^2-1)", "tan(X)", "exp(1/X)"}) {
        std::vector<float> schalen;
        for (const char* lijnen : {"20", "200", "2000"}) {
            Proef p(std::string("\"") + f + "\" enter enter enter enter enter enter \"" + lijnen + "\" enter \"" +
                    lijnen + "\" enter enter");
            ASSERT_TRUE(dialoog(p));
            toestand.figuurnr = 11;
            netwerk.dimensioneer();
            projectie.u.dimensioneer(netwerk.mmax, netwerk.nmax);
            projectie.v.dimensioneer(netwerk.mmax, netwerk.nmax);
            berekeneigenfunctie();
            projectie.ux1 = projectie.uy1 = projectie.vx2 = projectie.vy2 = 1;
            projecteer();
            schalen.push_back(projectie.schaal);
        }
        for (size_t i = 1; i < schalen.size(); ++i) {
            EXPECT_GT(schalen[i], schalen[0] * 0.8f) << f << " " << i;
            EXPECT_LT(schalen[i], schalen[0] * 1.25f) << f << " " << i;
        }
    }
}

namespace {
// The script backend whose polls, from the n-th on, bring Escape or end the
// program as a closed window does.
class Onderbreker : public ScriptBackend {
public:
    Onderbreker(int na, bool sluit) : ScriptBackend(""), na_(na), sluit_(sluit) {}
    Key pollKey(const Screen& s) override {
        if (++polls_ < na_) return ScriptBackend::pollKey(s);
        if (sluit_) throw ProgramEnd{0};
        return keyEscape;
    }
    int polls_ = 0;

private:
    int na_;
    bool sluit_;
};
}  // namespace

// Escape during the computation stops it and goes back to the main menu,
// nothing drawn; closing the window ends the program; over threads too.
TEST(Eigenfunctie, ComputationStopsOnEscapeOrClose) {
    for (const int draden : {1, 4}) {
        setThreadCount(draden);
        setPieceMinimum(1);
        {
            Proef p(tekening("\"X^X^X\" enter enter enter enter enter enter \"400\" enter \"400\" enter enter") +
                    " esc@0");
            EXPECT_THROW(programma(), ScriptExhausted);
            EXPECT_EQ(p.script().framesEnded(), 0);
            EXPECT_EQ(tekst(4, 14, 15), " -> AFBEELDEN  ");
            EXPECT_EQ(toestand.figuurnr, 11);  // drawn again from the menu, it is computed again
        }
        {
            // In the dialog's pass over the grid for fac's default: the
            // figure of before stays, the main menu follows.
            Proef p("enter enter enter enter down enter up enter \"X^X^X\" enter enter enter enter enter enter "
                    "\"400\" enter \"400\" enter esc@0");
            EXPECT_THROW(programma(), ScriptExhausted);
            EXPECT_EQ(toestand.figuurnr, 0);
            EXPECT_EQ(tekst(4, 14, 15), " -> AFBEELDEN  ");
            EXPECT_EQ(lijsten.eigen.laatste, "X^X^X");  // typed, so the next default
            EXPECT_TRUE(lijsten.eigen.tekst.empty());   // the figure itself was never set
        }
        for (const bool sluit : {false, true}) {
            Proef p("\"X^X^X\" enter enter enter enter enter enter \"400\" enter \"400\" enter enter");
            ASSERT_TRUE(dialoog(p));
            netwerk.dimensioneer();
            Onderbreker o(3, sluit);
            setBackend(&o);
            if (sluit) EXPECT_THROW(berekeneigenfunctie(), ProgramEnd);
            else EXPECT_FALSE(berekeneigenfunctie());
            // Stopped at the look that saw it: one row alone, or within a
            // row of each thread, far from all 401.
            EXPECT_EQ(o.polls_, 3);
            int gedaan = 0;
            for (int m = 0; m <= 400; ++m) gedaan += netwerk.y1(m, 400) != 0 || netwerk.y2(m, 400) != 0;
            if (draden == 1) EXPECT_EQ(gedaan, 3);
            else EXPECT_LT(gedaan, 401);
            setBackend(&p.script());
        }
    }
    setThreadCount(0);
    setPieceMinimum(0);
}

// A computation that takes longer than half a second says so on row 30,
// with how far it is, and row 30 is blank again after it.
TEST(Eigenfunctie, BusyLineAfterHalfASecond) {
    Proef p;
    std::vector<std::string> rijen;
    EXPECT_TRUE(rekenrijen(8, 1, [&](int m) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (m == 7) rijen.push_back(rij(30));
    }));
    ASSERT_EQ(rijen.size(), 1u);
    EXPECT_EQ(rijen[0].substr(0, 5), leeg(5));
    EXPECT_EQ(rijen[0].substr(5, 53), "bezig: 87% van de rijen berekend; Esc breekt af" + leeg(6));
    EXPECT_EQ(rij(30), leeg(80));
    // A short one shows nothing.
    rekenrijen(8, 1, [&](int m) {
        if (m == 7) rijen.push_back(rij(30));
    });
    EXPECT_EQ(rijen[1], leeg(80));
}
