// The tune parser: music-macro notation to notes. Anything it does not know
// is skipped, so a malformed tune plays what it can.
#include "console/tune.h"

#include <cctype>
#include <cmath>
#include <string>

namespace {
constexpr double wholeNoteSeconds = 2.0;  // 120 quarter notes a minute
constexpr double lowestC = 65.4;          // C of octave 0, in Hz
constexpr int semitoneOf[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g

// Reads the digits at i, if any; -1 when there are none. Capped so that a long
// run of digits cannot overflow.
long number(std::string_view t, size_t& i) {
    if (i >= t.size() || !std::isdigit(static_cast<unsigned char>(t[i]))) return -1;
    long n = 0;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) {
        if (n < 100000) n = n * 10 + (t[i] - '0');
        ++i;
    }
    return n;
}
}  // namespace

std::vector<Note> parseTune(std::string_view text) {
    // Spaces mean nothing anywhere, not even inside a number.
    std::string tune;
    for (char c : text)
        if (c != ' ') tune += c;
    std::vector<Note> notes;
    int octave = 4;
    long length = 4;
    size_t i = 0;
    while (i < tune.size()) {
        const char c = char(std::tolower(static_cast<unsigned char>(tune[i++])));
        if (c == 'o') {
            const long n = number(tune, i);
            if (n >= 0) octave = n > 6 ? 6 : int(n);
        } else if (c == 'l') {
            const long n = number(tune, i);
            if (n >= 1 && n <= 64) length = n;
        } else if (c == 'p') {
            const long n = number(tune, i);
            if (n >= 1 && n <= 64) notes.push_back({0, 0, wholeNoteSeconds / double(n)});
        } else if (c == '>') {
            if (octave < 6) ++octave;
        } else if (c == '<') {
            if (octave > 0) --octave;
        } else if (c >= 'a' && c <= 'g') {
            int semitone = semitoneOf[c - 'a'];
            if (i < tune.size() && (tune[i] == '#' || tune[i] == '+')) {
                ++semitone;
                ++i;
            } else if (i < tune.size() && tune[i] == '-') {
                --semitone;
                ++i;
            }
            long n = number(tune, i);
            if (n < 1 || n > 64) n = length;
            const double seconds = wholeNoteSeconds / double(n);
            const double frequency = lowestC * std::pow(2.0, octave + semitone / 12.0);
            notes.push_back({frequency, seconds * 7.0 / 8.0, seconds / 8.0});
        }
    }
    return notes;
}

double tuneSeconds(const std::vector<Note>& notes) {
    double t = 0;
    for (const Note& n : notes) t += n.soundSeconds + n.silentSeconds;
    return t;
}
