#include "console/keuzelus.h"

#include "console/console.h"
#include "console/getal.h"

namespace {
constexpr float herhaaltijd = 0.1f;  // seconds: a repeat sooner than this after a redraw is dropped
constexpr float etmaal = 86400.0f;   // the clock returns to 0 at midnight

void toonitem(const Keuzelijst& lijst, float i, int c) {
    const int plaats = rondaf(i - lijst.eerste);
    if (plaats < 0 || plaats >= int(lijst.teksten.size())) return;
    setColor(c);
    locate(rondaf(i) + lijst.rijplus, lijst.kolom);
    print(lijst.teksten[size_t(plaats)]);
}
}  // namespace

bool herhaling(const Key& laatstetoets, float laatstetijd) {
    const Key toets = pollKey();
    // No waiting key is never a repeat, not even of the empty last key at the
    // start of a loop just after midnight: the first highlight is always drawn.
    if (toets.empty() || toets != laatstetoets) return false;
    float verstreken = clockSeconds() - laatstetijd;
    if (verstreken < 0) verstreken += etmaal;
    return verstreken < herhaaltijd;
}

float keuzelus(const Keuzelijst& lijst) {
    float h = lijst.start, q = lijst.start;  // highlighted and requested item
    Key laatstetoets;
    float laatstetijd = 0;  // clock of the last redraw of the highlight
    for (;;) {
        if (!(lijst.herhaalfilter && herhaling(laatstetoets, laatstetijd))) {
            laatstetijd = clockSeconds();
            if (q < lijst.eerste) q = lijst.laatste;
            if (q > lijst.laatste) q = lijst.eerste;
            toonitem(lijst, h, 7);
            h = q;
            toonitem(lijst, h, 11);
        }
        for (;;) {
            laatstetoets = readKey();
            if (laatstetoets == keyDown) {
                q = h + 1;
                break;
            }
            if (laatstetoets == keyUp) {
                q = h - 1;
                break;
            }
            Keuzetoets t;
            if (laatstetoets == keyEnter) t = Keuzetoets::enter;
            else if (laatstetoets == keyLeft) t = Keuzetoets::links;
            else if (laatstetoets == keyRight) t = Keuzetoets::rechts;
            else continue;  // Escape and every other key do nothing
            if (!lijst.actie || lijst.actie(t, h)) return h;
        }
    }
}
