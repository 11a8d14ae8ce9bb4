#include "curves/scanlijnen.h"

#include <string>
#include <vector>

#include "console/console.h"
#include "console/getal.h"
#include "console/keuzelus.h"
#include "console/taal.h"
#include "curves/netlijnen.h"
#include "state/melodie.h"
#include "state/netwerk.h"
#include "state/pauzes.h"
#include "state/reeks.h"
#include "state/toestand.h"
#include "state/variant.h"

namespace {
// The variant waits on the clock instead: 0.1 s per step. A frame drawn by
// hand while paused does not pause.
void pauze() {
    if (reeks.gepauzeerd) return;
    if constexpr (variant) klokwacht(0.1f);
    else pause(scanpauze);
}

float achtergrond() {
    const int s = rondaf(voorkeur.schermkleur);
    return kleurwaarde[s >= 1 && s <= 4 ? s : 1];
}

// Labels and messages of the scanning; the variant sets the screen colour as
// background with them.
void tekstkleur(int c) {
    setColor(c);
    if constexpr (variant) setBackground(rondaf(achtergrond()));
}

// "wissen" draws a line the highlight has left in the background colour,
// "herstellen" in its own colour.
float herstelkleur(float scanbeurt, float lijnkleur) {
    const int p = rondaf(scanbeurt);
    const bool wissen = p >= 1 && p <= 9 && voorkeur.scanmodikleur[p] != 7;
    return wissen ? achtergrond() : lijnkleur;
}

// "herstellen" brings a line back as the frame drew it: in the network's
// own colours where it is coloured by its values.
bool herstelt(float herstel) { return herstel != achtergrond(); }

void lijnm(float k, float kleur, bool opwaarde = false) {
    for (float n = 0; n <= netwerk.nmax - 1; n += 1) segmentm(k, n, kleur, opwaarde);
}

void lijnn(float k, float kleur, bool opwaarde = false) {
    for (float m = 0; m <= netwerk.mmax - 1; m += 1) segmentn(k, m, kleur, opwaarde);
}

enum class Toets { geen, escape, andere };

// Once per line step: Escape stops the scanning at once; another key lets the
// current pass finish and skips the family's remaining passes.
Toets toetscontrole(std::string& scantoets) {
    if (reeks.onderbreken == 0) scantoets = reekstoets();
    if (scantoets == keyEscape) {
        reeks.onderbreken = 1;
        return Toets::escape;
    }
    if (!scantoets.empty()) {
        scantoets.clear();
        reeks.onderbreken = 1;
        locate(1, 60);
        tekstkleur(3);
        printLine(vertaalveld(">>> Even geduld...  "));
        signaaltoon();
        return Toets::andere;
    }
    return Toets::geen;
}

void familiekop(const char* label, float kleur) {
    locate(2, 27);
    tekstkleur(rondaf(kleur));
    print(vertaalveld(label));
    locate(1, 60);
    tekstkleur(3);
    printLine(vertaalveld("-> Druk een toets..."));
}

constexpr int scanrijplus = 12;  // pass p stands at row p + 12
const char* const scankop = "              Scanbeurt:     Gescande lijnen:";

std::string beurtnummer(int p) { return formatUsing(">##", {double(p)}); }

void scanmodusregel(int p) {
    const float c = voorkeur.scanmodikleur[p];
    locate(p + scanrijplus, 29);
    setColor(rondaf(c));
    printLine(vertaal("wissen"));
    locate(p + scanrijplus, 39);
    setColor(rondaf(18 - c));
    printLine(vertaal("herstellen"));
}

// The scan-modes table in its colours, or all in colour 0, which blanks it.
void scantabel(bool tonen) {
    auto kleur = [tonen](float c) { setColor(tonen ? rondaf(c) : 0); };
    kleur(15);
    locate(11, 1);
    printLine(vertaal(scankop));
    kleur(7);
    for (int p = 1; p <= 9; ++p) {
        locate(p + scanrijplus, 19);
        printLine(beurtnummer(p));
    }
    for (int p = 1; p <= 9; ++p) {
        locate(p + scanrijplus, 29);
        kleur(voorkeur.scanmodikleur[p]);
        printLine(vertaal("wissen"));
    }
    for (int p = 1; p <= 9; ++p) {
        locate(p + scanrijplus, 39);
        kleur(18 - voorkeur.scanmodikleur[p]);
        printLine(vertaal("herstellen"));
    }
}
}  // namespace

