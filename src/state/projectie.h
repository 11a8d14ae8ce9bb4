#pragma once
// Room state/: the run state under curves/, render/ and figures/; it uses console/ only.
// The projection of the four axes onto the paper plane (u, v) and the
// projected network: written by the axes editor, the rotation and the
// projection of each frame, read by everything that draws.
#include "state/netwerk.h"

struct Projectie {
    float lenx2 = 0, argx2 = 0;   // image of the x2 axis: length, angle in degrees
    float leny2 = 0, argy2 = 0;   // image of the y2 axis
    float radx2 = 0, rady2 = 0;   // the angles in radians
    float cosx2 = 0, sinx2 = 0, cosy2 = 0, siny2 = 0;
    // Current images of the four axes, set per frame by the rotation.
    float ux1 = 0, vx1 = 0, ux2 = 0, vx2 = 0, uy1 = 0, vy1 = 0, uy2 = 0, vy2 = 0;
    float schaal = 0;    // half-height of the drawing window
    float aspect = 1.3f; // width-to-height ratio of the window
    Raster u, v;         // the projected network, indexed like the grids of the network
};

extern Projectie projectie;

// Start-up step 6: the projection's default lengths and angles.
void initprojectie();
