/*
 * Draws the menu of rotation types, lets the user choose one and stores its number in
 * toestand.rotatienr. The page is printed in full first; the same translated texts then go into a
 * Keuzelijst, which hands them to keuzelus with the place where they stand.
 */
#include "console/console.h"
#include "console/keuzelus.h"
#include "console/taal.h"
#include "shell/paginas.h"
#include "state/melodie.h"
#include "state/toestand.h"

namespace {
const char* const rotatietekst[13] = {
    " 1 = x1-as alleen",
    " 2 = y1-as alleen",
    " 3 = x2-as alleen",
    " 4 = y2-as alleen",
    " 5 = x1-x2 vlak (X-vlak)",
    " 6 = y1-y2 vlak (Y-vlak)",
    " 7 = x1-y1 vlak (reeel vlak)",
    " 8 = x2-y2 vlak (imag. vlak)",
    " 9 = x1-y2 vlak",
    "10 = x2-y1 vlak",
    "11 = X-vlak + Y-vlak",
    "12 = x1-y1 + x2-y2 vlakken",
    "13 = x1-y2 + x2-y1 vlakken",
};
}  // namespace

void kiesrotatie() {
    graphicsMode();
    setColor(15);
    const char* const kop = "               Keuze van type rotatie :";
    const std::string titel = vertaal(kop);
    printLine(titel);
    printLine(onderstreping("               ************************", kop, titel));
    printLine();

    setColor(7);
    for (int i = 1; i <= 13; ++i) {
        // Item i stands on row i + 4: 1 on row 5, 13 on row 17. rijplus and kolom below repeat
        // this offset and column, so change them together.
        locate(i + 4, 15);
        print(vertaal(rotatietekst[i - 1]));
    }
    printLine();
    locate(28, 1);
    setColor(3);
    print(vertaal("     >>> Kies rotatienr. met cursortoetsen <<<"));
    melodie("l21o3ap21fp21d");

    // Every arrow key moves the highlight here: this list has no repeat filter.
    Keuzelijst lijst;
    lijst.eerste = 1;
    lijst.laatste = 13;
    for (const char* t : rotatietekst) lijst.teksten.push_back(vertaal(t));
    lijst.rijplus = 4;
    lijst.kolom = 15;
    lijst.herhaalfilter = false;
    // The highlight starts on the current rotation.
    lijst.start = toestand.rotatienr;
    toestand.rotatienr = int16_t(keuzelus(lijst));
}
