#pragma once
// Test fixture: the program back at its start, on a cleared screen, with the
// script backend reading the given keys.
#include <memory>
#include <string>
#include <string_view>

#include "console/backend/script/script.h"
#include "console/console.h"

class Proef {
public:
    explicit Proef(std::string_view keys = "", double clockStart = 36000.0);
    ~Proef();
    Proef(const Proef&) = delete;
    Proef& operator=(const Proef&) = delete;

    ScriptBackend& script() { return *script_; }
    // Gives the backend a new key script, keeping the program state.
    void keys(std::string_view keys);

private:
    std::unique_ptr<ScriptBackend> script_;
    double clockStart_;
};

// Text of the screen's shadow: count characters from row, column (counted
// from 1), with cells in colour 0 or never printed as spaces.
std::string tekst(int row, int column, int count);
std::string rij(int row);                   // the whole row, 80 characters
int kleur(int row, int column);             // colour of a printed cell, -1 if never printed
int pixelkleur(int x, int y);
int tel(int colour);                        // pixels of a colour on the whole screen
