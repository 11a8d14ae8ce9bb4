#include "figures/figuren.h"
#include "state/netwerk.h"
#include "state/toestand.h"

bool berekenfiguur() {
    // Only the typed function leaves out the points it cannot draw.
    netwerk.gaten = false;
    netwerk.waardeinx = false;
    // A network of new values: colours worked out from the old ones are not its.
    netwerk.nieuwegeneratie();
    switch (int(toestand.figuurnr)) {
        case 1: berekencirkel(); break;
        case 2: berekendubbelhyperbool(); break;
        case 3: leescosecans(); berekencosecans(); break;
        case 4: berekenexponentieel(); break;
        case 5: berekenparabool(); break;
        case 6: berekencosinus(); break;
        case 7: leestangens(); berekentangens(); break;
        case 8: berekensinuoid(); break;
        case 9: berekenquadsin(); break;
        case 10: berekencubischeparabool(); break;
        case 11: return berekeneigenfunctie();
        default: break;
    }
    return true;
}
