#include "console/backend/scriptwords.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "console/taal.h"
#include "console/utf8.h"

namespace {
const std::map<std::string, Key>& namedKeys() {
    static const std::map<std::string, Key> keys = [] {
        std::map<std::string, Key> k = {
            {"enter", keyEnter}, {"esc", keyEscape},   {"bksp", keyBackspace}, {"tab", keyTab},
            {"space", " "},      {"up", keyUp},        {"down", keyDown},      {"left", keyLeft},
            {"right", keyRight}, {"home", keyHome},    {"end", keyEnd},        {"pgup", keyPageUp},
            {"pgdn", keyPageDown}, {"ins", keyInsert}, {"del", keyDelete},
        };
        for (int i = 1; i <= 10; ++i) k["f" + std::to_string(i)] = keyF(i);
        return k;
    }();
    return keys;
}

// Seconds in a script: 0 up to a day. Longer would push the virtual clock
// where a hundredth of a second no longer moves it, and every clock wait of
// the program would last for ever.
constexpr double longestSeconds = 86400;

// A byte that no script may hold: one that is no part of UTF-8, a NUL (a
// page's link ends at one), or a byte-order mark anywhere but at the very
// start. Its place on its line, counted from 1, and what it is.
struct BadByte {
    size_t byte = 0;
    enum class Kind { none, notUtf8, nul, mark } kind = Kind::none;
};

// The first such byte of the line that starts at `from`.
BadByte badByte(std::string_view script, size_t from) {
    const bool mark = from == 0 && script.starts_with("\xef\xbb\xbf");
    for (size_t j = mark ? 3 : from; j < script.size() && script[j] != '\n';) {
        const size_t at = j;
        if (script[j] == '\0') return {at - from + 1, BadByte::Kind::nul};
        if (static_cast<unsigned char>(script[j]) < 0x80) {
            ++j;
            continue;
        }
        const char32_t c = nextUtf8(script, j);
        if (j == at + 1) return {at - from + 1, BadByte::Kind::notUtf8};
        if (c == U'\uFEFF') return {at - from + 1, BadByte::Kind::mark};
    }
    return {};
}

// A word as an error message shows it: bytes outside printable ASCII as
// \xNN, so that the message stays one line of plain text, and a long word
// cut short, so that it stays a short line.
std::string shownWord(const std::string& w) {
    constexpr size_t longest = 40;
    std::string out;
    for (size_t j = 0; j < w.size() && j < longest; ++j) {
        const unsigned char c = static_cast<unsigned char>(w[j]);
        if (c >= 32 && c < 127) {
            out += char(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        }
    }
    if (w.size() > longest) out += "...";
    return out;
}

bool validShotName(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
    return true;
}
}  // namespace

bool readSeconds(const std::string& text, double& out) {
    // strtod alone would take hexadecimal, "inf", signs and leading spaces.
    size_t j = 0, digits = 0;
    auto digitsHere = [&] {
        size_t n = 0;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j, ++n;
        return n;
    };
    digits += digitsHere();
    if (j < text.size() && text[j] == '.') {
        ++j;
        digits += digitsHere();
    }
    if (digits == 0) return false;
    if (j < text.size() && (text[j] == 'e' || text[j] == 'E')) {
        ++j;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (digitsHere() == 0) return false;
    }
    if (j != text.size()) return false;
    out = std::strtod(text.c_str(), nullptr);
    return std::isfinite(out) && out >= 0 && out <= longestSeconds;
}

Script readScript(std::string_view script, size_t maxKeys) {
    Script out;
    double gap = Script::defaultGap, extra = 0;
    int line = 1, wordLine = 1;
    // A byte-order mark at the very start says UTF-8 and is no word.
    size_t i = script.starts_with("\xef\xbb\xbf") ? 3 : 0;
    auto fail = [&](const std::string& what) { throw ScriptError{line, what}; };
    // Each line is checked whole before its first word is read.
    auto checkLine = [&](size_t from) {
        const BadByte bad = badByte(script, from);
        const std::string byte = std::to_string(bad.byte);
        if (bad.kind == BadByte::Kind::notUtf8) fail(vertaalmet("geen UTF-8 op byte %s", {byte}));
        if (bad.kind == BadByte::Kind::nul) fail(vertaalmet("NUL op byte %s", {byte}));
        if (bad.kind == BadByte::Kind::mark)
            fail(vertaalmet("bytevolgordemarkering op byte %s: die mag alleen aan het begin van het script staan", {byte}));
    };
    checkLine(0);
    auto addKey = [&](const Key& k, bool timed, double seconds) {
        if (out.keys == maxKeys) fail(vertaalmet("meer dan %s toetsen", {std::to_string(maxKeys)}));
        ScriptItem it;
        it.key = k;
        it.timed = timed;
        it.delay = (timed ? seconds : gap) + extra;
        it.line = wordLine;
        extra = 0;
        out.items.push_back(it);
        ++out.keys;
    };
    // Reads the next white-space separated word; false at the end. An
    // argument stands on the line of its word: on a later line, or after a
    // comment, there is none.
    auto word = [&](std::string& w, bool argument = false) {
        for (;;) {
            while (i < script.size() && std::isspace(static_cast<unsigned char>(script[i]))) {
                if (script[i] == '\n') {
                    if (argument) return false;
                    ++line;
                    checkLine(i + 1);
                }
                ++i;
            }
            if (i < script.size() && script[i] == '#') {
                if (argument) return false;
                while (i < script.size() && script[i] != '\n') ++i;
                continue;
            }
            break;
        }
        if (i >= script.size()) return false;
        wordLine = line;
        w.clear();
        if (script[i] == '"') {
            w += '"';
            ++i;
            for (;;) {
                if (i >= script.size() || script[i] == '\n') fail(vertaalmet("een tekst zonder slotaanhalingsteken", {}));
                char c = script[i++];
                if (c == '\\') {
                    if (i >= script.size() || (script[i] != '"' && script[i] != '\\'))
                        fail(vertaalmet("in een tekst volgt op een backslash alleen \\\" of \\\\", {}));
                    w += '\\';
                    w += script[i++];
                    continue;
                }
                w += c;
                if (c == '"') break;
            }
            // A text may be followed by @S directly.
            while (i < script.size() && !std::isspace(static_cast<unsigned char>(script[i]))) w += script[i++];
            return true;
        }
        while (i < script.size() && !std::isspace(static_cast<unsigned char>(script[i]))) w += script[i++];
        return true;
    };

    std::string w;
    while (word(w)) {
        // An argument that is missing is reported on the line of its token.
        const int tokenLine = line;
        auto failHere = [&](const std::string& what) { throw ScriptError{tokenLine, what}; };
        if (w == "gap" || w == "wait") {
            std::string arg;
            double s = 0;
            if (!word(arg, true) || !readSeconds(arg, s)) failHere(vertaalmet("'%s' wil een aantal seconden, 0 tot 86400", {w}));
            if (w == "gap") gap = s;
            else extra += s;
            continue;
        }
        if (w == "shot" || w == "movie") {
            std::string name;
            if (!word(name, true) || !validShotName(name)) failHere(vertaalmet("'%s' wil een naam van letters, cijfers, '_' en '-'", {w}));
            if (name.size() > longestName)
                failHere(vertaalmet("'%s' wil een naam van hoogstens %s tekens", {w, std::to_string(longestName)}));
            ScriptItem it;
            it.kind = w == "shot" ? ScriptItem::Kind::shot : ScriptItem::Kind::movie;
            it.name = name;
            it.line = tokenLine;
            out.items.push_back(it);
            continue;
        }
        // A key token, maybe timed.
        bool timed = false;
        double seconds = 0;
        std::string token = w;
        if (token[0] == '"') {
            const size_t close = token.rfind('"');
            if (close + 1 < token.size()) {
                const std::string rest = token.substr(close + 1);
                if (rest[0] != '@' || !readSeconds(rest.substr(1), seconds)) fail(vertaalmet("ongeldig tekstwoord %s", {shownWord(w)}));
                timed = true;
                token = token.substr(0, close + 1);
            }
            std::string text;
            for (size_t j = 1; j + 1 < token.size(); ++j) {
                if (token[j] == '\\') ++j;
                text += token[j];
            }
            if (text.empty()) fail(vertaalmet("lege tekst", {}));
            // One key for each character, as a text typed at the keyboard gives them.
            bool first = true;
            for (size_t j = 0; j < text.size(); first = false) {
                const size_t from = j;
                nextUtf8(text, j);
                addKey(text.substr(from, j - from), timed && first, seconds);
            }
            continue;
        }
        const size_t at = token.rfind('@');
        if (at != std::string::npos && at > 0) {
            if (!readSeconds(token.substr(at + 1), seconds)) fail(vertaalmet("ongeldige getimede toets %s", {shownWord(w)}));
            timed = true;
            token = token.substr(0, at);
        }
        auto named = namedKeys().find(token);
        if (named != namedKeys().end()) addKey(named->second, timed, seconds);
        else if (token.size() == 1 || isUtf8Character(token)) addKey(token, timed, seconds);
        else fail(vertaalmet("onbekende toets %s", {shownWord(token)}));
    }
    out.lastDelay = gap + extra;
    return out;
}

std::string scriptWord(const Key& k) {
    for (const auto& [name, key] : namedKeys())
        if (key == k) return name;
    if (isUtf8Character(k)) return "\"" + k + "\"";
    // A line end, a NUL or a byte of UTF-8 on its own would not read back.
    if (k.size() != 1 || k[0] == '\n' || k[0] == '\0' || static_cast<unsigned char>(k[0]) >= 0x80) return {};
    const unsigned char c = static_cast<unsigned char>(k[0]);
    if (c == '"') return "\"\\\"\"";
    // A word alone, or a text of one character where a word would start a
    // comment or be white space or an odd byte.
    return c > ' ' && c < 127 && c != '#' ? k : "\"" + k + "\"";
}

std::string secondsWord(double seconds) {
    char buf[40];
    // Whole seconds as whole numbers, where %g would give 8.64e+04.
    if (seconds == std::floor(seconds) && seconds >= 0 && seconds <= 1e15) {
        std::snprintf(buf, sizeof buf, "%.0f", seconds);
        return buf;
    }
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, seconds);
        if (std::strtod(buf, nullptr) == seconds) break;
    }
    return buf;
}

