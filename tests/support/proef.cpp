/*
 * Resets the program's global state and screen before handing the console a script backend, then
 * reads text cells and pixels back for tests to check.
 */
#include "support/proef.h"

#include "figures/figuurlijsten.h"
#include "state/toestand.h"

Proef::Proef(std::string_view keys, double clockStart) : clockStart_(clockStart) {
    beginwaarden();
    lijsten = Figuurlijsten{};  // the typed function's last text lives as long as the run
    screen = Screen{};
    script_ = std::make_unique<ScriptBackend>(keys, "", clockStart);
    setBackend(script_.get());
}

// This runs before script_ is destroyed, so the console drops its pointer first.
Proef::~Proef() { setBackend(nullptr); }

void Proef::keys(std::string_view keys) {
    // The new script starts at the old one's virtual time, so time does not jump back.
    const double now = script_ ? script_->now() : clockStart_;
    script_ = std::make_unique<ScriptBackend>(keys, "", now);
    setBackend(script_.get());
}

std::string tekst(int row, int column, int count) {
    std::string out;
    // Stops at the last column: tekst(1, 78, 5) gives three characters.
    for (int c = column; c < column + count && c <= textColumns; ++c) {
        const TextCell& cell = screen.cell(row, c);
        out += (!cell.printed || cell.color == 0) ? ' ' : char(cell.ch);
    }
    return out;
}

std::string rij(int row) { return tekst(row, 1, textColumns); }

int kleur(int row, int column) {
    const TextCell& cell = screen.cell(row, column);
    return cell.printed ? cell.color : -1;
}

int pixelkleur(int x, int y) { return screen.pixel(x, y); }

int tel(int colour) {
    int n = 0;
    for (uint8_t p : screen.pixels) n += (p == colour);
    return n;
}
