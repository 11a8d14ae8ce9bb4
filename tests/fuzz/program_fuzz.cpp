// Bytes to a key script for the whole program, in the build this file is
// linked into, run by the key storms' machinery: their impatient user and
// their bounds in virtual time. The first byte sets the clock at start-up
// (now and then just before midnight); every further byte is a key, its low
// five bits which one (from the typed function's keys when the high three
// are 1 or 2), its high three whether it comes patiently after the
// gap (now and then after a wait of half a minute) or timed while the
// program draws, and how soon. When the keys end the
// program must wait for a key at a page or a frame, or have ended through
// " -> END", with its run state in range.
#include <sstream>

#include "fuzz.h"
#include "storm/storm.h"

namespace {
const char* const keys[32] = {
    "up", "down", "left", "right", "enter", "esc", "+", "-", "0",    "1",    "2",   "3",   "4", "5", "6", "7",
    "8",  "9",    ".",    "e",     "bksp",  "space", "tab", "home", "end", "pgup", "pgdn", "a", "q", "E", "j", "y",
};
// The keys of a typed function, patient too: taken in place of the keys
// above when the high three bits are 1 or 2.
const char* const tekens[32] = {
    "x", "X", "z", "i", "e", "p", "s", "n", "c", "o", "t", "a", "l", "g", "q",     "r",
    "h", "m", "(", ")", "^", "*", "/", "+", "-", ".", "1", "2", "0", "space", "enter", "bksp",
};
// Before the key, and after it.
const char* const before[8] = {"", "", "", "wait 30 ", "", "", "", ""};
const char* const after[8] = {"", "", "", "", "@0", "@0.01", "@0.2", "@1"};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 4000) return 0;
    Stormscript script;
    if (data[0] % 4 == 0) script.klokbegin = 86400 - 1 - data[0] * 7;
    std::ostringstream text;
    for (size_t i = 1; i < size; ++i) {
        const int hoog = data[i] >> 5;
        const char* key = hoog == 1 || hoog == 2 ? tekens[data[i] & 31] : keys[data[i] & 31];
        text << before[hoog] << key << after[hoog] << (i % 20 == 0 ? '\n' : ' ');
    }
    script.tekst = text.str();
    const Stormuitslag u = storm(script);
    const bool waits = u.einde == Stormuitslag::wachtopToets || u.einde == Stormuitslag::beeindigd;
    FUZZ_CHECK(waits, "the program " + std::string(u.einde == Stormuitslag::hangt ? "hangs" : "fails") + ": " +
                          u.wat + " (after " + std::to_string(u.toetsen) + " keys)\n" + script.tekst);
    const std::string state = toestandsfout();
    FUZZ_CHECK(state.empty(), "run state out of range: " + state + "\n" + script.tekst);
    return 0;
}
