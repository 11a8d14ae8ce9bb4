#include "shell/hoofdlus.h"

#include "console/console.h"
#include "console/taal.h"
#include "figures/figuren.h"
#include "figures/netwerk.h"
#include "render/beeld.h"
#include "render/projectie.h"
#include "render/roteer.h"
#include "shell/paginas.h"
#include "shell/toestand.h"
#include "shell/variant.h"

// The variant build is silent: no tune is even started.
void signaaltoon() {
    if constexpr (!variant) playTune("o4l12d");
}

void melodie(const char* tune) {
    if constexpr (!variant) {
        if (voorkeur.kenmelodie == 1) playTune(tune);
    }
}

void programma() {
    beginwaarden();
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
            berekenfiguur();
        } else {
            projectie.schaal = 2;
            toestand.fac = 1;
        }
        reeks.beeldnr = 0;
        roteer();
        signaaltoon();
        locate(1, 60);
        setColor(3);
        printLine(vertaal("-> Druk een toets..."));
        readKey();
    }
}
