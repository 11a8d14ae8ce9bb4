#pragma once
// Room figures/: the figures and their network computations; it uses render/, curves/, state/ and console/.
// Figure 11's network made ready to draw, once per drawing, after its points
// are computed: a removable singularity on the grid takes the value its
// surroundings give it, and the segments that bend or jump too much for a
// straight line are refined, into netwerk.fijn.
#include "figures/figuurlijsten.h"

class Bezigregel;

// Row by row over the threads, as the points are computed; false when Escape
// stopped it (nothing refined then). With bezig, its passes are the share
// van .. tot of that computation's busy line.
bool verfijneigenfunctie(const Eigenfunctie& e, float mmax, float nmax, Bezigregel* bezig = nullptr, int van = 0,
                         int tot = 100);

// The most refined points a row of the grid may add: the whole stays within
// some two million points (about 55 MB with their projection and segments)
// on any grid, and a row past its share draws the rest of its segments
// straight.
int fijnpuntenperrij(int rijen);