namespace {
// A key that may stand in a text word: one character, no named key but space.
// A printable character, of ASCII or beyond it (one UTF-8 character, as the
// backends give a character typed as text).
bool textCharacter(const Key& k) {
    if (k.size() != 1) return isUtf8Character(k);
    const unsigned char c = static_cast<unsigned char>(k[0]);
    return c >= ' ' && c < 127;
}

std::string inText(char c) { return c == '"' || c == '\\' ? std::string{'\\', c} : std::string(1, c); }
std::string inText(const Key& k) { return k.size() == 1 ? inText(k[0]) : k; }
}  // namespace

void ScriptWriter::word(const std::string& w) {
    if (!text_.empty()) text_ += ' ';
    text_ += w;
    textAt_ = std::string::npos;
}

// A character waited for at the usual gap after another one joins its word:
// the reader gives the characters of a text after its first at the gap.
bool ScriptWriter::joinText(const Key& k) {
    if (textAt_ == std::string::npos || !textCharacter(k)) return false;
    if (text_[textAt_] != '"') {  // a bare character, maybe timed: it becomes a text
        const std::string time = text_.substr(text_.size() - textTime_);
        const char first = text_[textAt_];
        text_.resize(textAt_);
        text_ += '"' + inText(first) + '"' + time;
    }
    text_.insert(text_.size() - textTime_ - 1, inText(k));
    return true;
}

