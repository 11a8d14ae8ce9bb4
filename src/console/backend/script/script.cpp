#include "console/backend/script/script.h"

#include <cmath>
#include <cstdio>
#include <fstream>

#include "console/cp437.h"


ScriptBackend::ScriptBackend(std::string_view script, std::string outdir, double clockStart)
    : player_(readScript(script), clockStart), outdir_(std::move(outdir)) {
    startMovies();
}

ScriptBackend::~ScriptBackend() = default;

Key ScriptBackend::taken(Key k) {
    ++keysTaken_;
    if (movieClosing_) endMovie(player_.now());
    startMovies();
    return k;
}

// A film starts once every key before it has been taken.
void ScriptBackend::startMovies() {
    while (player_.next() && player_.next()->kind == ScriptItem::Kind::movie) {
        const std::string name = player_.next()->name;
        player_.skip();
        endMovie(player_.now());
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
    if (movie_ && !movieClosing_) movie_->frame(s, player_.now());
}

Key ScriptBackend::pollKey(const Screen&) {
    Key k = player_.poll();
    return k.empty() ? k : taken(k);
}

void ScriptBackend::takeShots(const Screen& s) {
    while (player_.next() && player_.next()->kind == ScriptItem::Kind::shot) {
        const std::string name = player_.next()->name;
        player_.skip();
        shot(s, name);
        startMovies();
    }
}

Key ScriptBackend::waitKey(const Screen& s) {
    takeShots(s);
    showing(s);
    if (!player_.next()) {
        shot(s, "final");
        // The last picture lasts as long as the wait for one more key would.
        endMovie(player_.now() + player_.lastDelay());
        throw ScriptExhausted{};
    }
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
    const double now = player_.now();
    tunes_.push_back({std::fmod(now, 86400.0), std::string(tune)});
    if (!outdir_.empty()) {
        std::ofstream log(outdir_ + "/tunes.log", std::ios::app);
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "%.2f ", std::fmod(now, 86400.0));
        log << stamp << tune << '\n';
    }
    player_.pass(tuneSeconds(notes));
}

double ScriptBackend::clock() { return std::fmod(player_.now(), 86400.0); }

void ScriptBackend::endProgram(const Screen& s) {
    shot(s, "final");
    endMovie(player_.now() + player_.lastDelay());
    throw ProgramEnd{0};
}

void ScriptBackend::shot(const Screen& s, const std::string& name) {
    if (movie_ && !movieClosing_) {
        movie_->frame(s, player_.now());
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
            out += cell.showsBlank() ? '.' : "0123456789abcdef"[cell.color & 15];
        }
        out += '\n';
    }
    return out;
}
