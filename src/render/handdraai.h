#pragma once
// Room render/: projecting and drawing frames and series; it uses curves/, state/ and console/.
// Turning the network by hand in the six coordinate planes: the turns made
// while paused compose into a rotation of the four axes' images, applied on
// top of the series' own images at its angle. Pure functions but the last.
#include <string>

#include "render/assenbeelden.h"
#include "state/reeks.h"

// The plane's name, "x1-x2" for plane 1 .. "x2-y1" for plane 6; the series'
// own turn (0) has none.
std::string vlaknaam(int vlak);
// The plane a vertical drag turns while plane vlak is chosen: x1-x2 with
// y1-y2, x1-y1 with x2-y2, x1-y2 with x2-y1.
int complement(int vlak);

// A further turn of `graden` degrees in plane vlak (1..6), after the turns in h.
void handdraai(Handdraai& h, int vlak, float graden);
// Whether the turns in h move anything (turned on and back, nothing is left).
bool handaan(const Handdraai& h);
// The images b turned by every turn in h, in the order they were made.
Assenbeelden handgedraaid(const Assenbeelden& b, const Handdraai& h);
// What row 2 says of the turns by hand: "+ hand", and the turn's planes and
// angles where it is one pair's and they fit in `breedte` columns.
std::string handtekst(const Handdraai& h, size_t breedte);
