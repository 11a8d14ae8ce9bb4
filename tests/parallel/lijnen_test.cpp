// Lines drawn in consecutive shares, each share into a layer of its own on
// a thread of its own, and the layers laid onto the screen in order: the
// screen equals drawing every line there in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "console/console.h"
#include "console/parallel.h"
#include "console/taal.h"
#include "support/proef.h"

namespace {
struct Lijn {
    double x1, y1, x2, y2;
    int c;
};

// Lines of every kind, in pixel coordinates (no window) or in the window
// -1.3..1.3 by -1..1: long and short, steep and flat, crossing the screen's
// rows at any height, far outside, with NaN and infinite ends.
std::vector<Lijn> lijnen(uint32_t seed, bool venster, int aantal) {
    std::mt19937 g(seed);
    const double sx = venster ? 2.6 / 639 : 1, sy = venster ? -2.0 / 479 : 1;
    const double ox = venster ? -1.3 : 0, oy = venster ? 1 : 0;
    std::uniform_real_distribution<double> over(-0.6, 1.6), dicht(-3, 3), een(0, 1);
    const double bijzonder[] = {std::numeric_limits<double>::quiet_NaN(), INFINITY, -INFINITY, 1e300, -1e300,
                                1e9, -0.49, -0.51, 639.49, 639.51, 479.49, 479.51};
    auto punt = [&](double& x, double& y) {
        const double r = een(g);
        if (r < 0.08) {
            x = bijzonder[g() % std::size(bijzonder)];
            y = een(g) * 480;
        } else if (r < 0.16) {
            x = een(g) * 640;
            y = bijzonder[g() % std::size(bijzonder)];
        } else {
            x = over(g) * 640;
            y = over(g) * 480;
        }
    };
    std::vector<Lijn> l;
    for (int i = 0; i < aantal; ++i) {
        Lijn k{};
        punt(k.x1, k.y1);
        switch (g() % 4) {
            case 0: punt(k.x2, k.y2); break;                                   // anywhere
            case 1: k.x2 = k.x1 + dicht(g); k.y2 = k.y1 + dicht(g); break;    // short
            case 2: k.x2 = k.x1 + dicht(g); k.y2 = k.y1 + over(g) * 900; break;  // steep
            default: k.x2 = k.x1 + over(g) * 1200; k.y2 = k.y1 + dicht(g); break; // flat
        }
        // Pixel coordinates into the window's, where it is set.
        k.x1 = ox + k.x1 * sx, k.y1 = oy + k.y1 * sy, k.x2 = ox + k.x2 * sx, k.y2 = oy + k.y2 * sy;
        k.c = int(g() % 16);
        l.push_back(k);
    }
    return l;
}

// What was on the screen before: noise, so that untouched pixels show.
void achtergrond(bool venster) {
    screen = Screen{};
    std::mt19937 g(7);
    for (uint8_t& p : screen.pixels) p = uint8_t(g() % 16);
    if (venster) setWindow(-1.3, -1, 1.3, 1);
}

class InDelen : public ::testing::TestWithParam<bool> {
protected:
    void TearDown() override { setThreadCount(0); }
};

TEST_P(InDelen, LayersLaidInOrderEqualTheLinesDrawnInOrder) {
    const bool venster = GetParam();
    Proef p;
    setThreadCount(5);
    for (const uint32_t seed : {1u, 2u, 3u}) {
        const std::vector<Lijn> l = lijnen(seed, venster, 4000);
        achtergrond(venster);
        for (const Lijn& k : l) drawLine(k.x1, k.y1, k.x2, k.y2, k.c);
        const Screen serieel = screen;

        // Shares of unequal size, one of them empty, more shares than threads.
        const std::vector<size_t> grenzen = {0, 1, 700, 700, 1500, 2600, 3999, l.size()};
        const std::vector<Lijn> anders = lijnen(seed + 100, venster, 500);
        auto tekenverdeeld = [&](std::vector<LineLayer>& lagen, const std::vector<Lijn>& k) {
            runPieces(int(lagen.size()), [&](int d) {
                const size_t van = grenzen[size_t(d)] * k.size() / l.size(), tot = grenzen[size_t(d) + 1] * k.size() / l.size();
                for (size_t i = van; i < tot; ++i) lagen[size_t(d)].line(k[i].x1, k[i].y1, k[i].x2, k[i].y2, k[i].c);
            });
            layOnScreen(lagen);
        };
        for (const bool eerder : {false, true}) {
            std::vector<LineLayer> lagen(grenzen.size() - 1);
            // Layers used before are empty again once laid on the screen.
            if (eerder) tekenverdeeld(lagen, anders);
            achtergrond(venster);
            tekenverdeeld(lagen, l);
            EXPECT_TRUE(screen.pixels == serieel.pixels) << "seed " << seed << (eerder ? ", layers used before" : "");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Lijnen, InDelen, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "InTheWindow" : "InPixels"; });

TEST(Delen, EnvironmentChoosesAtMostTheHardwaresThreads) {
    struct Geval {
        const char* tekst;
        unsigned hardware;
        int draden;
    };
    const Geval gevallen[] = {
        {nullptr, 15, 15}, {"4", 15, 4},   {"15", 15, 15},  {"16", 15, 15}, {"256", 15, 15},
        {"0", 15, 15},     {"-3", 15, 15}, {"4x", 15, 15},  {"", 15, 15},   {"99999999999999999999", 15, 15},
        {nullptr, 0, 1},   {"3", 0, 3},    {"1000", 0, 256}, {"2", 1, 1},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.tekst ? g.tekst : "(none)") + " on " + std::to_string(g.hardware));
        setThreadCount(3);
        if (threadCount() == 1) EXPECT_EQ(threadsFor(g.tekst, g.hardware), 1);  // a build without threads
        else EXPECT_EQ(threadsFor(g.tekst, g.hardware), g.draden);
    }
    setThreadCount(0);
}

