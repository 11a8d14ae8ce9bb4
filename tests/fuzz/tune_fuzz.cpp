// Bytes to the tune parser. Every note lies within what the notation can
// say: octaves 0..6 with a sharp or flat, lengths and pauses 1/1..1/64 of a
// whole note (two seconds), a note sounding 7/8 of its length. Each note or
// pause takes at least one character, so a tune of N characters has at most
// N notes and lasts at most 2N seconds.
#include <cmath>

#include "console/tune.h"
#include "fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view tune(reinterpret_cast<const char*>(data), size);
    const std::vector<Note> notes = parseTune(tune);
    const std::string what = "tune \"" + shown(tune.substr(0, 200)) + "\": ";
    FUZZ_CHECK(notes.size() <= size, what + std::to_string(notes.size()) + " notes");
    // C flat of octave 0 up to B sharp of octave 6, with room for rounding.
    const double lowest = 65.4 * std::pow(2.0, -1.0 / 12) * (1 - 1e-9);
    const double highest = 65.4 * std::pow(2.0, 7.0) * (1 + 1e-9);
    const double shortest = 2.0 / 64 * (1 - 1e-12), longest = 2.0 * (1 + 1e-12);
    for (size_t i = 0; i < notes.size(); ++i) {
        const Note& n = notes[i];
        const std::string which = what + "note " + std::to_string(i) + " ";
        FUZZ_CHECK(std::isfinite(n.frequency) && std::isfinite(n.soundSeconds) && std::isfinite(n.silentSeconds),
                   which + "is not finite");
        const double length = n.soundSeconds + n.silentSeconds;
        FUZZ_CHECK(length >= shortest && length <= longest, which + "lasts " + std::to_string(length) + " s");
        if (n.frequency == 0) {
            FUZZ_CHECK(n.soundSeconds == 0, which + "is a pause that sounds");
        } else {
            FUZZ_CHECK(n.frequency >= lowest && n.frequency <= highest,
                       which + "has frequency " + std::to_string(n.frequency));
            FUZZ_CHECK(std::fabs(n.soundSeconds - 7 * n.silentSeconds) <= 1e-12,
                       which + "does not sound 7/8 of its length");
        }
    }
    const double total = tuneSeconds(notes);
    FUZZ_CHECK(std::isfinite(total) && total >= 0 && total <= 2.0 * double(size) * (1 + 1e-12),
               what + "lasts " + std::to_string(total) + " s");
    return 0;
}
