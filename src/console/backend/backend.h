#pragma once
// Room console/backend/: seen by the console only through backend.h; knows only its types.
// What a backend gives the console: it shows the screen, supplies keys and the
// clock, and plays notes. Everything else is console code.
#include <string_view>
#include <vector>

#include "console/keys.h"
#include "console/screen.h"
#include "console/tune.h"

class Backend {
public:
    virtual ~Backend() = default;
    // A key that is waiting, taken; empty when none. Never blocks. While the
    // program draws, it shows the screen at most once per display refresh.
    virtual Key pollKey(const Screen& s) = 0;
    // pollKey for a long computation that has no waits of its own: keys
    // that came during it are there at once (the page otherwise keeps them
    // for the program's next wait).
    virtual Key pollKeyBusy(const Screen& s) { return pollKey(s); }
    // While on, characters are typed as text: each character (UTF-8, also
    // beyond ASCII) a key of its own, a paste or fast typing whole, past
    // the type-ahead's limit of keys. Off, as the program starts.
    virtual void textEntry(bool on) { (void)on; }
    // Shows the screen and blocks until a key comes; returns it, taken.
    virtual Key waitKey(const Screen& s) = 0;
    // Shows the screen and blocks for the given time.
    virtual void sleep(const Screen& s, double seconds) = 0;
    // Shows the screen and holds it for at least one display refresh.
    virtual void frameEnd(const Screen& s) = 0;
    // Shows the screen and blocks until the tune has sounded.
    virtual void play(const Screen& s, std::string_view tune, const std::vector<Note>& notes) = 0;
    // Seconds since midnight.
    virtual double clock() = 0;
    // The program ends: throws ProgramEnd (after the backend's own last duties).
    [[noreturn]] virtual void endProgram(const Screen& s) = 0;
};

// Thrown by a backend to unwind the program: it has ended (status 0), or the
// window was closed.
struct ProgramEnd {
    int status = 0;
};

void setBackend(Backend* b);
Backend& backend();