// What is no number of threads is said, in the chosen language, with what is
// used in its place; a number, however large, is capped in silence.
TEST(Delen, ValueThatIsNoNumberOfThreadsIsSaid) {
    if (threadsFor("1", 15) == 15) GTEST_SKIP() << "a build without threads reads no FOURVIEW_THREADS";
    zettaal(engels);
    for (const char* tekst : {"0", "-1", "abc", "4x", ""})
        EXPECT_EQ(threadsComplaint(tekst, 15),
                  "FOURVIEW_THREADS='" + std::string(tekst) + "' is not a number of threads; all 15 hardware threads are used");
    EXPECT_EQ(threadsComplaint("x", 0), "FOURVIEW_THREADS='x' is not a number of threads; 1 thread is used");
    // The value as given, a % in it too.
    EXPECT_EQ(threadsComplaint("%d%s", 2), "FOURVIEW_THREADS='%d%s' is not a number of threads; all 2 hardware threads are used");
    zettaal(nederlands);
    EXPECT_EQ(threadsComplaint("4x", 15), "FOURVIEW_THREADS='4x' is geen aantal threads; alle 15 hardwarethreads worden gebruikt");
    for (const char* tekst : {"1", "4", "16", "99999999999999999999"}) EXPECT_EQ(threadsComplaint(tekst, 15), "") << tekst;
    EXPECT_EQ(threadsComplaint(nullptr, 15), "");
}

TEST(Delen, ThreadCountsAndPieces) {
    setThreadCount(1);
    EXPECT_EQ(threadCount(), 1);
    EXPECT_EQ(piecesFor(1LL << 40), 1);  // one thread: the serial path
    setThreadCount(3);
    setPieceMinimum(10);
    if (threadCount() == 1) {
        // A build without threads: everything on the serial paths.
        EXPECT_EQ(piecesFor(1000), 1);
    } else {
        EXPECT_EQ(piecesFor(9), 1);
        EXPECT_EQ(piecesFor(25), 2);
        EXPECT_EQ(piecesFor(1000), 12);        // a few pieces for each thread
        EXPECT_EQ(piecesForRows(2, 1000), 2);  // never more pieces than rows
    }

    // Every row exactly once, in consecutive ranges.
    std::vector<int> keer(1001, 0);
    splitRows(1001, 10, [&](int van, int tot, int) {
        for (int m = van; m < tot; ++m) ++keer[size_t(m)];
    });
    EXPECT_EQ(std::count(keer.begin(), keer.end(), 1), 1001);
    setPieceMinimum(0);
    setThreadCount(0);
}
}  // namespace
