/*
 * Draws the two preference pages and lets the keys change the settings in the shared voorkeur.
 * Each page paints its whole layout first, then hands its item table and an action to paginakeuze;
 * the action answers true to leave the page and false to keep selecting. On the first page the
 * action flips a colour that doubles as the option's state, while on the second it starts an
 * editor with its own key loop. Changes go straight into voorkeur, and no step restores the old
 * value.
 */
#include <array>
#include <functional>
#include <string>

#include "console/console.h"
#include "console/getal.h"
#include "console/keuzelus.h"
#include "console/taal.h"
#include "curves/scanlijnen.h"
#include "shell/paginas.h"
#include "state/melodie.h"
#include "state/reeks.h"
#include "state/toestand.h"

namespace {
// Entry 0 is a filler, so that item i, its row i + 3 and its colour voorkeur.optiekleur[i] share
// one number.
constexpr std::array<const char*, 8> optietekst = {
    "", "-> Beeld opbouwen", "-> Parameterlijnen", "-> Karakteristieke lijnen", "-> X Y eenheidsvlakken",
    "-> x y assen", "-> Na ieder beeld", "-> Meer..."};
constexpr std::array<const char*, 8> eerstewoord = {"", "niet", "scannen", "tonen", "tonen", "tonen", "wachten", ""};
constexpr std::array<const char*, 8> tweedewoord = {
    "", "wel", "niet scannen", "niet tonen", "niet tonen", "niet tonen", "doorgaan", ""};

constexpr std::array<const char*, 7> vervolgtekst = {
    "", "-> Kenmelodie", "-> Schermkleur", "-> Aantal rotatiebeelden", "-> Max aantal scanbeurten",
    "-> Scanmodi...", "-> Lijnkleur"};
constexpr std::array<const char*, 3> melodietekst = {"", "PLAY", "MUTE"};
// Six characters each, so that a shorter name never leaves a longer one behind.
constexpr std::array<const char*, 5> kleurnaam = {"", "donker", "grijs ", "wit   ", "helwit"};

const char* const paginamelodie = "p21l21o3fp21gp21c";

// The element of a 1-based table that a real setting names; the editors keep
// the settings in range, the first entry stands in should one ever stray.
template <size_t N>
const char* uittabel(const std::array<const char*, N>& tabel, float waarde) {
    const int i = rondaf(waarde);
    // With kleurnaam, N is 5: a setting of 4 gives "helwit", while 0 and 5 both fall back to entry
    // 1, "donker".
    return tabel[i >= 1 && i < int(N) ? size_t(i) : 1];
}

// Repaints one item after a toggle, in the same columns as the loops in voorkeuren(); a column
// moved here has to move there too.
void optiewoorden(int i) {
    locate(i + 3, 45);
    setColor(rondaf(voorkeur.optiekleur[i]));
    print(vertaal(eerstewoord[size_t(i)]));
    locate(i + 3, 55);
    // The two colours add up to 18, so one stored number serves both words: 11 for the first means
    // 7 for the second, and a toggle swaps them.
    setColor(rondaf(18 - voorkeur.optiekleur[i]));
    print(vertaal(tweedewoord[size_t(i)]));
}

std::string melodiewaarde() { return vertaalveld(uittabel(melodietekst, voorkeur.kenmelodie)); }
std::string kleurwaardenaam() { return vertaalveld(uittabel(kleurnaam, voorkeur.schermkleur)); }
std::string beeldenwaarde() { return formatUsing("#### x ####.##\xF8", {voorkeur.aantalbeelden, voorkeur.stap}); }
std::string lijnkleurwaarde() {
    // The fallback of uittabel with its bounds written out: a value outside 1 to 4 shows name 1.
    const int i = rondaf(voorkeur.lijnkleur);
    return vertaalveld(lijnkleurnaam[i >= 1 && i <= 4 ? i : 1]);
}
std::string scanbeurtenwaarde() { return formatUsing("#### ", {voorkeur.scanbeurten}); }

// Both pages list their items, 1 up, on the one selection loop: item i at
// row i + 3, column 15, the repeat filter on, starting on item 1.
template <size_t N>
void paginakeuze(const std::array<const char*, N>& teksten, std::function<bool(Keuzetoets, float)> actie) {
    Keuzelijst lijst;
    lijst.eerste = 1;
    // N counts the filler as well: the table of 8 gives items 1 to 7, the table of 7 gives 1 to 6.
    lijst.laatste = float(N - 1);
    for (size_t i = 1; i < N; ++i) lijst.teksten.push_back(vertaal(teksten[i]));
    lijst.rijplus = 3;
    lijst.kolom = 15;
    lijst.herhaalfilter = true;
    lijst.start = 1;
    lijst.actie = std::move(actie);
    // The returned index is not needed, since the action has already dealt with the chosen item.
    keuzelus(lijst);
}

// One value field of the second page. The reference makes every step write the setting itself, and
// the plain function pointers accept only lambdas without captures, which is why grenzen and tekst
// reach the setting through voorkeur.
struct Editor {
    int rij, kolom;
    float& waarde;
    float grotestap;        // Down and Up; Left and Right step by 1
    void (*grenzen)();      // applied before each display
    std::string (*tekst)();
};

void toon(const Editor& e) {
    locate(e.rij, e.kolom);
    print(e.tekst());
}

void bewerk(const Editor& e) {
    setColor(11);
    for (;;) {
        // Runs before every display and so before every key, which means that Enter can only leave
        // a value that has been through the limits.
        e.grenzen();
        toon(e);
        Key k;
        float stap = 0;
        // A step of 0 marks a key without meaning here; the next key is read without a redraw.
        while (stap == 0) {
            k = readKey();
            if (k == keyEnter) break;
            if (k == keyDown) stap = -e.grotestap;
            else if (k == keyUp) stap = e.grotestap;
            else if (k == keyLeft) stap = -1;
            else if (k == keyRight) stap = 1;
        }
        // The break above leaves only the inner loop; this one ends the editing.
        if (k == keyEnter) break;
        e.waarde += stap;
    }
    setColor(7);
    toon(e);
}

const char* const beeldenhulp[3] = {
    "> lagere waarden (minder stappen) voor afbeelden figuren",
    "> hogere (meer stappen) voor afbeelden eenheidsassen",
    "> druk op ESCAPE tijdens opbouw figuur om een reeks te onderbreken",
};

// Called with colour 3 to show the help and with 0, black, to wipe it by printing the same texts
// over themselves.
void hulpregels(int kleur) {
    setColor(kleur);
    for (int i = 0; i < 3; ++i) {
        locate(20 + i, 1);
        print(vertaal(beeldenhulp[i]));
    }
}
}  // namespace

