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
#include "state/toestand.h"
#include "state/variant.h"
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
    // The variant's series of 180 images shortened to the main build's
    // length: every frame is still compared, and far fewer are drawn.
    if constexpr (variant) {
        voorkeur.aantalbeelden = 9;
        voorkeur.stap = 40;
    }
    setThreadCount(draden);
    setPieceMinimum(64);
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

// Keys from the main menu: the figure menu, which opens on the figure drawn
// last, figure nr chosen, its dialog answered, the series drawn, and the key
// that the end of the series waits for.
class Toetsen {
public:
    Toetsen& figuur(int nr, const std::string& antwoorden = {}) {
        k_ += "down enter ";
        for (; huidig_ < nr; ++huidig_) k_ += "down ";
        for (; huidig_ > nr; --huidig_) k_ += "up ";
        k_ += "enter " + (antwoorden.empty() ? std::string(standaard[nr]) : antwoorden) + " enter ";
        if (!escape_.empty()) k_ += escape_ + " ";
        k_ += "enter ";
        return *this;
    }
    Toetsen& voorkeuren(const std::string& toetsen) {
        k_ += "down down down down enter " + toetsen + " ";
        return *this;
    }
    // Keys that arrive while the next series draws.
    Toetsen& tijdens(const std::string& toetsen) {
        escape_ = toetsen;
        return *this;
    }
    operator std::string() const { return k_; }

private:
    static constexpr const char* standaard[12] = {
        "", "enter enter enter enter", "enter enter enter enter", "enter", "enter enter enter", "enter enter enter enter",
        "enter enter enter", "enter", "enter enter enter", "enter enter enter", "enter enter enter enter",
        "enter enter enter enter enter enter enter enter enter"};
    std::string k_;
    std::string escape_;
    int huidig_ = 0;
};

struct Geval {
    const char* naam;
    std::string keys;
};

Toetsen allefiguren() {
    Toetsen t;
    for (int nr = 1; nr <= 11; ++nr) t.figuur(nr);
    return t;
}

const Geval gevallen[] = {
    {"every figure with its defaults", allefiguren()},
    // Planes, axes, scanning and characteristic curves over the network.
    {"options over the network",
     Toetsen().voorkeuren("down right down right down right down right enter").figuur(1).figuur(5).figuur(8)},
    // The same over the typed function's refined and broken segments.
    {"options over refined segments", Toetsen().voorkeuren("down right down right down right down right enter").figuur(11)},
    // A white screen, one scan pass that erases.
    {"screen colour",
     Toetsen()
         .voorkeuren("down right up up right down right right right enter down down left left left enter down right "
                     "right enter enter")
         .figuur(8)},
    // Escape while the network is drawn, a key taken and thrown away first:
    // the lines after it cover the message (fac makes the network overflow
    // the window). In one row of lines to a group, and within a group.
    {"escape while drawing", Toetsen().tijdens("a@0.2 esc@0").figuur(9, "\"60\" enter \"60\" enter \".3\" enter")},
    {"escape within a group of rows", Toetsen().tijdens("a@0.2 esc@0").figuur(1, "enter enter enter \".3\" enter")},
    {"dense sinusoid", Toetsen().figuur(8, "\"150\" enter \"120\" enter enter")},
    // The network coloured by phase and modulus, over straight and refined
    // segments, on a dark and on a white screen.
    {"line colours",
     Toetsen().voorkeuren("up right up right right right right enter enter").figuur(8, "\"150\" enter \"120\" enter enter")
         .figuur(11, "\"1/(X^2-1)\" enter 2 enter enter enter \"120\" enter \"100\" enter enter")},
    {"line colours on a white screen",
     Toetsen().voorkeuren("up right down right right right enter up up right right enter enter").figuur(11)},
    // A typed function on a dense polar grid with points left out at its poles.
    {"dense typed function",
     Toetsen().figuur(11, "\"1/(X^2-1)\" enter 2 enter enter enter \"120\" enter \"100\" enter enter")},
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