// `wait` words that make `base` seconds (a gap or a timed key's) into
// `seconds`, longer than a day: waits of a day and one for the rest, which
// the reader adds up to the same number.
void ScriptWriter::waits(double base, double seconds) {
    double extra = 0;
    while (base + (extra + longestSeconds) < seconds) {
        word("wait " + secondsWord(longestSeconds));
        extra += longestSeconds;
    }
    double rest = std::clamp(seconds - base - extra, 0.0, longestSeconds);
    for (int step = 0; step < 64 && base + (extra + rest) != seconds; ++step) {
        const double next = std::nextafter(rest, base + (extra + rest) < seconds ? longestSeconds : 0.0);
        if (next == rest) break;
        rest = next;
    }
    if (rest > 0) word("wait " + secondsWord(rest));
}

void ScriptWriter::waited(const Key& k, double delay) {
    if (delay > longestSeconds) {
        waits(gap_, delay);
    } else if (delay != gap_) {
        word("gap " + secondsWord(delay));
        gap_ = delay;
    }
    ++keys_;
    if (joinText(k)) return;
    const std::string w = scriptWord(k);
    word(w);
    if (textCharacter(k) && k != " ") {
        textAt_ = text_.size() - w.size();
        textTime_ = 0;
    }
}

void ScriptWriter::timed(const Key& k, double seconds) {
    if (seconds > longestSeconds) {
        waits(longestSeconds, seconds);
        seconds = longestSeconds;
    }
    const std::string w = scriptWord(k), at = "@" + secondsWord(seconds);
    ++keys_;
    word(w + at);
    if (textCharacter(k) && k != " ") {
        textAt_ = text_.size() - w.size() - at.size();
        textTime_ = at.size();
    }
}

void ScriptWriter::item(const ScriptItem& it) {
    if (it.kind != ScriptItem::Kind::key) return;
    if (it.timed) timed(it.key, it.delay);
    else waited(it.key, it.delay);
}

ScriptPlayer::ScriptPlayer(Script script, double start)
    : script_(std::move(script)), keysLeft_(script_.keys), now_(start), lastTaken_(start) {}

void ScriptPlayer::pass(double seconds) {
    if (seconds > 0) now_ += seconds;
}

const ScriptItem* ScriptPlayer::next() const {
    return next_ < script_.items.size() ? &script_.items[next_] : nullptr;
}

void ScriptPlayer::skip() { ++next_; }

Key ScriptPlayer::take() {
    lastTaken_ = now_;
    --keysLeft_;
    return script_.items[next_++].key;
}

Key ScriptPlayer::poll() {
    const ScriptItem* it = next();
    if (!it || it->kind != ScriptItem::Kind::key || !it->timed || now_ < lastTaken_ + it->delay) return {};
    return take();
}

Key ScriptPlayer::wait() {
    const double available = lastTaken_ + script_.items[next_].delay;
    if (now_ < available) now_ = available;
    return take();
}

void ScriptPlayer::polledElsewhere() { lastTaken_ = now_; }

void ScriptPlayer::waitedElsewhere(double delay) {
    now_ = std::max(now_, lastTaken_ + delay);
    lastTaken_ = now_;
}
