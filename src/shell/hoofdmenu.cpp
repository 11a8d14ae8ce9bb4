#include <string>

#include "console/console.h"
#include "console/getal.h"
#include "console/keuzelus.h"
#include "console/taal.h"
#include "figures/figuren.h"
#include "render/projectieassen.h"
#include "shell/paginas.h"
#include "state/melodie.h"
#include "state/toestand.h"

namespace {
const char* const hoofdmenutekst[7] = {
    " -> AFBEELDEN",
    " -> figuur",
    " -> rotatie",
    " -> projectieassen",
    " -> voorkeurinstellingen",
    " -> Omtrent VELDIMORAX...",
    " -> END",
};

constexpr float keuzeEinde = 6;

constexpr const char* menuhint = "     >>> Kies en selecteer optie met pijltoetsen <<<";
constexpr const char* menumelodie = "l21o3cp21gp21>c";
constexpr const char* zekervraag = "        Bent u zeker ?";

// Asks whether to end. Enter ends the program; any other key puts the menu
// prompt back and answers false, so that the selection goes on with " -> END"
// still highlighted.
bool eindbevestiging() {
    melodie("l21o3c");
    // Not the wording of the menu prompt, and printed in black: it blanks only
    // columns 1 to 41; the hint below covers the rest of the menu prompt.
    locate(28, 1);
    setColor(0);
    print(vertaal("     >>> Kies optie met cursortoetsen <<<"));
    setColor(3);
    locate(28, 5);
    print(vertaal(" >>> ENTER = Niet stoppen <<<", hintbreedte));
    setColor(15);
    locate(25, 5);
    print(vertaal(zekervraag));

    if (readKey() == keyEnter) {
        melodie("p18l18o4c<gfdc");
        endProgram();
    }
    setColor(0);
    locate(25, 5);
    print(vertaal(zekervraag));
    locate(28, 1);
    setColor(3);
    noteerbreedte(menuhint, hintbreedte);
    print(vertaal(menuhint));
    melodie(menumelodie);
    return false;
}
}  // namespace

void hoofdmenu() {
    graphicsMode();
    setColor(15);
    locate(1, 16);
    const std::string titel = figuurtitelin(65);
    print(titel);
    locate(2, 16);
    print(std::string(titel.size(), '*'));

    setColor(7);
    for (int i = 0; i <= 6; ++i) {
        locate(i + 4, 14);
        print(vertaal(hoofdmenutekst[i]));
    }
    locate(28, 1);
    setColor(3);
    noteerbreedte(menuhint, hintbreedte);
    print(vertaal(menuhint));
    melodie(menumelodie);

    Keuzelijst lijst;
    lijst.eerste = 0;
    lijst.laatste = 6;
    for (const char* t : hoofdmenutekst) lijst.teksten.push_back(vertaal(t));
    lijst.rijplus = 4;
    lijst.kolom = 14;
    lijst.herhaalfilter = true;
    lijst.start = 0;
    lijst.actie = [](Keuzetoets, float h) {
        if (h != keuzeEinde) return true;
        // " -> END" counts as chosen while the confirmation asks.
        toestand.menukeuze = h;
        return eindbevestiging();
    };
    toestand.menukeuze = keuzelus(lijst);

    switch (rondaf(toestand.menukeuze)) {
    case 0:
        // hintbreedte characters in all, so that the old prompt is gone.
        setColor(3);
        locate(28, 5);
        print(vertaal(" >>> Even geduld...", hintbreedte));
        setColor(15);
        locate(25, 5);
        print(vertaal(" >>> Berekening van figuur <<<", 41));
        kleurenschema();
        return;
    case 1: kiesfiguur(); return;
    case 2: kiesrotatie(); return;
    case 3: kiesprojectieassen(); return;
    case 4: voorkeuren(); return;
    case 5: welkom(); return;
    }
}
