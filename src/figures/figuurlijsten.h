#pragma once
// Room figures/: the figures and their network computations; it uses render/, curves/, state/ and console/.
// The parameters the figure dialogs keep for their computations: each
// figure's own lists, which stay until that figure's dialog runs again.
#include <string>
#include <vector>

#include "figures/formule.h"
#include "figures/wandelingen.h"

// The typed function and its grid: cartesian (line m at constant x2, line n
// at constant x1, over a rectangle) or polar (line m at constant angle, line
// n at constant radius, over a disc or ring).
struct Eigenfunctie {
    std::string tekst;  // as typed (UTF-8), without the spaces around it
    // The function typed last in this run, accepted: the next visit's default.
    std::string laatste;
    Formule formule;
    bool polair = false;
    float x1van = 0, x1tot = 0, x2van = 0, x2tot = 0;  // cartesian
    float rvan = 0, rtot = 0;                          // polar
};

struct Figuurlijsten {
    float hoekstap = 0;  // radians between lines m, shared by the four polar figures
    Lijst strcirkel, strdubbelhyperbool, strparabool, strcubischeparabool;  // radius of line n

    Lijst x1exponentieel;  // x1 of line n
    float x2stap = 0;      // x2 between lines m of the exponential

    Lijst x1cosinus, x2cosinus;  // x1 of line n, x2 of line m

    // The pole figures: sized by the dialog, filled from the built-in values
    // by the reading step before every computation.
    std::vector<float> x1cosecans, x2cosecans;
    std::vector<float> x1tangens, x2tangens;

    Eigenfunctie eigen;
};

extern Figuurlijsten lijsten;

// The highest index a computation loop reaches for a count: the largest whole
// number not above it, and never past the dimensioned grid (a fractional
// count rounds the grid up while the loop stops below it).
int lushoogste(float telling, int rasterhoogste);
