#include "state/pauzes.h"

#include <algorithm>

#include "console/console.h"

void klokwacht(float seconden) {
    constexpr float etmaal = 86400;  // seconds in a day
    const float begin = clockSeconds();
    for (;;) {
        float verstreken = clockSeconds() - begin;
        if (verstreken < 0) verstreken += etmaal;
        if (verstreken >= seconden) return;
        // Block for what is left, never spin; the clock shows hundredths.
        pause(std::max(seconden - verstreken, 0.01f));
    }
}
