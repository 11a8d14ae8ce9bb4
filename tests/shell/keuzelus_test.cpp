#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "console/keuzelus.h"
#include "figures/figuren.h"
#include "shell/paginas.h"
#include "state/toestand.h"
#include "support/proef.h"

namespace {
// Runs a page; true when it stopped because the script ran out of keys.
bool draai(void (*pagina)()) {
    try {
        pagina();
        return false;
    } catch (const ScriptExhausted&) {
        return true;
    }
}

// The lists of the program that choose on Enter, Left and Right.
struct Gebruiker {
    const char* naam;
    void (*pagina)();
    int eerste, laatste, rijplus, kolom;
    void (*opeerste)();  // makes the page start on its first item
    float (*gekozen)();
};

const Gebruiker gebruikers[] = {
    {"hoofdmenu", hoofdmenu, 0, 6, 4, 14, [] {}, [] { return toestand.menukeuze; }},
    {"kiesfiguur", kiesfiguur, 0, 11, 4, 15, [] { toestand.figuurnr = 0; }, [] { return toestand.figuurnr; }},
    {"kiesrotatie", kiesrotatie, 1, 13, 4, 15, [] { toestand.rotatienr = 1; },
     [] { return float(toestand.rotatienr); }},
};

// The item shown in colour 11; every other item must be in colour 7.
int verlicht(const Gebruiker& g) {
    int gevonden = -1;
    for (int i = g.eerste; i <= g.laatste; ++i) {
        const int c = kleur(i + g.rijplus, g.kolom);
        if (c == 11) {
            EXPECT_EQ(gevonden, -1) << g.naam << ": two items highlighted";
            gevonden = i;
        } else {
            EXPECT_EQ(c, 7) << g.naam << " item " << i;
        }
    }
    return gevonden;
}
}  // namespace

TEST(Keuzelus, OpensOnItsStartIndex) {
    struct Geval {
        const Gebruiker& g;
        void (*opzet)();
        int verwacht;
    };
    const Geval gevallen[] = {
        {gebruikers[0], [] { toestand.menukeuze = 3; }, 0},  // the main menu always starts on item 0
        {gebruikers[1], [] {}, 0},
        {gebruikers[1], [] { toestand.figuurnr = 7; }, 7},
        {gebruikers[2], [] {}, 4},
        {gebruikers[2], [] { toestand.rotatienr = 13; }, 13},
    };
    for (const Geval& c : gevallen) {
        Proef p;
        c.opzet();
        EXPECT_TRUE(draai(c.g.pagina));
        EXPECT_EQ(verlicht(c.g), c.verwacht) << c.g.naam;
    }
}

TEST(Keuzelus, WrapsBothWays) {
    for (const Gebruiker& g : gebruikers) {
        {
            Proef p("up");
            g.opeerste();
            EXPECT_TRUE(draai(g.pagina));
            EXPECT_EQ(verlicht(g), g.laatste) << g.naam;
        }
        {
            Proef p("up down");
            g.opeerste();
            EXPECT_TRUE(draai(g.pagina));
            EXPECT_EQ(verlicht(g), g.eerste) << g.naam;
        }
    }
}

TEST(Keuzelus, EnterLeftAndRightChooseOtherKeysDoNothing) {
    for (const Gebruiker& g : gebruikers) {
        for (const char* kies : {"enter", "left", "right"}) {
            Proef p(std::string("down esc x space f1 pgdn ") + kies);
            g.opeerste();
            draai(g.pagina);  // a chosen main-menu item runs its page, which may wait for keys
            EXPECT_EQ(g.gekozen(), g.eerste + 1) << g.naam << " " << kies;
            EXPECT_EQ(p.script().keysLeft(), 0u);
        }
    }
}

