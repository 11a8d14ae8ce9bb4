// The frame of the native benchmark's loop (Beeld_standaard/8/1,
// Beeld_sinuoid500/1) in a browser's engine: the same program code, built as
// the pages are, drawing one frame of the sinusoid over and over without a
// pause. Beside the native loop it shows what the engine itself makes of the
// code; the page benchmark opens it in every engine it measures and reads
// `beeldlus` from the page: microseconds a frame, by network.
#include <emscripten.h>

#include <deque>
#include <string>
#include <vector>

#include "console/backend/backend.h"
#include "console/console.h"
#include "figures/figuren.h"
#include "render/assenbeelden.h"
#include "render/beeld.h"
#include "render/venster.h"
#include "state/netwerk.h"
#include "state/projectie.h"
#include "state/reeks.h"
#include "state/toestand.h"

namespace {

// Keys for the dialog, then nothing; no wait costs any time.
class Lus final : public Backend {
public:
    explicit Lus(const std::string& toetsen) {
        for (char c : toetsen) keys_.push_back(c == '\n' ? keyEnter : Key(1, c));
    }
    Key pollKey(const Screen&) override { return {}; }
    Key waitKey(const Screen&) override {
        if (keys_.empty()) return keyEnter;
        Key k = keys_.front();
        keys_.pop_front();
        return k;
    }
    void sleep(const Screen&, double) override {}
    void frameEnd(const Screen&) override {}
    void play(const Screen&, std::string_view, const std::vector<Note>&) override {}
    double clock() override { return 36000; }
    [[noreturn]] void endProgram(const Screen&) override { throw ProgramEnd{0}; }

private:
    std::deque<Key> keys_;
};

// The sinusoid's dialog answered with the keys, the network computed and the
// window of its first frame open, as the native benchmark prepares it; then
// the mean of `frames` frames at 40 degrees after `warm` not counted.
double frame(const std::string& toetsen, int warm, int frames) {
    Lus lus(toetsen);
    setBackend(&lus);
    beginwaarden();
    screen = Screen{};
    toestand.figuurnr = 8;
    toestand.figuurtitel = "SINUOID Ry=SIN(2pi Rx)";
    vraagsinuoid();
    kleurenschema();
    netwerk.dimensioneer();
    projectie.u.dimensioneer(netwerk.mmax, netwerk.nmax);
    projectie.v.dimensioneer(netwerk.mmax, netwerk.nmax);
    berekenfiguur();
    zetbeelden(projectie, draaibeelden(toestand.rotatienr, 0, projectie));
    projecteer();
    reeks.beeldnr = 0;
    reeks.rothoek = 0;
    venster();
    zetbeelden(projectie, draaibeelden(toestand.rotatienr, 40 * toestand.pi / 180, projectie));
    double begin = 0;
    for (int i = 0; i < warm + frames; ++i) {
        if (i == warm) begin = emscripten_get_now();
        reeks.beeldnr = 1;  // a later frame of the series: the window is open
        reeks.rothoek = 40;
        projecteer();
        beeld();
    }
    const double us = (emscripten_get_now() - begin) * 1000.0 / frames;
    setBackend(nullptr);
    return us;
}

}  // namespace

int main() {
    // Enough frames for a few seconds each, the first ones (the engine's
    // quick first compilation) left out.
    const double standaard = frame("\n\n\n", 2000, 20000);
    const double dicht = frame("500\n500\n\n", 20, 100);
    EM_ASM({ self.beeldlus = {}; self.beeldlus.defaults = $0; self.beeldlus.dense = $1; }, standaard, dicht);
}
