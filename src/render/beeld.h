#pragma once
// Drawing one frame of a rotation series: a figure frame or a null-figure frame.

struct Reeks {
    float rothoek = 0;      // rotation angle of the frame in degrees; 360 ends the series
    float beeldnr = 0;      // frame counter of the series, the first frame is 1
    float onderbreken = 0;  // 1: Escape was seen while drawing or scanning this frame
    float legende = 0;      // 1: the legend was printed in this frame
    // Images of the previous null-figure frame, kept from series to series.
    float oux1 = 0, ovx1 = 0, oux2 = 0, ovx2 = 0, ouy1 = 0, ovy1 = 0, ouy2 = 0, ovy2 = 0;
};

extern Reeks reeks;

void beeld();
void nulbeeld();
void parameterlijnen();
void eenheidsvlakken();
void eenheidsassen();