void voorkeuren() {
    graphicsMode();
    setColor(15);
    locate(1, 1);
    const char* const kop = "               Voorkeurinstellingen ";
    const std::string titel = vertaal(kop);
    printLine(titel);
    printLine(onderstreping("               ********************", kop, titel));
    locate(28, 1);
    setColor(3);
    print(vertaal("     >>> Kies en toggel optie met pijltoetsen; bevestig met ENTER <<<"));
    setColor(7);
    for (int i = 1; i <= 7; ++i) {
        locate(i + 3, 15);
        print(vertaal(optietekst[size_t(i)]));
    }
    for (int i = 1; i <= 7; ++i) {
        locate(i + 3, 45);
        setColor(rondaf(voorkeur.optiekleur[i]));
        print(vertaal(eerstewoord[size_t(i)]));
    }
    for (int i = 1; i <= 7; ++i) {
        locate(i + 3, 55);
        setColor(rondaf(18 - voorkeur.optiekleur[i]));
        print(vertaal(tweedewoord[size_t(i)]));
    }
    melodie(paginamelodie);

    paginakeuze(optietekst, [](Keuzetoets toets, float h) {
        if (toets == Keuzetoets::enter) return true;
        const int i = rondaf(h);
        if (i < 1 || i > 7) return false;
        // The flip comes before the repaint, because optiewoorden reads the new colour.
        voorkeur.optiekleur[i] = 18 - voorkeur.optiekleur[i];
        optiewoorden(i);
        if (i != optieMeer) return false;
        // Page 2 returns straight to the main menu, not to this page.
        voorkeurenvervolg();
        return true;
    });
}

