#pragma once
// Room console/backend/: seen by the console only through backend.h; knows only its types.
// The replay tool's script words: one reader and one writer for every backend
// that takes keys as words (the replay tool's scripts, the page's links), and
// the keys of a script played in the replay tool's virtual time.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "console/keys.h"

// A script that cannot be read: its line and what is wrong.
struct ScriptError {
    int line;
    std::string message;
};

struct ScriptItem {
    enum class Kind { key, shot, movie };
    Kind kind = Kind::key;
    int line = 0;      // of the script, where the word stands
    std::string name;  // of a shot or a film
    Key key;
    bool timed = false;
    double delay = 0;  // seconds after the previous key was taken
};

struct Script {
    std::vector<ScriptItem> items;
    double lastDelay = defaultGap;  // gap and wait after the last key: when one more key would come
    size_t keys = 0;

    static constexpr double defaultGap = 0.25;  // seconds between a patient user's keys
};

// The longest name of a shot or a film: with ".png" or ".gif" it is a name
// that every usual file system takes (255 bytes).
constexpr size_t longestName = 251;

// Reads script words (throws ScriptError). The script is UTF-8, without a
// NUL, with a byte-order mark only at its start; the argument of `gap`,
// `wait`, `shot` and `movie` stands on the word's line. More keys than maxKeys are refused
// on the line of the first key too many.
Script readScript(std::string_view text, size_t maxKeys = size_t(-1));

// Seconds as a script and the replay tool's --clock write them: decimal
// digits with at most one point and an exponent (`2`, `0.25`, `.5`, `1e3`),
// 0 up to a day (86400); false for anything else (a sign, `0x10`, `inf`).
bool readSeconds(const std::string& text, double& out);

// The word for a key (`enter`, `up`, `7`, `"#"`, `"²"` for a character
// typed as text), or empty where a key has none (a line end, or a text of
// more than one character that is no named key).
std::string scriptWord(const Key& k);

// Seconds as the shortest text that reads back as the same number.
std::string secondsWord(double seconds);

// Keys in script words such that the reader gives them back at the same times.
// Characters typed one after another at the usual gap join into one text
// word ("sin(X)"), so that the bytes of a character beyond ASCII stay
// together as the reader had them.
class ScriptWriter {
public:
    // A key taken when the program waited for it, `delay` seconds after the
    // previous one at the earliest.
    void waited(const Key& k, double delay = Script::defaultGap);
    // A key taken `seconds` after the previous one, whether the program waited or polled.
    void timed(const Key& k, double seconds);
    // A key as the reader gave it.
    void item(const ScriptItem& it);
    const std::string& text() const { return text_; }
    size_t keys() const { return keys_; }

private:
    std::string text_;
    double gap_ = Script::defaultGap;
    size_t keys_ = 0;
    // The text word at the end of text_ that a next character may join: where
    // it starts, and how long its "@seconds" is (0 for none). npos: none.
    size_t textAt_ = std::string::npos;
    size_t textTime_ = 0;
    void word(const std::string& w);
    void waits(double base, double seconds);
    bool joinText(const Key& k);
};

// The replay tool's clock and the keys of a script. The clock moves only when
// the program waits. A plain key is taken only when the program waits for a
// key, `delay` after the previous key at the earliest; a timed key becomes
// available `delay` after the previous key, to a poll as well.
class ScriptPlayer {
public:
    static constexpr double defaultStart = 36000.0;  // 10:00

    explicit ScriptPlayer(Script script = {}, double start = defaultStart);

    double now() const { return now_; }
    double lastTaken() const { return lastTaken_; }
    void pass(double seconds);  // the program waited this long

    // The script's next item, or null past its end.
    const ScriptItem* next() const;
    void skip();  // passes a shot or film
    size_t keysLeft() const { return keysLeft_; }
    double lastDelay() const { return script_.lastDelay; }

    // For a poll: the next item if it is a timed key that is due, taken; else empty.
    Key poll();
    // For a wait: the next item, a key, taken once it is available (the clock
    // moves to that time if it is behind).
    Key wait();

    // A key from elsewhere, taken now by a poll, or by a wait that lets the
    // clock run on to `delay` after the previous key.
    void polledElsewhere();
    void waitedElsewhere(double delay = Script::defaultGap);

private:
    Script script_;
    size_t next_ = 0;
    size_t keysLeft_ = 0;
    double now_;
    double lastTaken_;
    Key take();
};
