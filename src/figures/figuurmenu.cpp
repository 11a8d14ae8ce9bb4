#include "console/console.h"
#include "console/getal.h"
#include "console/keuzelus.h"
#include "console/taal.h"
#include "figures/figuren.h"
#include "state/melodie.h"
#include "state/toestand.h"
#include "state/variant.h"

bool dialoogverlaten = false;

namespace {
struct Figuur {
    const char* label;  // as the menu prints it; the dots line up the " : "
    const char* titel;  // what choosing it stores in figuurtitel
    void (*dialoog)();
};

const Figuur figuurmenu[12] = {
    {"-> X en Y -eenheidsassen", "X en Y -eenheidsassen", nullptr},
    {"-> Cirkel/Hyperbool : Y=1/X", "CIRKEL/HYPERBOOL Y=1/X", vraagcirkel},
    {"-> Dubbelhyperbool. : Y=1/X^2", "DUBBELHYPERBOOL Y=1/X^2", vraagdubbelhyperbool},
    {"-> Cosecans........ : Y=1/Sin(X)", "COSECANS", vraagcosecans},
    {"-> Exponentieel.... : Y=e^X", "EXPONENTIEEL Y=EXP(X)", vraagexponentieel},
    {"-> Parabool........ : Y=X^2", "PARABOOL Y=X*X", vraagparabool},
    {"-> Cosinus......... : Y=Cos(X)", "COSINUS", vraagcosinus},
    {"-> Tangens......... : Y=Sin(X)/Cos(X)", "TANGENS", vraagtangens},
    {"-> Sinuoid......... : Y=Sin(2pi X)", "SINUOID Ry=SIN(2pi Rx)", vraagsinuoid},
    {"-> Quadsin......... : Y=Sin^2 (X)", "QUADSIN Y=sin^2 (X)", vraagquadsin},
    {"-> Cubische parab.. : Y=X^3", "CUBISCHE PARABOOL Y=X^3", vraagcubischeparabool},
    // Its dialog stores the typed function in the title.
    {"-> Eigen functie... : Y=F(X)", "EIGEN FUNCTIE Y=F(X)", vraageigenfunctie},
};
}  // namespace

void kiesfiguur() {
    graphicsMode();
    setColor(15);
    const char* const kop = "     Keuze van figuur Y=F(X), met X=x1+i*x2;Y=y1+i*y2:";
    const std::string titel = vertaal(kop);
    printLine(titel);
    printLine(onderstreping("     ************************************************", kop, titel));
    printLine();

    Keuzelijst lijst;
    setColor(7);
    for (int i = 0; i <= 11; ++i) {
        locate(i + 4, 15);
        lijst.teksten.push_back(vertaal(figuurmenu[i].label));
        print(lijst.teksten.back());
    }
    locate(28, 1);
    setColor(3);
    constexpr const char* hint = "     >>> Kies en selecteer figuur met pijltoetsen <<<";
    noteerbreedte(hint, hintbreedte);
    print(vertaal(hint));
    melodie("p21l21o3dp21fp21g");

    lijst.eerste = 0;
    lijst.laatste = 11;
    lijst.rijplus = 4;
    lijst.kolom = 15;
    lijst.herhaalfilter = true;
    lijst.start = toestand.figuurnr;
    const float vorige = toestand.figuurnr;
    const std::string vorigetitel = toestand.figuurtitel;
    toestand.figuurnr = keuzelus(lijst);

    setColor(15);
    clearScreen();
    setColor(15);
    // The silent build shows the whole dialog on the background of the
    // chosen screen colour.
    if constexpr (variant) {
        const int s = rondaf(voorkeur.schermkleur);
        setBackground(rondaf(kleurwaarde[s >= 1 && s <= 4 ? s : 1]));
    }

    // figuurnr changes only here, and its dialog follows at once: every
    // computation can count on the parameters of its own dialog.
    const Figuur& f = figuurmenu[rondaf(toestand.figuurnr)];
    toestand.figuurtitel = f.titel;
    if (!f.dialoog) return;
    dialoogverlaten = false;
    f.dialoog();
    if (dialoogverlaten) {
        toestand.figuurnr = vorige;
        toestand.figuurtitel = vorigetitel;
    }
}
