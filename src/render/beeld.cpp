#include "render/beeld.h"

#include "console/console.h"
#include "console/getal.h"
#include "curves/karlijnen.h"
#include "curves/scanlijnen.h"
#include "render/pauzes.h"
#include "render/projectie.h"
#include "shell/hoofdlus.h"
#include "shell/toestand.h"
#include "shell/variant.h"

Reeks reeks;

namespace {
// The text position just after the title in row 1, taken once per figure
// frame: the legend follows the title even after a message at column 60.
int titelrij = 1, titelkolom = 1;

bool aan(Optie o) { return voorkeur.optiekleur[o] == 11; }

int schermkleurwaarde() {
    const int k = rondaf(voorkeur.schermkleur);
    return (k >= 1 && k <= 4) ? int(kleurwaarde[k]) : 0;
}

// The colour of the status line, the title and the legend. The variant sets
// the background with it, which in the 16-colour mode changes what colour 0
// shows on the whole screen.
void tekstkleur(int c) {
    setColor(c);
    if constexpr (variant) setBackground(schermkleurwaarde());
}

void statusregel() {
    locate(1, 1);
    tekstkleur(7);
    printLine(formatUsing("###/### :####\xF8 rot. ##",
                          {reeks.beeldnr - 1, voorkeur.aantalbeelden, reeks.rothoek, double(toestand.rotatienr)}));
}

void titel() {
    locate(1, 27);
    tekstkleur(7);
    print(toestand.figuurtitel);
}

void legendetekst() {
    tekstkleur(11);
    print("   X   ");
    tekstkleur(13);
    printLine("Y");
}

void melding(const char* tekst) {
    locate(1, 60);
    setColor(3);
    printLine(tekst);
}

// The parallelogram origin -> a -> a + b -> b -> origin.
void parallellogram(float ua, float va, float ub, float vb, int c) {
    drawLine(0, 0, ua, va, c);
    lineTo(ua + ub, va + vb, c);
    lineTo(ub, vb, c);
    lineTo(0, 0, c);
}

// Ends the frame early when Escape was seen: the series stops after it.
bool onderbroken() {
    if (reeks.onderbreken != 1) return false;
    reeks.onderbreken = 0;
    reeks.rothoek = 360;
    return true;
}
}  // namespace

void beeld() {
    reeks.beeldnr = reeks.beeldnr + 1;
    reeks.onderbreken = 0;
    if (reeks.beeldnr == 1) venster();
    clearScreen();
    if (voorkeur.schermkleur > 1) {
        paint(0, 0, schermkleurwaarde());
        if constexpr (variant) klokwacht(0.1f);
    }
    // A black band under the two text rows.
    locate(1, 1);
    printLine(std::string(80, ' '));
    printLine(std::string(80, ' '));
    statusregel();
    titel();
    titelrij = cursorRow();
    titelkolom = cursorColumn();

    if (voorkeur.optiekleur[optieBeeldOpbouwen] == 7) parameterlijnen();
    if (aan(optieEenheidsvlakken)) {
        reeks.legende = 1;
        eenheidsvlakken();
    }
    if (aan(optieAssen)) eenheidsassen();
    if constexpr (!variant) pause(beeldpauze);
    reeks.legende = 0;
    if (onderbroken()) return;

    if (aan(optieScannen)) scanlijnen();
    if (onderbroken()) return;

    const bool karakteristiek = aan(optieKarakteristiek);
    if (karakteristiek) karlijnen();
    if constexpr (variant) {
        // The wait follows the curves that were drawn: the sinusoid and the
        // quadsin have none, and so no wait.
        if (karakteristiek && heeftkarlijnen()) klokwacht(0.05f);
    } else {
        pause(beeldpauze);
    }

    if (aan(optieWachten)) {
        melding("-> Druk een toets...");
        melodie("l21o3c");
        const Key k = readKey();
        signaaltoon();
        // Escape switches the waiting off for good, not just for this series.
        if (k == keyEscape) voorkeur.optiekleur[optieWachten] = 7;
        melding(">>> Even geduld...  ");
    }
}

