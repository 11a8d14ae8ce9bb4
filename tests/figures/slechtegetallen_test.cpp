// Bad numbers at every prompt of every figure dialog: text that is no number,
// and extreme values. A count must lie in 0..2000 and is asked again
// otherwise; every other value is used as typed, and the drawing that follows
// completes, whatever it makes of the figure.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "figures/figuren.h"
#include "figures/figuurlijsten.h"
#include "figures/wandelingen.h"
#include "shell/hoofdlus.h"
#include "state/netwerk.h"
#include "state/toestand.h"
#include "support/proef.h"

namespace {

const float pi = 4 * std::atan(1.0f);

struct Figuur {
    void (*dialoog)();
    const char* titel;
    int vragen;  // prompts of the dialog
};

const Figuur figuren[11] = {
    {nullptr, "", 0},
    {vraagcirkel, "CIRKEL/HYPERBOOL Y=1/X", 4},
    {vraagdubbelhyperbool, "DUBBELHYPERBOOL Y=1/X^2", 4},
    {vraagcosecans, "COSECANS", 1},
    {vraagexponentieel, "EXPONENTIEEL Y=EXP(X)", 3},
    {vraagparabool, "PARABOOL Y=X*X", 4},
    {vraagcosinus, "COSINUS", 3},
    {vraagtangens, "TANGENS", 1},
    {vraagsinuoid, "SINUOID Ry=SIN(2pi Rx)", 3},
    {vraagquadsin, "QUADSIN Y=sin^2 (X)", 3},
    {vraagcubischeparabool, "CUBISCHE PARABOOL Y=X^3", 4},
};

// Bit for bit, so that a NaN the value made is found again.
bool zelfde(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

bool zelfde(const Lijst& a, const Lijst& b) {
    if (a.hoogste != b.hoogste) return false;
    for (size_t i = 0; i < a.waarden.size(); ++i)
        if (!zelfde(a.waarden[i], b.waarden[i])) return false;
    return true;
}

// A list as the dialog keeps it, and the network's count that follows it.
bool lijstzoals(const Lijst& l, const Lijst& verwacht, float telling) {
    return zelfde(l, verwacht) && telling == float(verwacht.hoogste);
}

enum Soort { aantal, getal };

// One prompt: where it stands in its dialog and whether what the dialog kept
// is what was typed there (the other prompts answered with Enter).
struct Vraag {
    int figuur;
    int plaats;  // 0 for the first prompt of the dialog
    const char* prompt;
    Soort soort;
    float standaard;
    bool (*zoalsgetypt)(float v);
};

const Vraag vragen[] = {
    {1, 0, "  -> mmax? (default=18) : ", aantal, 18,
     [](float v) { return netwerk.mmax == v && zelfde(lijsten.hoekstap, 2 * pi / 1 / v); }},
    {1, 1, "  -> deltr0? (default=1) : ", getal, 1,
     [](float v) { return lijstzoals(lijsten.strcirkel, cirkelwaarden(v), netwerk.nmax); }},
    {1, 2, "  -> Keuze ? (default=1) : ", getal, 1,
     [](float v) { return zelfde(lijsten.hoekstap, 2 * pi / v / 18); }},
    {1, 3, "  -> fac ? (default=1.15) :", getal, 1.15f, [](float v) { return zelfde(toestand.fac, v); }},

    {2, 0, "  -> mmax? (default=36) : ", aantal, 36, [](float v) { return netwerk.mmax == v; }},
    {2, 1, "  -> deltr0? (default=.5) : ", getal, 0.5f,
     [](float v) { return lijstzoals(lijsten.strdubbelhyperbool, dubbelhyperboolwaarden(v), netwerk.nmax); }},
    {2, 2, "  -> Keuze ? (default=1) : ", getal, 1,
     [](float v) { return zelfde(lijsten.hoekstap, 2 * pi / v / 36); }},
    {2, 3, "  -> fac ? (default=1) :", getal, 1, [](float v) { return zelfde(toestand.fac, v); }},

    {3, 0, "  -> fac ? (default=.02) :", getal, 0.02f,
     [](float v) { return zelfde(toestand.fac, v) && netwerk.nmax == 19 && netwerk.mmax == 28; }},

    {4, 0, "  -> mmax? (default=8) : ", aantal, 8,
     [](float v) { return netwerk.mmax == v && zelfde(lijsten.x2stap, 2 * pi / v); }},
    {4, 1, "  -> deltx1? (default=1) : ", getal, 1,
     [](float v) { return lijstzoals(lijsten.x1exponentieel, exponentieelwaarden(v), netwerk.nmax); }},
    {4, 2, "  -> fac ? (default=1.2) :", getal, 1.2f, [](float v) { return zelfde(toestand.fac, v); }},

    {5, 0, "  -> mmax? (default=24) : ", aantal, 24, [](float v) { return netwerk.mmax == v; }},
    {5, 1, "  -> deltr0? (default=.4) : ", getal, 0.4f,
     [](float v) { return lijstzoals(lijsten.strparabool, paraboolwaarden(v), netwerk.nmax); }},
    {5, 2, "  -> Keuze ? (default=1) : ", getal, 1,
     [](float v) { return zelfde(lijsten.hoekstap, 2 * pi / v / 24); }},
    {5, 3, "  -> fac ? (default=1.2) :", getal, 1.2f, [](float v) { return zelfde(toestand.fac, v); }},

    {6, 0, "  -> ds1? (default=.3) : ", getal, 0.3f,
     [](float v) { return lijstzoals(lijsten.x1cosinus, cosinusx1waarden(v, pi), netwerk.nmax); }},
    {6, 1, "  -> ds2? (default=1.5) : ", getal, 1.5f,
     [](float v) { return lijstzoals(lijsten.x2cosinus, cosinusx2waarden(v, pi), netwerk.mmax); }},
    {6, 2, "  -> fac ? (default=1.1) :", getal, 1.1f, [](float v) { return zelfde(toestand.fac, v); }},

    {7, 0, "  -> fac ? (default=.0075) :", getal, 0.0075f,
     [](float v) { return zelfde(toestand.fac, v) && netwerk.nmax == 18 && netwerk.mmax == 28; }},

    {8, 0, "  -> nmax? (default=12) : ", aantal, 12, [](float v) { return netwerk.nmax == v; }},
    {8, 1, "  -> mmax? (default=72) : ", aantal, 72, [](float v) { return netwerk.mmax == v; }},
    {8, 2, "  -> fac ? (default=1) :", getal, 1, [](float v) { return zelfde(toestand.fac, v); }},

    {9, 0, "  -> nmax? (default=18) : ", aantal, 18, [](float v) { return netwerk.nmax == v; }},
    {9, 1, "  -> mmax? (default=18) : ", aantal, 18, [](float v) { return netwerk.mmax == v; }},
    {9, 2, "  -> fac ? (default=1) :", getal, 1, [](float v) { return zelfde(toestand.fac, v); }},

    {10, 0, "  -> mmax? (default=36) : ", aantal, 36, [](float v) { return netwerk.mmax == v; }},
    {10, 1, "  -> deltr0? (default=1) : ", getal, 1,
     [](float v) { return lijstzoals(lijsten.strcubischeparabool, cubischeparaboolwaarden(v), netwerk.nmax); }},
    {10, 2, "  -> Keuze ? (default=3) : ", getal, 3,
     [](float v) { return zelfde(lijsten.hoekstap, 2 * pi * v / 3 / 36); }},
    {10, 3, "  -> fac ? (default=1.2) :", getal, 1.2f, [](float v) { return zelfde(toestand.fac, v); }},
};

// The keys of a dialog with the given entry at one prompt: Enter before and
// after it, and once more after a refused entry, which then gives the default.
std::string toetsen(const Vraag& v, const std::string& invoer, bool geweigerd) {
    std::string k;
    for (int i = 0; i < v.plaats; ++i) k += "enter ";
    k += "\"" + invoer + "\" enter ";
    if (geweigerd) k += "enter ";
    for (int i = v.plaats + 1; i < figuren[v.figuur].vragen; ++i) k += "enter ";
    return k;
}

// The keys up to the refused entry, the dialog then waiting at its prompt.
std::string tot(const Vraag& v, const std::string& invoer) {
    std::string k;
    for (int i = 0; i < v.plaats; ++i) k += "enter ";
    return k + "\"" + invoer + "\" enter ";
}

void dialoog(const Vraag& v) {
    toestand.figuurnr = float(v.figuur);
    toestand.figuurtitel = figuren[v.figuur].titel;
    figuren[v.figuur].dialoog();
}

bool begintmet(int r, const std::string& s) { return tekst(r, 1, int(s.size())) == s; }

// Whether "Redo from start" stands once on the screen, right under the prompt
// asked again in its place, the refused entry gone from it.
::testing::AssertionResult eenmaalopnieuw(const Vraag& v) {
    const std::string prompt = v.prompt;
    int keren = 0, r = 0;
    for (int i = 1; i <= 30; ++i)
        if (begintmet(i, "Redo from start")) {
            ++keren;
            r = i;
        }
    if (keren != 1) return ::testing::AssertionFailure() << keren << " times \"Redo from start\"";
    if (rij(r - 1) != prompt + std::string(80 - prompt.size(), ' '))
        return ::testing::AssertionFailure() << "above: " << rij(r - 1);
    if (cursorRow() != r - 1) return ::testing::AssertionFailure() << "the prompt waits on row " << cursorRow();
    return ::testing::AssertionSuccess();
}

bool nergensopnieuw() {
    for (int i = 1; i <= 30; ++i)
        if (begintmet(i, "Redo from start")) return false;
    return true;
}

// Peak memory of this test process so far, in bytes.
long long piekgeheugen() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return (long long)r.ru_maxrss * 1024;
}

constexpr long long eenGiB = 1LL << 30;

// The drawing pass that follows, through the main menu's " -> AFBEELDEN",
// with everything a frame can show switched on but the wait after it. The
// default series: ten frames, then the prompt over the last.
void tekenalles(Proef& p) {
    for (Optie o : {optieScannen, optieKarakteristiek, optieEenheidsvlakken, optieAssen})
        voorkeur.optiekleur[o] = 11;
    p.keys("enter");
    EXPECT_THROW(hoofdlus(), ScriptExhausted);
    EXPECT_EQ(p.script().framesEnded(), 10);
    EXPECT_EQ(tekst(1, 60, 20), "-> Druk een toets...");
    EXPECT_LE(netwerk.x1.hoogstem(), 2000);
    EXPECT_LE(netwerk.x1.hoogsten(), 2000);
}

}  // namespace

