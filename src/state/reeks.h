#pragma once
// Room state/: the run state under curves/, render/ and figures/; it uses console/ only.
// The state of the rotation series being drawn: its angle, its frame count
// and whether Escape cut it short.

struct Reeks {
    float rothoek = 0;      // rotation angle of the frame in degrees; 360 ends the series
    float beeldnr = 0;      // frame counter of the series, the first frame is 1
    float onderbreken = 0;  // 1: Escape was seen while drawing or scanning this frame
    float legende = 0;      // 1: the legend was printed in this frame
    // Images of the previous null-figure frame, kept from series to series.
    float oux1 = 0, ovx1 = 0, oux2 = 0, ovx2 = 0, ouy1 = 0, ovy1 = 0, ouy2 = 0, ovy2 = 0;
};

extern Reeks reeks;
