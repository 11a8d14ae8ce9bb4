#include "console/backend/script/script.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>

#include "console/cp437.h"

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

bool parseSeconds(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out) && out >= 0 && out <= longestSeconds;
}

// A word as an error message shows it: bytes outside printable ASCII as
// \xNN, so that the message stays one line of plain text.
std::string shownWord(const std::string& w) {
    std::string out;
    for (unsigned char c : w) {
        if (c >= 32 && c < 127) {
            out += char(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        }
    }
    return out;
}

bool validShotName(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
    return true;
}

void appendUtf8(std::string& out, char32_t u) {
    if (u < 0x80) {
        out += char(u);
    } else if (u < 0x800) {
        out += char(0xC0 | (u >> 6));
        out += char(0x80 | (u & 0x3F));
    } else {
        out += char(0xE0 | (u >> 12));
        out += char(0x80 | ((u >> 6) & 0x3F));
        out += char(0x80 | (u & 0x3F));
    }
}

bool showsSpace(const TextCell& c) {
    return !c.printed || c.color == 0 || c.ch == ' ' || c.ch == 0 || c.ch == 255;
}
}  // namespace

ScriptBackend::ScriptBackend(std::string_view script, std::string outdir, double clockStart)
    : outdir_(std::move(outdir)), now_(clockStart), lastTaken_(clockStart) {
    double gap = 0.25, extra = 0;
    int line = 1;
    size_t i = 0;
    auto fail = [&](const std::string& what) { throw ScriptError{line, what}; };
    auto addKey = [&](const Key& k, bool timed, double seconds) {
        Item it;
        it.key = k;
        it.timed = timed;
        it.delay = (timed ? seconds : gap) + extra;
        extra = 0;
        items_.push_back(it);
    };
    // Reads the next white-space separated word; false at the end.
    auto word = [&](std::string& w) {
        for (;;) {
            while (i < script.size() && std::isspace(static_cast<unsigned char>(script[i]))) {
                if (script[i] == '\n') ++line;
                ++i;
            }
            if (i < script.size() && script[i] == '#') {
                while (i < script.size() && script[i] != '\n') ++i;
                continue;
            }
            break;
        }
        if (i >= script.size()) return false;
        w.clear();
        if (script[i] == '"') {
            w += '"';
            ++i;
            for (;;) {
                if (i >= script.size() || script[i] == '\n') fail("unterminated text");
                char c = script[i++];
                if (c == '\\') {
                    if (i >= script.size() || (script[i] != '"' && script[i] != '\\'))
                        fail("only \\\" and \\\\ may follow a backslash in text");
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
            if (!word(arg) || !parseSeconds(arg, s)) failHere("'" + w + "' needs a number of seconds, 0 to 86400");
            if (w == "gap") gap = s;
            else extra += s;
            continue;
        }
        if (w == "shot" || w == "movie") {
            std::string name;
            if (!word(name) || !validShotName(name)) failHere("'" + w + "' needs a name of letters, digits, '_' and '-'");
            Item it;
            it.kind = w == "shot" ? Item::Kind::shot : Item::Kind::movie;
            it.name = name;
            items_.push_back(it);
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
                if (rest[0] != '@' || !parseSeconds(rest.substr(1), seconds)) fail("bad text token " + shownWord(w));
                timed = true;
                token = token.substr(0, close + 1);
            }
            std::string text;
            for (size_t j = 1; j + 1 < token.size(); ++j) {
                if (token[j] == '\\') ++j;
                text += token[j];
            }
            if (text.empty()) fail("empty text");
            for (size_t j = 0; j < text.size(); ++j) addKey(std::string(1, text[j]), timed && j == 0, seconds);
            continue;
        }
        const size_t at = token.rfind('@');
        if (at != std::string::npos && at > 0) {
            if (!parseSeconds(token.substr(at + 1), seconds)) fail("bad timed key " + shownWord(w));
            timed = true;
            token = token.substr(0, at);
        }
        auto named = namedKeys().find(token);
        if (named != namedKeys().end()) addKey(named->second, timed, seconds);
        else if (token.size() == 1) addKey(token, timed, seconds);
        else fail("unknown key " + shownWord(token));
    }
    lastDelay_ = gap + extra;
    startMovies();
}

ScriptBackend::~ScriptBackend() = default;

size_t ScriptBackend::keysLeft() const {
    size_t n = 0;
    for (size_t j = next_; j < items_.size(); ++j)
        if (items_[j].kind == Item::Kind::key) ++n;
    return n;
}

Key ScriptBackend::take() {
    lastTaken_ = now_;
    ++keysTaken_;
    const Key k = items_[next_++].key;
    if (movieClosing_) endMovie(now_);
    startMovies();
    return k;
}

// A film starts once every key before it has been taken.
void ScriptBackend::startMovies() {
    while (next_ < items_.size() && items_[next_].kind == Item::Kind::movie) {
        const std::string name = items_[next_++].name;
        endMovie(now_);
        if (!outdir_.empty()) movie_ = std::make_unique<GifRecorder>(outdir_ + "/" + name + ".gif");
    }
}

void ScriptBackend::endMovie(double seconds) {
    if (!movie_) return;
    std::unique_ptr<GifRecorder> m = std::move(movie_);
    movieClosing_ = false;
    m->finish(seconds);
}

// The screen is shown now; a film being recorded keeps it from here on.
void ScriptBackend::showing(const Screen& s) {
    if (movie_ && !movieClosing_) movie_->frame(s, now_);
}

Key ScriptBackend::pollKey(const Screen&) {
    if (next_ >= items_.size()) return {};
    const Item& it = items_[next_];
    if (it.kind != Item::Kind::key || !it.timed || now_ < lastTaken_ + it.delay) return {};
    return take();
}

void ScriptBackend::takeShots(const Screen& s) {
    while (next_ < items_.size() && items_[next_].kind == Item::Kind::shot) {
        shot(s, items_[next_++].name);
        startMovies();
    }
}

Key ScriptBackend::waitKey(const Screen& s) {
    takeShots(s);
    showing(s);
    if (next_ >= items_.size()) {
        shot(s, "final");
        // The last picture lasts as long as the wait for one more key would.
        endMovie(now_ + lastDelay_);
        throw ScriptExhausted{};
    }
    const double available = lastTaken_ + items_[next_].delay;
    if (now_ < available) now_ = available;
    return take();
}

void ScriptBackend::sleep(const Screen& s, double seconds) {
    showing(s);
    if (seconds > 0) now_ += seconds;
}

void ScriptBackend::frameEnd(const Screen& s) {
    showing(s);
    ++frames_;
    now_ += 1.0 / 60.0;
}

void ScriptBackend::play(const Screen& s, std::string_view tune, const std::vector<Note>& notes) {
    showing(s);
    tunes_.push_back({std::fmod(now_, 86400.0), std::string(tune)});
    if (!outdir_.empty()) {
        std::ofstream log(outdir_ + "/tunes.log", std::ios::app);
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "%.2f ", std::fmod(now_, 86400.0));
        log << stamp << tune << '\n';
    }
    now_ += tuneSeconds(notes);
}

