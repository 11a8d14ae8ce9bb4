#include "console/tune.h"

// PLACEHOLDER: stands in until the tune parser is built; every tune is silent.
std::vector<Note> parseTune(std::string_view) { return {}; }

double tuneSeconds(const std::vector<Note>& notes) {
    double t = 0;
    for (const Note& n : notes) t += n.soundSeconds + n.silentSeconds;
    return t;
}
