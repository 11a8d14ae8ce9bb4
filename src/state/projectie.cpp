/*
 * Gives the x2 and y2 axes their starting images; toestand.pi must be set first, because the
 * angles are converted to radians with it.
 */
#include "state/projectie.h"

#include <cmath>

#include "state/toestand.h"

Projectie projectie;

void initprojectie() {
    Projectie& p = projectie;
    const float pi = toestand.pi;
    p.lenx2 = 0.8f;
    p.argx2 = 55;
    p.radx2 = p.argx2 * pi / 180;
    p.cosx2 = std::cos(p.radx2);
    p.sinx2 = std::sin(p.radx2);
    p.leny2 = 0.7f;
    p.argy2 = -40;
    p.rady2 = p.argy2 * pi / 180;
    p.cosy2 = std::cos(p.rady2);
    p.siny2 = std::sin(p.rady2);
}