void scanlijnen() {
    const float mmax = netwerk.mmax, nmax = netwerk.nmax;
    std::string scantoets;
    werknetkleurenbij();  // the colours "herstellen" brings back, also when the lines were not drawn

    familiekop("Parameterkrommen M", kleuren.scankleurm);
    reeks.onderbreken = 0;
    float scanbeurt = 1;
    do {
        const float herstel = herstelkleur(scanbeurt, kleuren.lijnkleurm);
        const bool eigen = herstelt(herstel);
        lijnm(0, kleuren.scankleurm);
        pauze();
        for (float k = 0; k <= mmax - 1; k += 1) {
            // The highlight moves from line k to line k + 1, segment by segment.
            for (float n = 0; n <= nmax - 1; n += 1) {
                segmentm(k, n, herstel, eigen);
                segmentm(k + 1, n, kleuren.scankleurm);
            }
            pauze();
            if (toetscontrole(scantoets) == Toets::escape) return;
        }
        lijnm(mmax, herstel, eigen);
        // Only the variant waits after the last line m, as both builds do after the last line n.
        if constexpr (variant) pauze();
        scanbeurt += 1;
    } while (reeks.onderbreken == 0 && scanbeurt <= voorkeur.scanbeurten);

    reeks.onderbreken = 0;
    scanbeurt = 1;
    familiekop("Parameterkrommen N", kleuren.scankleurn);
    do {
        const float herstel = herstelkleur(scanbeurt, kleuren.lijnkleurn);
        const bool eigen = herstelt(herstel);
        lijnn(0, kleuren.scankleurn);
        pauze();
        for (float k = 0; k <= nmax - 1; k += 1) {
            for (float m = 0; m <= mmax - 1; m += 1) {
                segmentn(k, m, herstel, eigen);
                segmentn(k + 1, m, kleuren.scankleurn);
            }
            pauze();
            if (toetscontrole(scantoets) == Toets::escape) return;
        }
        lijnn(nmax, herstel, eigen);
        pauze();
        scanbeurt += 1;
    } while (reeks.onderbreken == 0 && scanbeurt <= voorkeur.scanbeurten);

    reeks.onderbreken = 0;
    // Printed again in colour 0 on the black band of rows 1 and 2, label and
    // message vanish; the variant prints them in the screen colour instead.
    // The lower-case n is the program's own and covers the label all the same.
    setColor(variant ? rondaf(achtergrond()) : 0);
    locate(2, 27);
    print(vertaalveld("Parameterkrommen n"));
    locate(1, 60);
    printLine(vertaalveld("-> Druk een toets..."));
}

void scanmodi() {
    scantabel(true);

    Keuzelijst lijst;
    lijst.eerste = 1;
    lijst.laatste = 9;
    for (int p = 1; p <= 9; ++p) lijst.teksten.push_back(beurtnummer(p));
    lijst.rijplus = scanrijplus;
    lijst.kolom = 19;
    lijst.herhaalfilter = true;
    lijst.start = 1;
    lijst.actie = [](Keuzetoets toets, float h) {
        if (toets == Keuzetoets::enter) return true;
        const int p = rondaf(h);
        if (p >= 1 && p <= 9) {
            voorkeur.scanmodikleur[p] = 18 - voorkeur.scanmodikleur[p];
            scanmodusregel(p);
        }
        return false;
    };
    keuzelus(lijst);

    scantabel(false);
}
