/*
 * Shows four pages of introductory text in a fixed order, each waiting for a key before the next.
 * Every page runs the same course: paginakop clears the screen and prints the numbered title, the
 * body is printed downward from row 2, and paginavoet puts the prompt at a fixed row and waits.
 * Colour is shared state that stays set between calls, so each page picks its own after the title.
 */
#include <initializer_list>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/taal.h"
#include "shell/paginas.h"
#include "state/melodie.h"

namespace {
// Clears the screen, plays the page's tune and prints the title with the page
// number from column 62; the page goes on at row 2 in colour 11.
void paginakop(int nummer, const char* tune) {
    // Pages 2 to 4 only clear the screen and rely on page 1 having set the mode, so page 1 has to
    // come first.
    if (nummer == 1) graphicsMode();
    clearScreen();
    setColor(11);
    melodie(tune);
    // The page number stands at column 62 whatever the title's length.
    printLine(vertaal("Welkom in 2D VELDIMORAX land !", 61) + ">" + std::to_string(nummer) + "/4");
}

// Each line goes through vertaal by itself, so a sentence that runs over several lines is
// translated in pieces. The views point at string literals, which live as long as the program.
void regels(std::initializer_list<std::string_view> tekst) {
    for (std::string_view r : tekst) printLine(vertaal(r));
}

// Any key turns the page: the four pages cannot be cut short.
void paginavoet() {
    // The row is fixed, whatever the length of the body. The longest texts, pages 1 and 2, end at
    // row 24, so a few more lines would run into the prompt.
    locate(28, 15);
    setColor(3);
    print(vertaal(">>> druk een toets <<<"));
    // The key itself is dropped; it does nothing but turn the page.
    readKey();
}

// Body text in code page 437: \x89 is e-diaeresis, \x8B i-diaeresis, \x94 o-diaeresis.
void pagina1() {
    paginakop(1, "p18l18o3cdfa>c");
    regels({"", ""});
    setColor(7);
    // No line end here: the name in colour 11 follows on the same row, and the space at the end of
    // the text keeps them apart.
    print(vertaal("Dit is een variatie van "));
    setColor(11);
    printLine(vertaal("4D TOLVANI land"));
    setColor(7);
    // A hex escape takes in every hex digit that follows it. Here and on the other pages the next
    // letter is l, n, r or s, which ends it; before a letter from a to f the literal would have to
    // be split in two.
    regels({
        "",
        "Een complexe functie Y = F(X), met X = x1 + i*x2 en Y = y1 + i*y2, komt in",
        "tolvani land overeen met een paar re\x89le functies van twee veranderlijken:",
        "y1 = f1(x1,x2) en y2 = f2(x1,x2).",
        "",
        "Veldimorax land, met de complexe assen X en Y, is dus een klein broertje van",
        "tolvani land, met de vier re\x89le assen x1, x2, y1 en y2.",
        "",
        "F is een eendimensionaal deel (een kromme) van het tweedimensionale veldimorax",
        "land, en (f1,f2) een tweedimensionaal deel (een oppervlak) van 4D tolvani land.",
        "",
        "Zo'n oppervlak kan men zichtbaar maken met de techniek die men ook gebruikt om",
        "gewone oppervlakken op papier te tekenen: men trekt over het oppervlak twee",
        "families van krommen, die samen een net vormen, en tekent de projectie van dat",
        "net op het papier.",
        "",
        "Eerst legt men de projecties vast van de assen x1, x2, y1 en y2 op het",
        "papiervlak (u,v). Daarbij vallen de assen eerst samen met die van het re\x89le",
        "vlak x1, y1: x1 langs u en y1 langs v; x2 en y2 krijgen daarna een eigen",
        "lengte en richting.",
    });
    paginavoet();
}

void pagina2() {
    paginakop(2, "l18o3g");
    // The title leaves colour 11 behind; without this line the body would take it over.
    setColor(7);
    regels({
        "",
        "",
        "Vervolgens moet de functie F worden opgegeven, dat wil zeggen de beide re\x89le",
        "functies f1 en f2.",
        "",
        "Voor elke functie worden al proberend geschikte parameterkrommen gezocht.",
        "Dat geeft twee families van parameterkrommen, m en n, met",
        "     x1 = x1(m,n) en x2 = x2(m,n),",
        "en daarbij de bijbehorende waarden",
        "     y1 = y1(m,n) en y2 = y2(m,n).",
        "Samen vormen ze een netwerk van co\x94rdinaten op het oppervlak.",
        "",
        "De figuur wordt getekend terwijl ze draait. Het draaivlak wordt gevormd door",
        "een willekeurig paar van de assen x1, x2, y1 en y2, of er draaien twee vlakken",
        "tegelijk. Samen met het draaien van een enkele as zijn er dertien rotaties,",
        "te kiezen in het hoofdmenu.",
        "Zo kan men het oppervlak van alle kanten bekijken.",
        "",
        "Zolang er geen andere figuur gekozen is, tonen de rotaties de nulfiguur: de",
        "eenheidsassen en de eenheidsvlakken van X en Y.",
        "",
        "De lengte en de hoek van de projectie-assen x2 en y2 kunnen naar wens worden",
        "veranderd.",
    });
    paginavoet();
}

void pagina3() {
    paginakop(3, "l18o3e");
    setColor(7);
    // The option quoted in this text is a label from the preference page, so a new wording there
    // has to be copied here.
    regels({
        "",
        "",
        "Het tekenen van een complexe functie laat zien dat algebra\x8Bsch verwante re\x89le",
        "functies er deelverzamelingen van zijn: ze liggen als krommen op het",
        "oppervlak.",
        "",
        "Enkele voorbeelden:",
        "- cirkel en hyperbool zijn parameterkrommen van de complexe cirkel (of",
        "  hyperbool);",
        "- cosinus, cosh en sinh zijn parameterkrommen van de complexe cosinus;",
        "- tan, tanh en cotanh zijn parameterkrommen van de complexe tangens.",
        "",
        "Als optie kunnen deze krommen oplichten, al naar gelang de gekozen figuur",
        "(voorkeurinstelling \"Karakteristieke lijnen\").",
        "",
        "De andere opties gelden voor elke figuur:",
        "- het aantal stappen per rotatie;",
        "- na ieder beeld wachten of doorgaan;",
        "- de eenheidsassen of eenheidsvlakken wel of niet tonen;",
        "- de parameterkrommen wel of niet scannen.",
    });
    paginavoet();
}

void pagina4() {
    paginakop(4, "l18o3c");
    regels({"", ""});
    setColor(15);
    printLine(vertaal("Veel plezier met het bewonderen van 4D objecten!!!"));
    setColor(7);
    // The last paragraph describes the keys that a paused rotation series acts on, and has to
    // follow any change to them.
    regels({
        "",
        "",
        "P.S. Heeft u nog andere idee\x89n, of beoefent u zelf creatieve wiskunde? Deel",
        "dan uw idee\x89n en bevindingen met anderen: elke ontdekking in tolvani land",
        "is van harte welkom.",
        "",
        "Een draaiende reeks pauzeert met de spatiebalk of door met de muis te slepen;",
        "dan draaien de pijltjes, + en -, of de muis het beeld met de hand, en Tab of de",
        "cijfers 0 tot 6 kiezen het vlak. Spatie of Enter gaat verder.",
    });
    // Placed by row rather than printed on: the text above ends at row 13, and this line stands
    // apart, just above the prompt.
    locate(25, 14);
    setColor(10);
    print(vertaal("fourview - complexe functies als draaiende 4D netwerken"));
    paginavoet();
}
}  // namespace

void welkom() {
    pagina1();
    pagina2();
    pagina3();
    pagina4();
}
