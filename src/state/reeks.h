#pragma once
// Room state/: the run state under curves/, render/ and figures/; it uses console/ only.
// The state of the rotation series being drawn: its angle, its frame count,
// whether Escape cut it short and whether it is paused.
#include "console/keys.h"

struct Reeks {
    float rothoek = 0;      // rotation angle of the frame in degrees; 360 ends the series
    float beeldnr = 0;      // frame counter of the series, the first frame is 1
    float onderbreken = 0;  // 1: Escape was seen while drawing or scanning this frame
    float legende = 0;      // 1: the legend was printed in this frame
    bool pauzeren = false;    // Space was seen while drawing: pause once this frame is complete
    bool gepauzeerd = false;  // paused: frames are drawn by hand, without scan, waits or polls
    // Images of the previous null-figure frame, kept from series to series.
    float oux1 = 0, ovx1 = 0, oux2 = 0, ovx2 = 0, ouy1 = 0, ovy1 = 0, ouy2 = 0, ovy2 = 0;
};

extern Reeks reeks;

// The series' own look for a key while it draws, in place of pollKey: Space
// asks for the pause, and from then on the frame takes no more keys, so that
// what comes after it (a drag's degrees) waits for the pause. A frame drawn
// while paused takes none: the pause reads them.
Key reekstoets();
