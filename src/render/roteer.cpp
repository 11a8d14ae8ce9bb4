#include "render/roteer.h"

#include "console/console.h"
#include "render/assenbeelden.h"
#include "render/beeld.h"
#include "render/venster.h"
#include "state/projectie.h"
#include "state/reeks.h"
#include "state/toestand.h"

void roteer() {
    Reeks& r = reeks;
    r.rothoek = 0;
    while (!(r.rothoek > 360)) {
        // Radians rounded to single precision before the cosine and sine.
        const float a = r.rothoek * toestand.pi / 180;
        zetbeelden(projectie, draaibeelden(toestand.rotatienr, a, projectie));
        if (toestand.figuurnr != 0) {
            projecteer();
            beeld();
        } else {
            nulbeeld();
        }
        frameEnd();
        // The running sum is rounded at every step, so for some image counts
        // it passes 360 one step early and the 360-degree frame is not drawn.
        const float volgende = voorkeur.stap + r.rothoek;
        // A step that does not move the angle (zero or NaN) would never end.
        if (!(volgende > r.rothoek)) break;
        r.rothoek = volgende;
    }
}
