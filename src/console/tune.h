#pragma once
// Room console/: the platform services under the whole program; it includes no room above it.
// Music-macro notation: o<n> octave 0..6, l<n> length 1/n, p<n> pause 1/n,
// a..g notes, > and < octave up and down. 120 quarter notes a minute; a note
// sounds 7/8 of its length; start octave 4, start length 4.
#include <string_view>
#include <vector>

struct Note {
    double frequency;      // Hz; 0 for a pause
    double soundSeconds;   // how long it sounds
    double silentSeconds;  // the silence after it
};

std::vector<Note> parseTune(std::string_view tune);
double tuneSeconds(const std::vector<Note>& notes);
