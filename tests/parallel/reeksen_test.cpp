// Whole rotation series, from the main menu, with one thread and with
// several: the screen after every frame is the same, for every figure and
// the options that draw over the network. The pieces are made tiny, so that
// even the default networks go down the parallel paths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/backend/script/script.h"
#include "console/console.h"
#include "console/parallel.h"
#include "shell/hoofdlus.h"
#include "support/proef.h"

namespace {
// The script backend that keeps the screen of every frame.
class Opname : public ScriptBackend {
public:
    using ScriptBackend::ScriptBackend;
    void frameEnd(const Screen& s) override {
        beelden.push_back(s);
        ScriptBackend::frameEnd(s);
    }
    std::vector<Screen> beelden;
};

std::vector<Screen> opgenomen(const std::string& keys, int draden) {
    Proef p;
    setThreadCount(draden);
    setPieceMinimum(8);
    Opname o(keys);
    setBackend(&o);
    try {
        hoofdlus();
    } catch (const ScriptExhausted&) {
    }
    o.beelden.push_back(screen);  // and the screen it ends on
    setBackend(nullptr);
    setPieceMinimum(0);
    setThreadCount(0);
    return std::move(o.beelden);
}

bool gelijk(const Screen& a, const Screen& b) {
    if (a.pixels != b.pixels || a.palette != b.palette) return false;
    for (size_t i = 0; i < a.text.size(); ++i)
        if (a.text[i].ch != b.text[i].ch || a.text[i].color != b.text[i].color || a.text[i].printed != b.text[i].printed)
            return false;
    return true;
}

// The figure menu entry of figure nr, then its dialog answered with Enter.
std::string figuur(int nr, const std::string& antwoorden = "enter enter enter enter ") {
    std::string k = "down enter ";
    for (int i = 0; i < nr; ++i) k += "down ";
    return k + "enter " + antwoorden;
}

const std::string voorkeuren = "down down down down enter ";
const std::string tekenen = "enter ";

struct Geval {
    const char* naam;
    std::string keys;
};

const Geval gevallen[] = {
    {"every figure with its defaults",
     figuur(1) + tekenen + figuur(2) + tekenen + figuur(3, "enter ") + tekenen + figuur(4, "enter enter enter ") + tekenen +
         figuur(5) + tekenen + figuur(6, "enter enter enter ") + tekenen + figuur(7, "enter ") + tekenen +
         figuur(8, "enter enter enter ") + tekenen + figuur(9, "enter enter enter ") + tekenen + figuur(10) + tekenen},
    // Planes, axes, scanning and characteristic curves over the network.
    {"options over the network",
     voorkeuren + "down right down right down right down right enter " + figuur(1) + tekenen + figuur(5) + tekenen},
    // A white screen, one scan pass that erases.
    {"screen colour",
     voorkeuren + "down right up up right " +
         "down right right right enter down down left left left enter down right right enter enter " + figuur(8, "enter enter enter ") +
         tekenen},
    // Escape while the network is drawn, a key taken and thrown away first:
    // the lines after it cover the message (fac makes the network overflow
    // the window).
    {"escape while drawing", figuur(9, "\"60\" enter \"60\" enter \".3\" enter ") + tekenen + "a@0.2 esc@0 "},
    {"escape within a group of rows", figuur(1, "enter enter enter \".3\" enter ") + tekenen + "a@0.2 esc@0 "},
    {"dense sinusoid", figuur(8, "\"150\" enter \"120\" enter enter ") + tekenen},
};

TEST(Reeksen, SameScreenAfterEveryFrameWithOneThreadOrSeveral) {
    for (const Geval& g : gevallen) {
        const std::vector<Screen> een = opgenomen(g.keys, 1);
        const std::vector<Screen> meer = opgenomen(g.keys, 5);
        ASSERT_GT(een.size(), 2u) << g.naam;
        ASSERT_EQ(een.size(), meer.size()) << g.naam;
        for (size_t i = 0; i < een.size(); ++i) EXPECT_TRUE(gelijk(een[i], meer[i])) << g.naam << ", frame " << i;
    }
}
}  // namespace