// Text that is no number is asked again at every prompt; Enter then gives
// the prompt's default.
TEST(Slechtegetallen, TextThatIsNoNumberIsAskedAgainAtEveryPrompt) {
    const std::string geengetal[] = {"abc", "1,5", "--1", "1..2", "12abc", "nan", "inf", "1e39",
                                     std::string(300, '9')};
    for (const Vraag& v : vragen)
        for (const std::string& invoer : geengetal) {
            SCOPED_TRACE(std::string(figuren[v.figuur].titel) + " /" + v.prompt + "/ " + invoer.substr(0, 12));
            {
                Proef p(tot(v, invoer));
                EXPECT_THROW(dialoog(v), ScriptExhausted);
                EXPECT_TRUE(eenmaalopnieuw(v));
            }
            Proef p(toetsen(v, invoer, true));
            dialoog(v);
            EXPECT_TRUE(nergensopnieuw());
            EXPECT_TRUE(v.zoalsgetypt(v.standaard));
        }
}

// At a count prompt -1 and 2001 are asked again; 0.4 and 2000 are taken as
// typed and drawn.
TEST(Slechtegetallen, ExtremeCountsAreAskedAgainOrDrawn) {
    const struct {
        const char* invoer;
        bool geweigerd;
    } tellingen[] = {{"-1", true}, {"2001", true}, {"0.4", false}, {"2000", false}};
    for (const Vraag& v : vragen) {
        if (v.soort != aantal) continue;
        for (const auto& t : tellingen) {
            SCOPED_TRACE(std::string(figuren[v.figuur].titel) + " /" + v.prompt + "/ " + t.invoer);
            if (t.geweigerd) {
                Proef q(tot(v, t.invoer));
                EXPECT_THROW(dialoog(v), ScriptExhausted);
                EXPECT_TRUE(eenmaalopnieuw(v));
            }
            Proef p(toetsen(v, t.invoer, t.geweigerd));
            dialoog(v);
            if (t.geweigerd) {
                EXPECT_TRUE(nergensopnieuw());
                EXPECT_TRUE(v.zoalsgetypt(v.standaard));
            } else {
                EXPECT_TRUE(nergensopnieuw());
                EXPECT_TRUE(v.zoalsgetypt(std::stof(t.invoer)));
                tekenalles(p);
            }
        }
    }
    EXPECT_LT(piekgeheugen(), eenGiB);
}

