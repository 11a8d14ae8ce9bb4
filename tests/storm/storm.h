#pragma once
// Key storms: the whole program, from start-up, driven by scripts of random
// keys made from fixed seeds.
#include <cstdint>
#include <string>

// A key script of the given number of keys for the script backend, the same
// for the same seed on every machine (its own generator, no std::
// distributions). Arrows, Enter, Escape, "+", "-", digits, ".", "e",
// Backspace and letters, each plain (a patient user) or timed (arriving
// while the program draws); now and then a new gap or an extra wait.
struct Stormscript {
    std::string tekst;
    double sleuteltijd = 0;  // virtual seconds the keys take by their gaps, delays and waits
    double klokbegin = 36000;  // the clock at start-up: 10:00, or now and then just before midnight
};
Stormscript stormscript(uint64_t seed, int keys);

struct Stormuitslag {
    enum Einde {
        wachtopToets,  // the keys ran out while the program waited for one
        beeindigd,     // " -> END" confirmed
        hangt,         // no way back to a wait for a key, or a series without end
        fout,          // anything else that left the program
    } einde = fout;
    std::string wat;        // what went wrong, for the last two
    double virtueel = 0;    // virtual seconds the script ran
    double sleuteltijd = 0; // of which the keys themselves account for
    double wand = 0;        // wall-clock seconds
    int toetsen = 0;        // keys taken
    int beelden = 0;        // series frames drawn
    int starts = 0;         // runs of the program: one, and one more after each " -> END"
    int ongeduldig = 0;     // times the storm ran out of patience and answered polls with Escape
    double grootstenet = 0; // points of the largest network drawn
    float meestebeelden = 0; // the most rotation images per turn drawn with
};

// Runs one script on the program put back at its start; when the program
// ends through " -> END" with keys left, it starts again on the rest. The
// storm's bounds (storm.cpp) catch hangs: virtual time without a way back to
// a key wait, series without end, and a wall-clock limit per script
// (FOURVIEW_STORM_WALL seconds, 300 by default) that ends the process.
// Never throws.
Stormuitslag storm(uint64_t seed, int keys);
// The same for a script of one's own, without the wall-clock bound or the
// seed's last words (a fuzzer has its own).
Stormuitslag storm(const Stormscript& script);

// What is wrong with the run state after a script; empty when nothing.
std::string toestandsfout();
