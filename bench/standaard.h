#pragma once
// The figures as a user gets them by answering every prompt of their dialog
// with Enter, and the main loop's preparation of a drawing.
#include <cstdlib>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>

#include "console/backend/script/script.h"
#include "console/console.h"
#include "console/parallel.h"
#include "figures/figuren.h"
#include "render/assenbeelden.h"
#include "render/venster.h"
#include "state/netwerk.h"
#include "state/projectie.h"
#include "state/reeks.h"
#include "state/toestand.h"

namespace standaard {

struct Figuur {
    void (*dialoog)();
    const char* titel;
    const char* enters;  // one Enter per prompt
};

// Indexed by figuurnr; 0 is the null figure, which has no dialog.
inline constexpr Figuur figuren[12] = {
    {nullptr, "X en Y -eenheidsassen", ""},
    {vraagcirkel, "CIRKEL/HYPERBOOL Y=1/X", "enter enter enter enter"},
    {vraagdubbelhyperbool, "DUBBELHYPERBOOL Y=1/X^2", "enter enter enter enter"},
    {vraagcosecans, "COSECANS", "enter"},
    {vraagexponentieel, "EXPONENTIEEL Y=EXP(X)", "enter enter enter"},
    {vraagparabool, "PARABOOL Y=X*X", "enter enter enter enter"},
    {vraagcosinus, "COSINUS", "enter enter enter"},
    {vraagtangens, "TANGENS", "enter"},
    {vraagsinuoid, "SINUOID Ry=SIN(2pi Rx)", "enter enter enter"},
    {vraagquadsin, "QUADSIN Y=sin^2 (X)", "enter enter enter"},
    {vraagcubischeparabool, "CUBISCHE PARABOOL Y=X^3", "enter enter enter enter"},
    {vraageigenfunctie, "EIGEN FUNCTIE Y=F(X)", "enter enter enter enter enter enter enter enter enter"},
};

// The program at its start with figure nr chosen and its dialog answered
// with the given keys (its defaults when empty).
inline void kies(int nr, const char* keys = nullptr) {
    beginwaarden();
    screen = Screen{};
    toestand.figuurnr = float(nr);
    toestand.figuurtitel = figuren[nr].titel;
    if (figuren[nr].dialoog) {
        ScriptBackend toetsen(keys ? keys : figuren[nr].enters);
        setBackend(&toetsen);
        figuren[nr].dialoog();
        setBackend(nullptr);
    }
    kleurenschema();
}

// What the main loop does before a series: the six grids dimensioned and the
// network computed.
inline void bereken() {
    netwerk.dimensioneer();
    projectie.u.dimensioneer(netwerk.mmax, netwerk.nmax);
    projectie.v.dimensioneer(netwerk.mmax, netwerk.nmax);
    berekenfiguur();
}

// The first frame of a series as the main loop prepares it: the images at
// 0 degrees projected and the frame's window open.
inline void eerstebeeld() {
    zetbeelden(projectie, draaibeelden(toestand.rotatienr, 0, projectie));
    projecteer();
    reeks.beeldnr = 0;
    reeks.rothoek = 0;
    ScriptBackend geentoetsen("");
    setBackend(&geentoetsen);
    venster();
    setBackend(nullptr);
}

// A benchmark's thread count from its argument at index: 0 means every core.
// Labels the run with the count and restores the default on destruction.
struct Draden {
    Draden(benchmark::State& state, int index) {
        const int n = int(state.range(index));
        setThreadCount(n);
        // The default is every hardware thread, or what FOURVIEW_THREADS limits it to.
        const bool all = !std::getenv("FOURVIEW_THREADS") || threadCount() >= int(std::thread::hardware_concurrency());
        state.SetLabel(n == 0 ? "threads " + std::to_string(threadCount()) + (all ? " (all)" : " (FOURVIEW_THREADS)")
                              : "threads " + std::to_string(n));
    }
    ~Draden() { setThreadCount(0); }
};

inline long long punten() {
    return (long long)(netwerk.x1.hoogstem() + 1) * (long long)(netwerk.x1.hoogsten() + 1);
}

}  // namespace standaard