// Steps, choices and fac: huge, tiny, negative, the largest float and the
// smallest one are all taken as typed, and the figure is drawn.
TEST(Slechtegetallen, ExtremeValuesAreUsedAsTypedAndDrawn) {
    const struct {
        const char* invoer;
        float waarde;
    } uitersten[] = {
        {"1e30", 1e30f},   {"-1e30", -1e30f}, {"1e-30", 1e-30f},          {"-1e-30", -1e-30f},
        {"-1", -1},        {"3.4028235e38", 3.4028235e38f}, {"1.4e-45", 1.4e-45f},
    };
    for (const Vraag& v : vragen) {
        if (v.soort != getal) continue;
        for (const auto& u : uitersten) {
            SCOPED_TRACE(std::string(figuren[v.figuur].titel) + " /" + v.prompt + "/ " + u.invoer);
            Proef p(toetsen(v, u.invoer, false));
            dialoog(v);
            EXPECT_TRUE(nergensopnieuw());
            EXPECT_TRUE(v.zoalsgetypt(u.waarde));
            tekenalles(p);
        }
    }
    EXPECT_LT(piekgeheugen(), eenGiB);
}

// The densest network a dialog allows, 2001 by 2001 points of the sinusoid,
// drawn in its default series: six grids of 16 MB, well under 1 GiB.
TEST(Slechtegetallen, TheDensestNetworkIsDrawnInBoundedMemory) {
    Proef p("\"2000\" enter \"2000\" enter enter");
    toestand.figuurnr = 8;
    vraagsinuoid();
    ASSERT_EQ(netwerk.nmax, 2000);
    ASSERT_EQ(netwerk.mmax, 2000);
    p.keys("enter");
    EXPECT_THROW(hoofdlus(), ScriptExhausted);
    EXPECT_EQ(p.script().framesEnded(), 10);
    EXPECT_EQ(netwerk.x1.hoogstem(), 2000);
    EXPECT_EQ(netwerk.x1.hoogsten(), 2000);
    EXPECT_EQ(tekst(1, 60, 20), "-> Druk een toets...");
    EXPECT_LT(piekgeheugen(), eenGiB);
}
