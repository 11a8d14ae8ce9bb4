#include "render/projectieassen.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/keuzelus.h"
#include "console/taal.h"
#include "state/melodie.h"
#include "state/projectie.h"
#include "state/toestand.h"

namespace {
constexpr float lengtestap = 0.05f;
constexpr float kleinehoekstap = 1;   // degrees, Left and Right
constexpr float grotehoekstap = 10;   // degrees, Down and Up

float inradialen(float graden) { return graden * toestand.pi / 180; }

// One oblique axis as the editor sees it, with the colours of its phase.
struct As {
    float& len;
    float& arg;
    float& rad;
    float& cos;
    float& sin;
    int rij;       // rows rij (length) and rij + 1 (angle)
    int kleur;     // of the axis and its values
    // The other three axes, drawn from the origin after the erase line.
    int kleury1, kleurx1, kleurpartner;
    const float& partnerlen;
    const float& partnercos;
    const float& partnersin;
};

// How many cells the last print of each value field took, by row. A value
// too wide for its format prints as "%" and the number, longer than the
// format; the next, shorter print blanks what is left of it with spaces.
std::array<int, 31> veldbreedte{};

void toonveld(int rij, const std::string& waarde) {
    print(waarde);
    const int breedte = int(waarde.size());
    if (breedte < veldbreedte[size_t(rij)]) print(std::string(size_t(veldbreedte[size_t(rij)] - breedte), ' '));
    veldbreedte[size_t(rij)] = breedte;
}

// "Len %s = " with the axis's name in place of %s.
std::string label(std::string_view nl, const char* naam) {
    std::string t = vertaal(nl);
    const size_t s = t.find("%s");
    if (s != std::string::npos) t.replace(s, 2, naam);
    return t;
}

void toonwaarden(int rij, const char* naam, float len, float arg, int kleur) {
    locate(rij, 1);
    setColor(7);
    print(label("Len %s = ", naam));
    setColor(kleur);
    toonveld(rij, formatUsing("#.##", {len}));
    locate(rij + 1, 1);
    setColor(7);
    print(label("Arg %s = ", naam));
    setColor(kleur);
    toonveld(rij + 1, formatUsing("#### \xF8", {arg}));
}

// Key repeats within 0.1 s of a redraw are dropped, and with them the change
// they asked for; these two survive from the x2 phase into the y2 phase.
struct Herhaalfilter {
    Key laatstetoets;
    float laatstetijd = 0;
};

// The next key, with the axis's tip for a drag while it is awaited.
Key puntsleep(const As& as) {
    struct Punt {
        explicit Punt(const As& as) { setAxisTip({true, as.len, as.arg}); }
        ~Punt() { setAxisTip({}); }
    } punt(as);
    return readKey();
}

void fase(As& as, const char* naam, Herhaalfilter& filter) {
    float lengte = as.len;
    as.rad = inradialen(as.arg);
    float hoek = as.arg;
    for (;;) {
        if (!herhaling(filter.laatstetoets, filter.laatstetijd)) {
            filter.laatstetijd = clockSeconds();
            if (lengte < 0) lengte = 0;
            drawLine(0, 0, as.len * std::cos(as.rad), as.len * std::sin(as.rad), 0);
            as.arg = hoek;
            as.len = lengte;
            as.rad = inradialen(as.arg);
            toonwaarden(as.rij, naam, as.len, as.arg, as.kleur);
            drawLine(0, 0, 0, 1, as.kleury1);
            drawLine(0, 0, 1, 0, as.kleurx1);
            drawLine(0, 0, as.partnerlen * as.partnercos, as.partnerlen * as.partnersin, as.kleurpartner);
            drawLine(0, 0, as.len * std::cos(as.rad), as.len * std::sin(as.rad), as.kleur);
        }
        // Every request starts again from the stored length and angle; a
        // drag of the axis's tip is the keys that bring it to the pointer.
        for (bool gewijzigd = false; !gewijzigd;) {
            const Key k = puntsleep(as);
            filter.laatstetoets = k;
            gewijzigd = true;
            if (k == keyEnter) {
                as.rad = inradialen(as.arg);
                as.cos = std::cos(as.rad);
                as.sin = std::sin(as.rad);
                return;
            }
            if (k == keyLeft) hoek = as.arg - kleinehoekstap;
            else if (k == keyRight) hoek = as.arg + kleinehoekstap;
            else if (k == keyDown) hoek = as.arg - grotehoekstap;
            else if (k == keyUp) hoek = as.arg + grotehoekstap;
            else if (k == "-") lengte = as.len - lengtestap;
            else if (k == "+") lengte = as.len + lengtestap;
            else gewijzigd = false;
        }
    }
}
}  // namespace

void kiesprojectieassen() {
    Projectie& p = projectie;
    clearScreen();
    graphicsMode();
    veldbreedte.fill(0);
    // The window of the null figure: half-height 2, 1.3 times as wide.
    const float breedte = 2 * 1.3f;
    setWindow(-breedte, -2, breedte, 2);

    locate(1, 1);
    setColor(15);
    // The title in three colours; its stars cover it whole.
    const std::string kop = vertaal("     Keuze projectieassen "), en = vertaal("en ");
    print(kop);
    setColor(11);
    print("x2 ");
    setColor(15);
    print(en);
    setColor(13);
    printLine("y2 ");
    setColor(15);
    printLine(onderstreping("     *****************************", "     Keuze projectieassen x2 en y2 ",
                            kop + "x2 " + en + "y2 "));
    setColor(3);
    locate(26, 1);
    print(vertaal("     >>> Wijzig lengte met '+' en '-' <<<"));
    locate(27, 1);
    print(vertaal("     >>>    hoek met cursortoetsen    <<<"));
    locate(28, 1);
    print(vertaal("     >>>      bevestig met ENTER      <<<"));
    toonwaarden(7, "y2", p.leny2, p.argy2, 7);
    melodie("p21l21o3gp21fp21e");

    Herhaalfilter filter;
    As x2{p.lenx2, p.argx2, p.radx2, p.cosx2, p.sinx2, 4, 11, 7, 3, 7, p.leny2, p.cosy2, p.siny2};
    fase(x2, "x2", filter);
    As y2{p.leny2, p.argy2, p.rady2, p.cosy2, p.siny2, 7, 13, 5, 7, 7, p.lenx2, p.cosx2, p.sinx2};
    fase(y2, "y2", filter);
}
