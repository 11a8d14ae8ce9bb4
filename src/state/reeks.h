#pragma once
// Room state/: the run state under curves/, render/ and figures/; it uses console/ only.
// The state of the rotation series being drawn: its angle, its frame count,
// whether Escape cut it short and whether it is paused.
#include <array>
#include <cstdint>

#include "console/keys.h"

// The turns made by hand while paused, on top of the series' own turn: the
// six coordinate planes x1-x2, y1-y2, x1-y1, x2-y2, x1-y2, x2-y1 (planes 1 to
// 6, the planes of rotation modes 5 to 10) come in pairs of a plane and its
// complement (1-2, 3-4, 5-6), whose turns commute. The turn being made is a
// pair with an angle in each of its planes, running sums in degrees as the
// series' angle is; a turn in another pair folds it into the turns before,
// one 4 x 4 rotation of the axes x1, x2, y1, y2 in single precision as the
// rest of the projection is.
struct Handdraai {
    std::array<float, 16> eerder{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};  // row-major
    int paar = -1;          // the pair turned now, 0 to 2; -1 none
    float hoek[2] = {0, 0};  // its angles in degrees, in plane 2 * paar + 1 and 2 * paar + 2
    bool aan = false;       // some turn by hand is in force
};

struct Reeks {
    float rothoek = 0;      // rotation angle of the frame in degrees; 360 ends the series
    float beeldnr = 0;      // frame counter of the series, the first frame is 1
    float onderbreken = 0;  // 1: Escape was seen while drawing or scanning this frame
    float legende = 0;      // 1: the legend was printed in this frame
    bool pauzeren = false;    // Space was seen while drawing: pause once this frame is complete
    bool gepauzeerd = false;  // paused: frames are drawn by hand, without scan, waits or polls
    int16_t handvlak = 0;     // the plane the hand turns while paused: 0 the series' own turn, 1 to 6
    Handdraai hand;           // the turns by hand, kept for the rest of the series
    bool handgetoond = false; // row 2 shows the turns by hand (the null figure does not clear it)
    // Images of the previous null-figure frame, kept from series to series.
    float oux1 = 0, ovx1 = 0, oux2 = 0, ovx2 = 0, ouy1 = 0, ovy1 = 0, ouy2 = 0, ovy2 = 0;
};

extern Reeks reeks;

// The series' own look for a key while it draws, in place of pollKey: Space
// asks for the pause and is no key to the frame (no key for the scan to skip
// its passes on), and from then on the frame takes no more keys, so that
// what comes after it (a drag's degrees) waits for the pause. A frame drawn
// while paused takes none: the pause reads them.
Key reekstoets();
