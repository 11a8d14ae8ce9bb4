#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "figures/figuren.h"
#include "shell/paginas.h"
#include "state/toestand.h"
#include "support/proef.h"

namespace {
const char* const welkommelodie[4] = {"p18l18o3cdfa>c", "l18o3g", "l18o3e", "l18o3c"};

// Rows 1 to 27 of each page: the colour of the text on the row, '.' for an
// empty row. Row 28 holds the key hint.
const char* const paginarijen[4] = {
    "b..7.777.77.77.7777.7777...",
    "b..77.777777.77777.77.77...",
    "b..777.77777.77.77777......",
    "b..f..777.777...........a..",
};

std::vector<std::string> gespeeld(Proef& p) {
    std::vector<std::string> t;
    for (const auto& s : p.script().tunes()) t.push_back(s.tune);
    return t;
}

// The colour of every printed character of a row, or -1 for an empty row;
// a row in more than one colour gives -2.
int rijkleur(int r) {
    int c = -1;
    for (int k = 1; k <= 80; ++k) {
        const TextCell& cel = screen.cell(r, k);
        if (!cel.printed || cel.color == 0 || cel.ch == ' ') continue;
        if (c == -1) c = cel.color;
        else if (c != cel.color) return -2;
    }
    return c;
}
}  // namespace

TEST(Welkom, EachPageAsLaidOut) {
    for (int pagina = 1; pagina <= 4; ++pagina) {
        std::string toetsen;  // one key for each page before this one
        for (int i = 1; i < pagina; ++i) toetsen += "x ";
        Proef p(toetsen);
        EXPECT_THROW(welkom(), ScriptExhausted);
        SCOPED_TRACE("page " + std::to_string(pagina));

        EXPECT_EQ(rij(1), "Welkom in 2D VELDIMORAX land !" + std::string(31, ' ') + ">" + std::to_string(pagina) +
                              "/4" + std::string(15, ' '));
        for (int r = 1; r <= 27; ++r) {
            const char verwacht = paginarijen[pagina - 1][r - 1];
            const int c = rijkleur(r);
            if (pagina == 1 && r == 4) continue;  // two colours, below
            const int kleurnr = verwacht == '.' ? -1 : std::stoi(std::string(1, verwacht), nullptr, 16);
            EXPECT_EQ(c, kleurnr) << "row " << r;
        }
        EXPECT_EQ(rij(28), std::string(14, ' ') + ">>> druk een toets <<<" + std::string(44, ' '));
        EXPECT_EQ(kleur(28, 15), 3);
        EXPECT_EQ(gespeeld(p), std::vector<std::string>(welkommelodie, welkommelodie + pagina));
    }
}

TEST(Welkom, FirstPageNamesTolvaniLandInItsOwnColour) {
    Proef p;
    EXPECT_THROW(welkom(), ScriptExhausted);
    EXPECT_EQ(tekst(4, 1, 40), "Dit is een variatie van 4D TOLVANI land ");
    EXPECT_EQ(kleur(4, 1), 7);
    EXPECT_EQ(kleur(4, 23), 7);
    EXPECT_EQ(kleur(4, 25), 11);
    EXPECT_EQ(kleur(4, 39), 11);
}

TEST(Welkom, LastPageCreditsTheProgramAtRow25Column14) {
    Proef p("x x x");
    EXPECT_THROW(welkom(), ScriptExhausted);
    EXPECT_EQ(tekst(25, 1, 21), std::string(13, ' ') + "fourview");
    EXPECT_EQ(kleur(25, 14), 10);
}

TEST(Welkom, AnyKeyTurnsThePage) {
    Proef p("esc enter up x");
    welkom();  // four keys, four pages, then back
    EXPECT_EQ(p.script().keysTaken(), 4);
    EXPECT_EQ(tekst(1, 62, 4), ">4/4");  // left on screen for the caller
    EXPECT_EQ(toestand.figuurnr, 0);
    EXPECT_EQ(toestand.figuurtitel, "X en Y -eenheidsassen");
}

// Every page's melody, and none at all on MUTE.
TEST(Paginamelodie, OnlyWhenPlay) {
    struct Geval {
        const char* naam;
        void (*pagina)();
        const char* toetsen;
        std::vector<std::string> melodieen;
    };
    const Geval gevallen[] = {
        {"welkom", welkom, "a b c d", {welkommelodie, welkommelodie + 4}},
        {"hoofdmenu", hoofdmenu, "", {"l21o3cp21gp21>c"}},
        {"kiesfiguur", kiesfiguur, "enter", {"p21l21o3dp21fp21g"}},
        {"kiesrotatie", kiesrotatie, "enter", {"l21o3ap21fp21d"}},
    };
    for (const Geval& c : gevallen) {
        for (float kenmelodie : {1.0f, 2.0f}) {
            Proef p(c.toetsen);
            voorkeur.kenmelodie = kenmelodie;
            try {
                c.pagina();
            } catch (const ScriptExhausted&) {
            }
            EXPECT_EQ(gespeeld(p), kenmelodie == 1 ? c.melodieen : std::vector<std::string>{})
                << c.naam << " kenmelodie " << kenmelodie;
        }
    }
}
