#pragma once
// Room figures/: the figures and their network computations; it uses render/, curves/, state/ and console/.
// A long computation by rows of a grid that can be stopped: the rows go over
// the threads, and between its rows the calling thread looks for Escape and
// tells how far it is.
#include <functional>

// Computes rij(m) for m = 0 .. rijen-1, each row on one thread; false when
// Escape ended it, within a row of each thread. The program's end (the
// window closed, Ctrl+C) ends it the same way and goes on to the end of the
// program. Once the rows take longer than half a second, row 30 shows how
// far they are, and is blank again at the end.
bool rekenrijen(int rijen, long long perrij, const std::function<void(int)>& rij);

// Seconds from the start of a computation to its first "busy" line.
inline constexpr double bezigna = 0.5;
