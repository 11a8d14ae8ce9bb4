#include "figures/rekenrijen.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <optional>
#include <string>
#include <thread>

#include "console/console.h"
#include "console/parallel.h"
#include "console/taal.h"
#include "figures/dialoog.h"
#include "figures/figuren.h"

namespace {
constexpr int bezigrij = 30;
}  // namespace

Bezigregel::Bezigregel() : start_(std::chrono::steady_clock::now()) {}

Bezigregel::~Bezigregel() {
    if (getoond_ < 0) return;
    const int rij = cursorRow(), kolom = cursorColumn(), kleur = screen.color;
    wisrij(bezigrij);
    locate(rij, kolom);
    setColor(kleur);
}

void Bezigregel::deel(int van, int tot) {
    van_ = van;
    tot_ = tot;
}

void Bezigregel::klaar(int rijen, int totaal) {
    const int procent = van_ + int((long long)(tot_ - van_) * rijen / std::max(totaal, 1));
    if (procent == getoond_) return;
    if (getoond_ < 0 && std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count() < bezigna)
        return;
    getoond_ = procent;
    const int rij = cursorRow(), kolom = cursorColumn(), kleur = screen.color;
    wisrij(bezigrij);
    locate(bezigrij, 6);
    setColor(3);
    print(fillIn(vertaal("bezig: %s van de rijen berekend; Esc breekt af"), {std::to_string(procent) + "%"}));
    locate(rij, kolom);
    setColor(kleur);
}

bool rekenrijen(int rijen, long long perrij, const std::function<void(int)>& rij, Bezigregel* regel) {
    if (rijen <= 0) return true;
    std::atomic<int> volgende{0}, klaar{0};
    std::atomic<bool> stop{false};
    bool escape = false;
#if __cpp_exceptions
    std::exception_ptr einde;
#endif
    std::optional<Bezigregel> eigen;
    Bezigregel& bezig = regel ? *regel : eigen.emplace();
    const std::thread::id kijker = std::this_thread::get_id();
    // Each thread takes the next row not yet taken, so that the last rows end
    // together and a stop waits for one row of each thread at most.
    const auto werk = [&](int) {
        const bool kijkt = std::this_thread::get_id() == kijker;
        for (;;) {
            if (stop.load(std::memory_order_relaxed)) return;
            const int m = volgende.fetch_add(1, std::memory_order_relaxed);
            if (m >= rijen) return;
            rij(m);
            const int gedaan = klaar.fetch_add(1, std::memory_order_relaxed) + 1;
            if (!kijkt) continue;
#if __cpp_exceptions
            // The program's end, thrown by the backend, waits for the other
            // threads' rows. (The page, built without exceptions, has no
            // threads: there it passes through to the end of the program.)
            try {
#endif
                if (escapeWhileComputing()) {
                    escape = true;
                    stop = true;
                    return;
                }
                bezig.klaar(gedaan, rijen);
#if __cpp_exceptions
            } catch (...) {
                einde = std::current_exception();
                stop = true;
                return;
            }
#endif
        }
    };
    const int stukken = std::min(piecesForRows(rijen, perrij), threadCount());
    if (stukken <= 1) werk(0);
    else runPieces(stukken, werk);
#if __cpp_exceptions
    if (einde) std::rethrow_exception(einde);
#endif
    return !escape;
}
