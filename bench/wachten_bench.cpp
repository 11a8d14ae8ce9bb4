// The frames of a series as the window program draws them: with its waits.
// Between a frame's stretches of work the program waits for real, as long as
// the window would (the frame's pauses, the refresh at its end, the tunes),
// so every stretch begins after the machine has been doing other things: its
// caches hold other work, its core may have slowed down. A page draws its
// frames in the same way, and the page benchmark compares the two.
// Beeld_standaard draws one frame over and over without a pause, the
// program's work at its quickest.
//
// The time of a frame is the program's own work in it: the stretches between
// its waits, the script's waits themselves left out. Beside it, as counters:
// the window's presents of that frame (the screen shown at every wait, and
// while drawing once a refresh has passed, as the window backend does), and
// the two together, the frame's whole cost in the window. The first frame of
// a series (the network's computation, the menus) is not counted.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "console/backend/script/script.h"
#include "console/console.h"
#include "shell/hoofdlus.h"
#include "standaard.h"
#include "state/variant.h"
#include "venster.h"

namespace {

using Klok = std::chrono::steady_clock;

struct Beeld {
    double werk = 0, presenteren = 0;  // seconds
};

class Wachtend final : public Backend {
public:
    Wachtend(std::string_view script, SdlWindow& venster) : script_(script), venster_(venster) {}

    const std::vector<Beeld>& beelden() const { return beelden_; }

    Key pollKey(const Screen& s) override {
        if (std::chrono::duration<double>(Klok::now() - getoond_).count() >= 1.0 / 60.0) {
            voor();
            toon(s);
            na();
        }
        return script_.pollKey(s);
    }
    Key waitKey(const Screen& s) override {
        voor();
        toon(s);
        eerste_ = true;  // the next frame is a series' first
        Key k = script_.waitKey(s);
        wacht(0.01);  // the key of a person, or of the page benchmark's driver
        na();
        return k;
    }
    void sleep(const Screen& s, double seconds) override {
        voor();
        toon(s);
        script_.sleep(s, seconds);
        wacht(seconds);
        na();
    }
    void frameEnd(const Screen& s) override {
        voor();
        toon(s);
        script_.frameEnd(s);
        if (!eerste_) beelden_.push_back(beeld_);
        eerste_ = false;
        beeld_ = {};
        wacht(1.0 / 60.0);
        na();
    }
    void play(const Screen& s, std::string_view tune, const std::vector<Note>& notes) override {
        voor();
        toon(s);
        script_.play(s, tune, notes);
        wacht(tuneSeconds(notes));
        na();
    }
    double clock() override { return script_.clock(); }
    [[noreturn]] void endProgram(const Screen& s) override { script_.endProgram(s); }

private:
    ScriptBackend script_;
    SdlWindow& venster_;
    Klok::time_point hervat_ = Klok::now(), getoond_ = Klok::now();
    Beeld beeld_;  // this frame so far
    bool eerste_ = true;
    std::vector<Beeld> beelden_;

    void voor() { beeld_.werk += std::chrono::duration<double>(Klok::now() - hervat_).count(); }
    void na() { hervat_ = Klok::now(); }
    void toon(const Screen& s) {
        const Klok::time_point begin = Klok::now();
        venster_.present(s);
        getoond_ = Klok::now();
        beeld_.presenteren += std::chrono::duration<double>(getoond_ - begin).count();
    }
    static void wacht(double seconds) {
        if (seconds > 0 && std::isfinite(seconds)) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }
};

// Series of the sinusoid (figure 8) drawn from the main menu, one an
// iteration; the iteration's time is the mean of its frames.
void wachtend(benchmark::State& state, const char* dialoog) {
    const standaard::Draden draden(state, 0);
    std::string fout;
    const auto venster = bench::venster(fout);
    if (!venster) {
        state.SkipWithError(fout.c_str());
        return;
    }
    state.SetLabel("threads 1, " + bench::beschrijving(*venster));
    standaard::kies(8, dialoog);
    size_t beelden = 0;
    double werk = 0, presenteren = 0;
    for (auto _ : state) {
        Wachtend w("enter", *venster);
        setBackend(&w);
        try {
            hoofdlus();
        } catch (const ScriptExhausted&) {
        }
        setBackend(nullptr);
        const std::vector<Beeld>& b = w.beelden();
        if (b.empty()) {
            state.SkipWithError("the series drew no frame after its first");
            break;
        }
        double reekswerk = 0;
        for (const Beeld& x : b) {
            reekswerk += x.werk;
            presenteren += x.presenteren;
        }
        werk += reekswerk;
        state.SetIterationTime(reekswerk / double(b.size()));
        beelden += b.size();
    }
    // Microseconds a frame, over every frame counted.
    const double n = double(std::max<size_t>(beelden, 1));
    state.counters["beelden"] = double(beelden);
    state.counters["presents_us"] = 1e6 * presenteren / n;
    state.counters["venster_us"] = 1e6 * (werk + presenteren) / n;
}

// The argument is the thread count, as in the other frame benchmarks: the
// page has one thread.
void Beeld_wachtend_standaard(benchmark::State& state) { wachtend(state, nullptr); }
void Beeld_wachtend_sinuoid500(benchmark::State& state) { wachtend(state, "\"500\" enter \"500\" enter enter"); }

// The main build's series has ten frames, the variant's 180.
constexpr int series = variant ? 1 : 17;
BENCHMARK(Beeld_wachtend_standaard)->Arg(1)->UseManualTime()->Iterations(series)->Unit(benchmark::kMicrosecond);
BENCHMARK(Beeld_wachtend_sinuoid500)->Arg(1)->UseManualTime()->Iterations(variant ? 1 : 3)->Unit(benchmark::kMicrosecond);

}  // namespace
