#pragma once
// Room console/backend/: seen by the console only through backend.h; knows only its types.
// From SDL keyboard events to PC key texts. Pure functions: no window needed.
#include <SDL.h>

#include <string>
#include <vector>

#include "console/keys.h"

// What one key press means to the program.
struct KeyPress {
    // The window's own keys never reach the program: Alt+Enter and F11,
    // F12 (save the screen), Ctrl+F12 (save it as a vector drawing),
    // Shift+F12 (record the window).
    // Ctrl+V pastes, where a text is being typed.
    enum class Kind { nothing, key, toggleFullscreen, savePicture, toggleRecording, paste, saveDrawing };
    Kind kind = Kind::nothing;
    Key key;  // for Kind::key
    bool operator==(const KeyPress&) const = default;
};

// A key press as SDL reports it (SDL_KEYDOWN). Typed characters are not
// taken here but from text input, so that any keyboard layout works; this
// gives the keys that type nothing: Enter, Escape, Backspace, Tab, the
// arrows and their neighbours, F1..F10, and the keypad with NumLock off.
KeyPress keyFromPress(SDL_Scancode scancode, SDL_Keycode sym, Uint16 mod);

// The characters of one text input event that the program can take: single
// bytes of printable ASCII, each one key. Anything else is dropped.
std::string keysFromText(const char* utf8);

// The characters of a text input event, or of a paste, while a text is
// being typed: each character a key of its own, in UTF-8. Control
// characters are dropped; a tab or line end inside a paste is a space.
std::vector<Key> charactersFromText(const char* utf8);
