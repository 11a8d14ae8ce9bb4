/*
 * Runs a program without a display: a script supplies the keys, a virtual clock supplies the time,
 * and the screen goes to files. Waits, sleeps, frames and tunes move the clock; nothing here
 * really sleeps. Each key handed out passes through taken(), which closes a finished film and
 * starts those the script names next. Shots are taken only when the program waits for a key, and
 * once more at the end. Both endings, a script run dry and a program that stops, go through end()
 * and leave by an exception.
 */
#include "console/backend/script/script.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <stdexcept>

#include "console/backend/picture/nieuwbestand.h"
#include "console/backend/picture/svg.h"
#include "console/cp437.h"
#include "console/taal.h"
#include "console/utf8.h"

namespace {
// Every shot and film has a name of its own: a second one would overwrite
// the first, and `final` is the shot taken at the end.
Script eigenNamen(Script script) {
    std::map<std::string, int> shots, films;
    for (const ScriptItem& it : script.items) {
        if (it.kind == ScriptItem::Kind::key) continue;
        const bool shot = it.kind == ScriptItem::Kind::shot;
        if (shot && it.name == "final")
            throw ScriptError{it.line, vertaalmet("'shot final' wordt aan het eind van elk script genomen: kies een andere naam", {})};
        // emplace keeps the first entry, so on a repeat `eerder` still holds the line of the
        // earlier use. A shot and a film may share a name, since each kind has its own map.
        auto [eerder, nieuw] = (shot ? shots : films).emplace(it.name, it.line);
        if (!nieuw)
            throw ScriptError{it.line, vertaalmet("%s %s wordt al op regel %s genomen",
                                                  {shot ? "shot" : "movie", it.name, std::to_string(eerder->second)})};
    }
    return script;
}
}  // namespace

std::string readScriptText(const std::string& path) {
    const bool standardInput = path == "-";
    const std::string shown = standardInput ? vertaalmet("de standaardinvoer", {}) : path;
    auto failed = [&](int error) { return std::runtime_error(vertaalmet("kan %s niet lezen: %s", {shown, std::strerror(error)})); };
    const int fd = standardInput ? 0 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw failed(errno);
    struct stat st {};
    int error = 0;
    // A folder opens, and on some systems even reads as empty.
    if (::fstat(fd, &st) != 0) error = errno;
    else if (S_ISDIR(st.st_mode)) error = EISDIR;
    std::string text;
    char buffer[65536];
    // A regular file is refused on its size before any reading; a pipe has no such size, so the
    // loop checks again after each piece.
    bool tooLarge = error == 0 && S_ISREG(st.st_mode) && size_t(st.st_size) > largestScript;
    while (error == 0 && !tooLarge) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) text.append(buffer, size_t(n)), tooLarge = text.size() > largestScript;
        else if (n == 0) break;
        else if (errno != EINTR) error = errno;
    }
    // The error number was saved before this, so close cannot change what is reported.
    if (!standardInput) ::close(fd);
    if (error) throw failed(error);
    if (tooLarge)
        throw std::runtime_error(vertaalmet("kan %s niet lezen: groter dan %s MB", {shown, std::to_string(largestScript >> 20)}));
    return text;
}

ScriptBackend::ScriptBackend(std::string_view script, std::string outdir, double clockStart)
    : player_(eigenNamen(readScript(script)), clockStart), outdir_(std::move(outdir)) {
    startMovies();
}

ScriptBackend::~ScriptBackend() = default;

// The player has already moved its clock to the moment of this key, so a closing film's last
// picture lasts exactly until then.
Key ScriptBackend::taken(Key k) {
    ++keysTaken_;
    if (movieClosing_) endMovie(player_.now());
    startMovies();
    return k;
}

// A film starts once every key before it has been taken.
void ScriptBackend::startMovies() {
    // Film words are used up even with an empty outdir; otherwise one would stay in front and
    // block the keys behind it.
    while (player_.next() && player_.next()->kind == ScriptItem::Kind::movie) {
        const std::string name = player_.next()->name;
        player_.skip();
        endMovie(player_.now());
        if (!outdir_.empty()) movie_ = std::make_unique<GifRecorder>(outdir_ + "/" + name + ".gif");
    }
}

