#pragma once
// Room state/: the run state under curves/, render/ and figures/; it uses console/ only.
// The drawing pauses. The main build pauses for fixed real-time lengths; the
// variant build waits on the clock instead, at its own places.
constexpr double beeldpauze = 0.05;  // seconds: each of the two pauses of a figure frame
constexpr double scanpauze = 0.02;   // seconds: after each step of a scan pass

// A wait on the clock: notes the clock, and ends as soon as the elapsed time
// reaches the given seconds. The clock returns to 0 at midnight; elapsed time
// is measured across it, so a wait that starts just before midnight lasts no
// longer than any other.
void klokwacht(float seconden);
