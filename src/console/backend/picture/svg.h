#pragma once
// Room console/backend/: seen by the console only through backend.h; knows only its types.
// The screen as a vector drawing: SVG 1.1 made from the screen's record of
// what was drawn (screen.h), the same picture at any size. A 640x480
// viewBox, one pixel a unit; the background in what colour 0 shows; the
// lines as strokes one unit wide between the pixels' centres, runs of one
// colour as one path; points and fills as unit squares; the text as text,
// each run of a row in one colour one element in a monospace font sized to
// the 8x16 cells, so that it can be selected and searched, in Unicode.
// Drawn in the record's order, so that what was drawn over stays under;
// a cell printed again later is left out, for the later one covers it whole.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "console/screen.h"

// Past this size a drawing is large for most viewers (the 2000 x 2000
// network draws 8 million segments); it is written all the same, and the
// window and the replay tool say so.
constexpr size_t largeSvg = size_t(32) << 20;

// The drawing, handed out in pieces of about a megabyte, in order.
void svgTo(const Screen& s, const std::function<void(std::string_view)>& out);
std::string svgOf(const Screen& s);

// Writes the drawing to path, whole or not at all (see nieuwbestand.h); with
// exclusive, only where path does not exist yet. Throws SchrijfFout with the
// reason. Returns its size in bytes.
size_t writeSvg(const std::string& path, const Screen& s, bool exclusive = false);
