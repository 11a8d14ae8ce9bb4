/*
 * Turns SDL's keyboard input into the program's own keys, along two separate paths. A key press
 * goes through keyFromPress, which yields a key, a command for the window or nothing; typed
 * characters arrive as UTF-8 and go through keysFromText or charactersFromText. A keystroke must
 * be answered on one path only, or it would count twice, so a press that also types a character
 * gives nothing here. No state is kept between calls.
 */
#include "console/backend/sdl/sdlkeys.h"

#include "console/utf8.h"

namespace {
KeyPress key(const Key& k) { return {KeyPress::Kind::key, k}; }

// The keypad's navigation keys, as a PC gives them with NumLock off.
KeyPress keypadNavigation(SDL_Scancode scancode) {
    switch (scancode) {
        case SDL_SCANCODE_KP_8: return key(keyUp);
        case SDL_SCANCODE_KP_2: return key(keyDown);
        case SDL_SCANCODE_KP_4: return key(keyLeft);
        case SDL_SCANCODE_KP_6: return key(keyRight);
        case SDL_SCANCODE_KP_7: return key(keyHome);
        case SDL_SCANCODE_KP_1: return key(keyEnd);
        case SDL_SCANCODE_KP_9: return key(keyPageUp);
        case SDL_SCANCODE_KP_3: return key(keyPageDown);
        case SDL_SCANCODE_KP_0: return key(keyInsert);
        case SDL_SCANCODE_KP_PERIOD: return key(keyDelete);
        default: return {};
    }
}

// SDL numbers the keypad digits 1 to 9 and then 0, so the range from KP_1 to KP_0 holds all ten.
bool isKeypadDigitOrPoint(SDL_Scancode scancode) {
    return (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_0) || scancode == SDL_SCANCODE_KP_PERIOD;
}
}  // namespace

KeyPress keyFromPress(SDL_Scancode scancode, SDL_Keycode sym, Uint16 mod) {
    const bool alt = (mod & KMOD_ALT) != 0;
    // The keypad is decided by where the key is, not by what X says it is:
    // with NumLock on its digits come as text input, and some keymaps report
    // keypad 8 as the Up key even then.
    if (isKeypadDigitOrPoint(scancode)) {
        if (mod & KMOD_NUM) return {};
        return keypadNavigation(scancode);
    }
    if (scancode == SDL_SCANCODE_KP_ENTER || sym == SDLK_KP_ENTER) {
        if (alt) return {KeyPress::Kind::toggleFullscreen, {}};
        return key(keyEnter);
    }
    switch (sym) {
        case SDLK_RETURN:
        case SDLK_RETURN2:
            if (alt) return {KeyPress::Kind::toggleFullscreen, {}};
            return key(keyEnter);
        case SDLK_F11: return {KeyPress::Kind::toggleFullscreen, {}};
        case SDLK_F12:
            // Ctrl is looked at first, so Ctrl+Shift+F12 saves the drawing and leaves the
            // recording alone.
            if (mod & KMOD_CTRL) return {KeyPress::Kind::saveDrawing, {}};
            if (mod & KMOD_SHIFT) return {KeyPress::Kind::toggleRecording, {}};
            return {KeyPress::Kind::savePicture, {}};
        case SDLK_ESCAPE: return key(keyEscape);
        case SDLK_BACKSPACE: return key(keyBackspace);
        case SDLK_TAB: return key(keyTab);
        case SDLK_UP: return key(keyUp);
        case SDLK_DOWN: return key(keyDown);
        case SDLK_LEFT: return key(keyLeft);
        case SDLK_RIGHT: return key(keyRight);
        case SDLK_HOME: return key(keyHome);
        case SDLK_END: return key(keyEnd);
        case SDLK_PAGEUP: return key(keyPageUp);
        case SDLK_PAGEDOWN: return key(keyPageDown);
        case SDLK_INSERT: return key(keyInsert);
        case SDLK_DELETE: return key(keyDelete);
        default: break;
    }
    if (sym == SDLK_v && (mod & KMOD_CTRL) && !alt) return {KeyPress::Kind::paste, {}};
    // SDL's codes for F1 to F10 are consecutive: F3 lies 2 past F1, which gives keyF(3).
    if (sym >= SDLK_F1 && sym <= SDLK_F10) return key(keyF(int(sym - SDLK_F1) + 1));
    return {};
}

std::string keysFromText(const char* utf8) {
    std::string keys;
    if (!utf8) return keys;
    for (const char* p = utf8; *p; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        // Each byte of a multi-byte UTF-8 character is 0x80 or higher, so such a character drops
        // out whole and leaves no stray key.
        if (c >= 0x20 && c < 0x7F) keys += char(c);
    }
    return keys;
}

std::vector<Key> charactersFromText(const char* utf8) {
    std::vector<Key> keys;
    if (!utf8) return keys;
    const std::u32string text = fromUtf8(utf8);
    // Tabs and line ends at the tail go first: a copied line "abc\r\n" gives three keys, with no
    // space after them.
    size_t end = text.size();
    while (end > 0 && (text[end - 1] == U'\n' || text[end - 1] == U'\r' || text[end - 1] == U'\t')) --end;
    for (size_t i = 0; i < end; ++i) {
        char32_t c = text[i];
        if (c == U'\t' || c == U'\n') c = U' ';
        // A carriage return falls out here while a line feed has just become a space, so "a\r\nb"
        // has one space in the middle.
        if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c == U'\uFFFD') continue;
        std::string k;
        appendUtf8(k, c);
        keys.push_back(k);
    }
    return keys;
}