double ScriptBackend::clock() { return std::fmod(now_, 86400.0); }

void ScriptBackend::endProgram(const Screen& s) {
    shot(s, "final");
    endMovie(now_ + lastDelay_);
    throw ProgramEnd{0};
}

void ScriptBackend::shot(const Screen& s, const std::string& name) {
    if (movie_ && !movieClosing_) {
        movie_->frame(s, now_);
        movieClosing_ = true;
    }
    shots_.push_back(name);
    if (outdir_.empty()) return;
    const std::string base = outdir_ + "/" + name;
    if (!writePng(base + ".png", s)) throw std::runtime_error("cannot write " + base + ".png");
    std::ofstream(base + ".txt") << screenText(s);
    std::ofstream(base + ".col") << screenColours(s);
}

std::string screenText(const Screen& s) {
    std::string out;
    for (int r = 1; r <= textRows; ++r) {
        for (int c = 1; c <= textColumns; ++c) {
            const TextCell& cell = s.cell(r, c);
            appendUtf8(out, showsSpace(cell) ? U' ' : cp437ToUnicode[cell.ch]);
        }
        out += '\n';
    }
    return out;
}

std::string screenColours(const Screen& s) {
    std::string out;
    for (int r = 1; r <= textRows; ++r) {
        for (int c = 1; c <= textColumns; ++c) {
            const TextCell& cell = s.cell(r, c);
            out += showsSpace(cell) ? '.' : "0123456789abcdef"[cell.color & 15];
        }
        out += '\n';
    }
    return out;
}
