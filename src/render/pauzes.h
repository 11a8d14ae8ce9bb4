#pragma once
// Real-time lengths of the drawing pauses of the main build, in seconds.
constexpr double beeldpauze = 0.05;  // each of the two pauses of a figure frame
constexpr double scanpauze = 0.02;   // after each step of a scan pass