void ScriptBackend::endMovie(double seconds) {
    if (!movie_) return;
    // The member is emptied before finish runs, so if that throws, a later call does not finish
    // the same film again.
    std::unique_ptr<GifRecorder> m = std::move(movie_);
    movieClosing_ = false;
    m->finish(seconds);
}

// The screen is shown now; a film being recorded keeps it from here on.
void ScriptBackend::showing(const Screen& s) {
    if (movie_ && !movieClosing_) movie_->frame(s, player_.now());
}

// A shot standing next in the script makes the poll come back empty: timed keys behind it stay out
// of reach until the program waits.
Key ScriptBackend::pollKey(const Screen&) {
    Key k = player_.poll();
    return k.empty() ? k : taken(k);
}

void ScriptBackend::takeShots(const Screen& s) {
    while (player_.next() && player_.next()->kind == ScriptItem::Kind::shot) {
        const std::string name = player_.next()->name;
        player_.skip();
        shot(s, name);
        // With `shot a movie b shot c`, film b starts here and shot c then gives it its picture
        // and sets it closing.
        startMovies();
    }
}

Key ScriptBackend::waitKey(const Screen& s) {
    takeShots(s);
    showing(s);
    if (!player_.next()) {
        end(s);
        throw ScriptExhausted{};
    }
    // The next item is surely a key here, as wait() requires: films and shots in front of it have
    // been passed.
    return taken(player_.wait());
}

void ScriptBackend::sleep(const Screen& s, double seconds) {
    showing(s);
    player_.pass(seconds);
}

void ScriptBackend::frameEnd(const Screen& s) {
    showing(s);
    ++frames_;
    player_.pass(1.0 / 60.0);
}

void ScriptBackend::play(const Screen& s, std::string_view tune, const std::vector<Note>& notes) {
    showing(s);
    // The start time is noted before the clock moves on by the tune's length.
    tunes_.push_back({std::fmod(player_.now(), 86400.0), std::string(tune)});
    player_.pass(tuneSeconds(notes));
}

double ScriptBackend::clock() { return std::fmod(player_.now(), 86400.0); }

void ScriptBackend::endProgram(const Screen& s) {
    // A leftover shot counts too, not just a key.
    if (player_.next()) unusedLine_ = player_.next()->line;
    end(s);
    throw ProgramEnd{0};
}

// The script ran out or the program ended: the last shot, the film closed,
// the tunes written down.
void ScriptBackend::end(const Screen& s) {
    shot(s, "final");
    // The last picture lasts as long as the wait for one more key would.
    endMovie(player_.now() + player_.lastDelay());
    if (outdir_.empty()) return;
    std::string log;
    for (const Played& p : tunes_) {
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "%.2f ", p.time);
        log += stamp + p.tune + '\n';
    }
    schrijfBestand(outdir_ + "/tunes.log", log);
}

void ScriptBackend::shot(const Screen& s, const std::string& name) {
    // A second shot before the next key adds no picture to a film that is already closing.
    if (movie_ && !movieClosing_) {
        movie_->frame(s, player_.now());
        movieClosing_ = true;
    }
    shots_.push_back(name);
    if (outdir_.empty()) return;
    const std::string base = outdir_ + "/" + name;
    writePng(base + ".png", s);
    schrijfBestand(base + ".txt", screenText(s));
    schrijfBestand(base + ".col", screenColours(s));
    // The listener is called only after the file has been written.
    if (svgWritten) svgWritten(base + ".svg", writeSvg(base + ".svg", s));
}

std::string screenText(const Screen& s) {
    std::string out;
    for (int r = 1; r <= textRows; ++r) {
        for (int c = 1; c <= textColumns; ++c) {
            const TextCell& cell = s.cell(r, c);
            appendUtf8(out, cell.showsBlank() ? U' ' : cp437ToUnicode[cell.ch]);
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
            // Only the low four bits count: colour 30 gives 14, written as `e`.
            out += cell.showsBlank() ? '.' : "0123456789abcdef"[cell.color & 15];
        }
        out += '\n';
    }
    return out;
}
