/*
 * Checks how SDL input becomes the program's keys by calling the conversion functions directly
 * with plain values, without a window or an event queue. A press goes through keyFromPress, typed
 * text through keysFromText, and text for an entry field through charactersFromText. Presses and
 * text are two routes from one keyboard, so a press that also arrives as text has to give nothing
 * here, or the character would count twice. The tests share no changing state and can run in any
 * order.
 */
#include <gtest/gtest.h>

#include "console/backend/sdl/sdlkeys.h"

namespace {
struct PressCase {
    const char* what;
    SDL_Scancode scancode;
    // Given apart from the scancode because the two can disagree: the row for keypad 2 pairs its
    // position with SDLK_DOWN, and the position has to decide.
    SDL_Keycode sym;
    // Modifier bits, or-ed together. KMOD_NUM is a lock state rather than a held key, so Enter and
    // Down must come out the same with it set.
    Uint16 mod;
    KeyPress want;
};

// Navigation and function keys are a zero byte plus a letter, so their rows pass std::string an
// explicit length of 2; built from the bare literal, the string would stop at the zero and be
// empty.
KeyPress key(const Key& k) { return {KeyPress::Kind::key, k}; }
const KeyPress nothing{};
const KeyPress fullscreen{KeyPress::Kind::toggleFullscreen, {}};

TEST(SdlKeys, PressesGivePcKeyTexts) {
    const PressCase cases[] = {
        {"Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_NONE, key("\r")},
        {"keypad Enter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_NUM, key("\r")},
        {"Escape", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, KMOD_NONE, key("\x1b")},
        {"Backspace", SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, KMOD_NONE, key("\b")},
        {"Tab", SDL_SCANCODE_TAB, SDLK_TAB, KMOD_NONE, key("\t")},
        {"Up", SDL_SCANCODE_UP, SDLK_UP, KMOD_NONE, key(std::string("\0H", 2))},
        {"Down", SDL_SCANCODE_DOWN, SDLK_DOWN, KMOD_NUM, key(std::string("\0P", 2))},
        {"Left", SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_NONE, key(std::string("\0K", 2))},
        {"Right", SDL_SCANCODE_RIGHT, SDLK_RIGHT, KMOD_NONE, key(std::string("\0M", 2))},
        {"Home", SDL_SCANCODE_HOME, SDLK_HOME, KMOD_NONE, key(std::string("\0G", 2))},
        {"End", SDL_SCANCODE_END, SDLK_END, KMOD_NONE, key(std::string("\0O", 2))},
        {"PgUp", SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, KMOD_NONE, key(std::string("\0I", 2))},
        {"PgDn", SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, KMOD_NONE, key(std::string("\0Q", 2))},
        {"Ins", SDL_SCANCODE_INSERT, SDLK_INSERT, KMOD_NONE, key(std::string("\0R", 2))},
        {"Del", SDL_SCANCODE_DELETE, SDLK_DELETE, KMOD_NONE, key(std::string("\0S", 2))},
        {"F1", SDL_SCANCODE_F1, SDLK_F1, KMOD_NONE, key(std::string("\0;", 2))},
        {"F10", SDL_SCANCODE_F10, SDLK_F10, KMOD_NONE, key(std::string("\0D", 2))},
        // The keypad by position: navigation with NumLock off, whatever the
        // keymap calls the key; with NumLock on its digits come as text.
        {"keypad 8, NumLock off", SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NONE, key(std::string("\0H", 2))},
        {"keypad 2 reported as Down", SDL_SCANCODE_KP_2, SDLK_DOWN, KMOD_NONE, key(std::string("\0P", 2))},
        {"keypad 4", SDL_SCANCODE_KP_4, SDLK_KP_4, KMOD_NONE, key(std::string("\0K", 2))},
        {"keypad 6", SDL_SCANCODE_KP_6, SDLK_KP_6, KMOD_NONE, key(std::string("\0M", 2))},
        {"keypad 7", SDL_SCANCODE_KP_7, SDLK_KP_7, KMOD_NONE, key(std::string("\0G", 2))},
        {"keypad 3", SDL_SCANCODE_KP_3, SDLK_KP_3, KMOD_NONE, key(std::string("\0Q", 2))},
        {"keypad point", SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, KMOD_NONE, key(std::string("\0S", 2))},
        {"keypad 5, NumLock off", SDL_SCANCODE_KP_5, SDLK_KP_5, KMOD_NONE, nothing},
        {"keypad 8, NumLock on", SDL_SCANCODE_KP_8, SDLK_UP, KMOD_NUM, nothing},
        {"keypad point, NumLock on", SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, KMOD_NUM, nothing},
        // Typing keys come as text input, not here.
        {"a", SDL_SCANCODE_A, SDLK_a, KMOD_NONE, nothing},
        {"keypad plus", SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS, KMOD_NONE, nothing},
        {"space", SDL_SCANCODE_SPACE, SDLK_SPACE, KMOD_NONE, nothing},
        // Full screen is the window's business, not a key for the program.
        {"Alt+Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT, fullscreen},
        {"Alt+keypad Enter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_RALT, fullscreen},
        {"F11", SDL_SCANCODE_F11, SDLK_F11, KMOD_NONE, fullscreen},
        // So are saving the screen and recording the window.
        {"F12", SDL_SCANCODE_F12, SDLK_F12, KMOD_NONE, {KeyPress::Kind::savePicture, {}}},
        {"Shift+F12", SDL_SCANCODE_F12, SDLK_F12, KMOD_RSHIFT, {KeyPress::Kind::toggleRecording, {}}},
        {"Ctrl+F12", SDL_SCANCODE_F12, SDLK_F12, KMOD_LCTRL, {KeyPress::Kind::saveDrawing, {}}},
        {"Ctrl+Shift+F12", SDL_SCANCODE_F12, SDLK_F12, KMOD_LCTRL | KMOD_LSHIFT, {KeyPress::Kind::saveDrawing, {}}},
    };
    // Compares kind and key text together. EXPECT_EQ lets the remaining rows run after a mismatch,
    // and c.what names the row that failed.
    for (const PressCase& c : cases) EXPECT_EQ(keyFromPress(c.scancode, c.sym, c.mod), c.want) << c.what;
}

TEST(SdlKeys, TextGivesOneKeyPerAsciiCharacter) {
    EXPECT_EQ(keysFromText("+"), "+");
    EXPECT_EQ(keysFromText("7"), "7");
    EXPECT_EQ(keysFromText("a b"), "a b");
    // 0x7E, the last printable ASCII character; 0x7F just above it is dropped further down.
    EXPECT_EQ(keysFromText("~"), "~");
    // Characters outside ASCII have no PC key text in the program's use:
    // dropped, the rest kept.
    EXPECT_EQ(keysFromText("\xC3\xA9"), "");          // é
    EXPECT_EQ(keysFromText("x\xE2\x82\xAC" "y"), "xy");  // x€y
    // Being ASCII is not enough: control characters give no key either.
    EXPECT_EQ(keysFromText("\x7F\x01"), "");
    // A null pointer counts as empty text.
    EXPECT_EQ(keysFromText(nullptr), "");
}
}  // namespace

// While a text is typed: every character a key of its own in UTF-8, the
// controls of a paste dropped or spaces.
TEST(SdlKeys, TextEntryGivesEveryCharacter) {
    EXPECT_EQ(charactersFromText("z\xC2\xB2+\xE2\x82\xAC"), (std::vector<Key>{"z", "\xC2\xB2", "+", "\xE2\x82\xAC"}));
    // The tab and the newline inside the text each become a space, while the closing \r\n leaves
    // nothing: a pasted line gains no trailing blank and does not press Enter.
    EXPECT_EQ(charactersFromText("a\tb\nc\r\n"), (std::vector<Key>{"a", " ", "b", " ", "c"}));
    // The last two bytes are U+0085, a control character beyond ASCII, dropped whole like the
    // single-byte ones.
    EXPECT_EQ(charactersFromText("\x7F\x01\xC2\x85"), std::vector<Key>{});
    EXPECT_EQ(charactersFromText(nullptr), std::vector<Key>{});
    EXPECT_EQ(keyFromPress(SDL_SCANCODE_V, SDLK_v, KMOD_LCTRL).kind, KeyPress::Kind::paste);
    // Without Ctrl the same key is ordinary typing, and its v comes as text input.
    EXPECT_EQ(keyFromPress(SDL_SCANCODE_V, SDLK_v, KMOD_NONE).kind, KeyPress::Kind::nothing);
}