void voorkeurenvervolg() {
    graphicsMode();
    setColor(15);
    locate(1, 1);
    const char* const kop = "               Voorkeurinstellingen (vervolg)";
    const std::string titel = vertaal(kop);
    printLine(titel);
    printLine(onderstreping("               ******************************", kop, titel));
    locate(28, 1);
    setColor(3);
    print(vertaal("     >>> Kies en wijzig optie met pijltoetsen; bevestig met ENTER <<<"));
    setColor(7);
    for (int i = 1; i <= 6; ++i) {
        locate(i + 3, 15);
        print(vertaal(vervolgtekst[size_t(i)]));
    }
    // Rows and columns here must match those in the editors below, which overwrite these fields in
    // place. Row 8 has no value, as item 5 opens the scan modes instead.
    locate(4, 48);
    print(melodiewaarde());
    locate(5, 48);
    print(kleurwaardenaam());
    locate(6, 45);
    print(beeldenwaarde());
    locate(7, 45);
    print(scanbeurtenwaarde());
    locate(9, 48);
    print(lijnkleurwaarde());
    melodie(paginamelodie);

    paginakeuze(vervolgtekst, [](Keuzetoets toets, float h) {
        if (toets == Keuzetoets::enter) return true;
        switch (rondaf(h)) {
        case 1: kiesmelodie(); break;
        case 2: kiesschermkleur(); break;
        case 3: kiesaantalbeelden(); break;
        case 4: kiesscanbeurten(); break;
        case 5: scanmodi(); break;
        case 6: kieslijnkleur(); break;
        default: break;
        }
        // Back from an editor, the selection on this page goes on.
        return false;
    });
}

void kiesmelodie() {
    bewerk({4, 48, voorkeur.kenmelodie, 1,
            [] {
                // The only setting that wraps: PLAY and MUTE follow each other.
                if (voorkeur.kenmelodie < 1) voorkeur.kenmelodie = 2;
                // Right from MUTE gives 3 and lands on PLAY; Left from PLAY gives 0 and lands on
                // MUTE.
                if (voorkeur.kenmelodie > 2) voorkeur.kenmelodie = 1;
            },
            melodiewaarde});
}

void kiesschermkleur() {
    bewerk({5, 48, voorkeur.schermkleur, 1,
            [] {
                if (voorkeur.schermkleur < 1) voorkeur.schermkleur = 1;
                if (voorkeur.schermkleur > 4) voorkeur.schermkleur = 4;
            },
            kleurwaardenaam});
}

void kiesaantalbeelden() {
    hulpregels(3);
    bewerk({6, 45, voorkeur.aantalbeelden, 10,
            [] {
                if (voorkeur.aantalbeelden <= 0) voorkeur.aantalbeelden = 1;
                if (voorkeur.aantalbeelden > 360) voorkeur.aantalbeelden = 360;
                // Has to follow the two limits: with at least 1 image the division is never by
                // zero. Down from 5 gives -5, which becomes 1 image with a step of 360; 36 images
                // give 10 degrees.
                voorkeur.stap = 360 / voorkeur.aantalbeelden;
            },
            beeldenwaarde});
    hulpregels(0);
}

void kiesscanbeurten() {
    bewerk({7, 45, voorkeur.scanbeurten, 1,
            [] {
                if (voorkeur.scanbeurten <= 0) voorkeur.scanbeurten = 1;
                if (voorkeur.scanbeurten > 9) voorkeur.scanbeurten = 9;
            },
            scanbeurtenwaarde});
}

void kieslijnkleur() {
    bewerk({9, 48, voorkeur.lijnkleur, 1,
            [] {
                // lijnkleurwaarde has names for 1 to 4 only, so a limit outside that range would
                // show name 1 for the extra values.
                if (voorkeur.lijnkleur < float(lijnkleurFamilies)) voorkeur.lijnkleur = float(lijnkleurFamilies);
                if (voorkeur.lijnkleur > float(lijnkleurFaseModulus)) voorkeur.lijnkleur = float(lijnkleurFaseModulus);
            },
            lijnkleurwaarde});
}
