#pragma once
// Films of the program, checked against what it showed: a backend that
// passes everything on to the script backend and keeps each picture the
// program shows, with its moment in virtual time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "console/backend/script/script.h"
#include "support/gifread.h"

class Kijker : public Backend {
public:
    struct Getoond {
        double tijd;     // virtual seconds when it was shown
        int genomen;     // keys taken before it
        std::vector<Rgb> rgb;
    };

    // Keeps the pictures shown once `vanafToets` keys have been taken.
    Kijker(ScriptBackend& script, int vanafToets) : script_(script), vanaf_(vanafToets) {}

    Key pollKey(const Screen& s) override { return script_.pollKey(s); }
    Key waitKey(const Screen& s) override {
        toon(s);
        const Key k = script_.waitKey(s);
        toetsGenomen.push_back(script_.now());
        return k;
    }
    void sleep(const Screen& s, double seconds) override {
        toon(s);
        script_.sleep(s, seconds);
    }
    void frameEnd(const Screen& s) override {
        toon(s);
        script_.frameEnd(s);
    }
    void play(const Screen& s, std::string_view tune, const std::vector<Note>& notes) override {
        toon(s);
        script_.play(s, tune, notes);
    }
    double clock() override { return script_.clock(); }
    [[noreturn]] void endProgram(const Screen& s) override {
        script_.endProgram(s);
        std::abort();  // it never returns
    }

    std::vector<Getoond> getoond;
    std::vector<double> toetsGenomen;  // virtual time at which each key was taken

private:
    ScriptBackend& script_;
    int vanaf_;
    void toon(const Screen& s) {
        if (script_.keysTaken() >= vanaf_) getoond.push_back({script_.now(), script_.keysTaken(), shownColours(s)});
    }
};

// The film holds the pictures shown, consecutive equal ones taken as one, in
// the same order, each ending within 0.005 s of its moment counted from the
// first, the last one at `einde`; no frame lasts under two hundredths: a
// picture shown for less is left out, its time going to the next, and the
// last lasts at least two.
void verwachtFilm(const GifFilm& film, const std::vector<Kijker::Getoond>& getoond, double einde);

// A new, empty folder under the temporary folder, of this test process's
// own (test runs side by side, from other build folders, never share it),
// removed when the process ends.
std::filesystem::path eigenMap(const std::string& naam);

// The RGB pixels of a PNG; empty when it cannot be read.
std::vector<Rgb> leesPng(const std::string& pad);