void parameterlijnen() {
    const Netwerk& w = netwerk;
    const Raster &u = projectie.u, &v = projectie.v;
    const int mm = rondaf(w.mmax), nm = rondaf(w.nmax);
    // Never outside the projected grids, whatever counts they were sized for.
    if (mm > u.hoogstem() || nm > u.hoogsten() || mm > v.hoogstem() || nm > v.hoogsten()) return;
    const int lm = int(kleuren.lijnkleurm), ln = int(kleuren.lijnkleurn);

    // The loop counters are reals compared with the counts, so a count typed
    // with a fraction stops at the largest index not above it, while the
    // count itself, as an index, is rounded.
    for (float mr = 0; mr <= w.mmax - 1; mr += 1) {
        const int m = int(mr);
        for (float nr = 0; nr <= w.nmax - 1; nr += 1) {
            const int n = int(nr);
            drawLine(u(m, n), v(m, n), u(m, n + 1), v(m, n + 1), lm);
            drawLine(u(m, n), v(m, n), u(m + 1, n), v(m + 1, n), ln);
        }
        if (reeks.onderbreken == 0 && pollKey() == keyEscape) {
            reeks.onderbreken = 1;
            melding(">>> Even geduld...  ");
            locate(titelrij, titelkolom);
            signaaltoon();
        }
        drawLine(u(m, nm), v(m, nm), u(m + 1, nm), v(m + 1, nm), ln);
    }
    // The figures whose last m line closes onto the first (circle, double
    // hyperbola, parabola) leave it out.
    const float f = toestand.figuurnr;
    if (f > 2 && f != 5 && mm >= 0) {
        for (float nr = 0; nr <= w.nmax - 1; nr += 1) {
            const int n = int(nr);
            drawLine(u(mm, n), v(mm, n), u(mm, n + 1), v(mm, n + 1), lm);
        }
    }
}

void eenheidsvlakken() {
    const Projectie& p = projectie;
    legendetekst();
    parallellogram(p.ux1, p.vx1, p.ux2, p.vx2, 11);
    parallellogram(p.uy1, p.vy1, p.uy2, p.vy2, 13);
}

void eenheidsassen() {
    const Projectie& p = projectie;
    if (reeks.legende == 0) legendetekst();
    // 1.02/1.1 of the frame's largest projected coordinate, whatever fac is.
    const float l = p.schaal / (1.1f * toestand.fac);
    drawLine(0, 0, l * p.ux1, l * p.vx1, 11);
    drawLine(0, 0, l * p.ux2, l * p.vx2, 3);
    drawLine(0, 0, l * p.uy1, l * p.vy1, 13);
    drawLine(0, 0, l * p.uy2, l * p.vy2, 5);
}

void nulbeeld() {
    Projectie& p = projectie;
    Reeks& r = reeks;
    r.beeldnr = r.beeldnr + 1;
    if (r.beeldnr == 1) {
        venster();
        clearScreen();
    }
    statusregel();
    titel();
    legendetekst();

    if (!aan(optieEenheidsvlakken)) {
        drawLine(0, 0, r.oux1, r.ovx1, 0);
        drawLine(0, 0, r.oux2, r.ovx2, 0);
        drawLine(0, 0, r.ouy1, r.ovy1, 0);
        drawLine(0, 0, r.ouy2, r.ovy2, 0);
        setPoint(r.oux2, r.ovx2, 7);
        setPoint(r.ouy2, r.ovy2, 7);
        setPoint(r.oux1, r.ovx1, 7);
        setPoint(r.ouy1, r.ovy1, 7);
        drawLine(0, 0, p.ux1, p.vx1, 11);
        drawLine(0, 0, p.ux2, p.vx2, 11);
        drawLine(0, 0, p.uy1, p.vy1, 13);
        drawLine(0, 0, p.uy2, p.vy2, 13);
    } else {
        parallellogram(r.oux1, r.ovx1, r.oux2, r.ovx2, 0);
        parallellogram(r.ouy1, r.ovy1, r.ouy2, r.ovy2, 0);
        setPoint(r.oux2, r.ovx2, 7);
        setPoint(r.ouy2, r.ovy2, 7);
        parallellogram(p.ux1, p.vx1, p.ux2, p.vx2, 11);
        parallellogram(p.uy1, p.vy1, p.uy2, p.vy2, 13);
    }
    r.oux1 = p.ux1;
    r.ovx1 = p.vx1;
    r.oux2 = p.ux2;
    r.ovx2 = p.vx2;
    r.ouy1 = p.uy1;
    r.ovy1 = p.vy1;
    r.ouy2 = p.uy2;
    r.ovy2 = p.vy2;

    if (pollKey() == keyEscape) r.rothoek = 360;
}