TEST(Keuzelus, AnActionThatDoesNotChooseKeepsTheHighlight) {
    // The preference pages: Enter leaves, Left and Right act on the item and
    // the loop waits for the next key with the highlight where it was.
    struct Geval {
        float laatste;
        const char* toetsen;
        float verwacht;
        std::vector<std::pair<Keuzetoets, float>> acties;
    };
    const Geval gevallen[] = {
        {7, "right left down right enter", 2,
         {{Keuzetoets::rechts, 1}, {Keuzetoets::links, 1}, {Keuzetoets::rechts, 2}}},
        {5, "up right esc enter", 5, {{Keuzetoets::rechts, 5}}},
        {5, "left down down enter", 3, {{Keuzetoets::links, 1}}},
    };
    for (const Geval& c : gevallen) {
        Proef p(c.toetsen);
        std::vector<std::pair<Keuzetoets, float>> acties;
        Keuzelijst lijst;
        lijst.eerste = 1;
        lijst.laatste = c.laatste;
        for (int i = 1; i <= int(c.laatste); ++i) lijst.teksten.push_back("-> item " + std::to_string(i));
        lijst.rijplus = 3;
        lijst.kolom = 15;
        lijst.start = 1;
        lijst.actie = [&](Keuzetoets t, float h) {
            if (t == Keuzetoets::enter) return true;
            acties.emplace_back(t, h);
            return false;
        };
        EXPECT_EQ(keuzelus(lijst), c.verwacht) << c.toetsen;
        EXPECT_EQ(acties, c.acties) << c.toetsen;
        EXPECT_EQ(kleur(int(c.verwacht) + 3, 15), 11) << c.toetsen;
        EXPECT_EQ(tekst(int(c.verwacht) + 3, 15, 9), "-> item " + std::to_string(int(c.verwacht)));
    }
}

// A timed key of the script arrives at the repeat filter's poll; a plain key
// only at the loop's wait for a key.
TEST(Keuzelus, RepeatFilter) {
    struct Geval {
        const char* toetsen;
        bool gekozen;  // false: the script ran out before a choice
        int verwacht;  // chosen, or else highlighted
    };
    const Geval gevallen[] = {
        // The third Down repeats the second 0.05 s after its redraw: dropped,
        // and the move of the second is lost.
        {"down down@0.05 down@0 enter", true, 1},
        // 0.15 s later the second moves; the third, taken by the filter, not.
        {"down down@0.15 down@0 enter", true, 2},
        // A different key is dropped, yet the move is shown.
        {"down up@0 enter", true, 1},
        // An Enter right after an arrow is swallowed and chooses nothing.
        {"down enter@0", false, 1},
    };
    for (const Geval& c : gevallen) {
        Proef p(c.toetsen);
        const bool opgebruikt = draai(kiesfiguur);  // a chosen figure's dialog may wait for keys too
        if (c.gekozen) {
            EXPECT_EQ(toestand.figuurnr, c.verwacht) << c.toetsen;
        } else {
            EXPECT_TRUE(opgebruikt);
            EXPECT_EQ(toestand.figuurnr, 0) << c.toetsen;
            EXPECT_EQ(verlicht(gebruikers[1]), c.verwacht) << c.toetsen;
        }
        EXPECT_EQ(p.script().keysLeft(), 0u);
    }
}

TEST(Keuzelus, RotationChoiceLosesNoKey) {
    const std::pair<const char*, int> gevallen[] = {
        {"down down@0.05 down@0 enter", 7},
        {"down enter@0", 5},
        {"up@0 up@0 up@0 up@0 enter@0", 13},
    };
    for (const auto& [toetsen, verwacht] : gevallen) {
        Proef p(toetsen);
        EXPECT_FALSE(draai(kiesrotatie)) << toetsen;
        EXPECT_EQ(toestand.rotatienr, verwacht) << toetsen;
    }
}

TEST(Herhaling, TakesOneWaitingKeyAndComparesIt) {
    // The clock stands at 0.07 s past midnight.
    struct Geval {
        const char* toetsen;
        Key laatste;
        float laatstetijd;
        bool herhaalt;
    };
    const Geval gevallen[] = {
        {"down@0", keyDown, 0.02f, true},
        {"down@0", keyDown, 86399.99f, true},   // 0.08 s ago, before midnight
        {"down@0", keyDown, 86399.90f, false},  // 0.17 s ago
        {"up@0", keyDown, 0.02f, false},
        {"", keyDown, 0.02f, false},
        // No key waiting is no repeat, not even of the empty key a loop
        // starts with.
        {"", Key{}, 0.0f, false},
    };
    for (const Geval& c : gevallen) {
        Proef p(c.toetsen, 0.07);
        EXPECT_EQ(herhaling(c.laatste, c.laatstetijd), c.herhaalt) << c.toetsen << " " << c.laatstetijd;
        EXPECT_EQ(p.script().keysLeft(), 0u) << "the waiting key is taken";
    }
}
