/*
 * Cycles between menu and drawing: choice 0 sizes and computes the figure's network, or sets a
 * fixed scale for figure 0, then runs one rotation series.
 */
#include "shell/hoofdlus.h"

#include "console/console.h"
#include "console/taal.h"
#include "figures/figuren.h"
#include "figures/figuurlijsten.h"
#include "render/roteer.h"
#include "shell/paginas.h"
#include "state/melodie.h"
#include "state/netwerk.h"
#include "state/projectie.h"
#include "state/reeks.h"
#include "state/toestand.h"
#include "state/variant.h"

void programma() {
    beginwaarden();
    lijsten = Figuurlijsten{};  // the typed function's last text too: a new run starts from the first default
    welkom();
    hoofdlus();
}

void hoofdlus() {
    for (;;) {
        hoofdmenu();
        if (toestand.menukeuze != 0) continue;
        if (toestand.figuurnr != 0) {
            netwerk.dimensioneer();
            projectie.u.dimensioneer(netwerk.mmax, netwerk.nmax);
            projectie.v.dimensioneer(netwerk.mmax, netwerk.nmax);
            if (!berekenfiguur()) continue;  // stopped with Escape: nothing is drawn
        } else {
            // Figure 0 never passes through projecteer, so venster gets its half-height here: 2,
            // with half-width 2 * 1.3 = 2.6.
            projectie.schaal = 2;
            toestand.fac = 1;
        }
        // Each frame raises this before drawing, and the window opens only when it reaches 1.
        reeks.beeldnr = 0;
        roteer();
        signaaltoon();
        locate(1, 60);
        setColor(3);
        printLine(vertaalveld("-> Druk een toets..."));
        readKey();
    }
}
