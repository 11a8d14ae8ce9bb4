#pragma once
// Room console/: the platform services under the whole program; it includes no room above it.
// The one arrow-key selection loop of every list in the program.
#include <functional>
#include <string>
#include <vector>

#include "console/keys.h"

enum class Keuzetoets { enter, links, rechts };

struct Keuzelijst {
    float eerste = 0, laatste = 0;      // index range
    std::vector<std::string> teksten;   // item i is teksten[i - eerste]
    int rijplus = 4;                    // item i stands at row i + rijplus
    int kolom = 14;
    bool herhaalfilter = true;          // drop a key that repeats within 0.1 s of a redraw
    float start = 0;                    // highlighted at entry
    // What Enter, Left or Right do on the highlighted item h: true chooses h
    // and ends the loop; false waits for the next key. Empty: all three choose.
    std::function<bool(Keuzetoets, float h)> actie;
};

// The width of a menu's key hint on row 28: the main menu's and the figure
// menu's from column 1, and what is printed over them (the end question's
// hint from column 5, the busy line) filled out to it.
constexpr size_t hintbreedte = 52;

// Runs the loop; returns the chosen index.
float keuzelus(const Keuzelijst& lijst);

// The key-repeat brake shared by the selection loops and the axes editor:
// takes one waiting key without waiting and tells whether it repeats
// laatstetoets within 0.1 s of laatstetijd, in which case the redraw is skipped.
bool herhaling(const Key& laatstetoets, float laatstetijd);
