#pragma once
// Room state/: the run state under curves/, render/ and figures/; it uses console/ only.
// The run state: everything that lives for the whole run, with the user's
// preferences and the colour scheme of the drawings.
#include <cstdint>
#include <string>

struct Toestand {
    float figuurnr = 0;                                 // selected figure 0..11; 0 is the null figure
    std::string figuurtitel = "X en Y -eenheidsassen";  // title of the selected figure
    int16_t rotatienr = 4;                              // rotation type 1..13
    float menukeuze = 0;                                // item chosen in the main menu at its last return
    float fac = 0;                                      // screen-size factor of the figure
    float pi = 0;                                       // 4 * arctan(1)
};

struct Voorkeurinstellingen {
    // Colour of the first value word of page-1 option i (1..7): 11 means the
    // first word is active, 7 the second.
    float optiekleur[8] = {};
    float kenmelodie = 1;      // 1 PLAY, 2 MUTE
    float schermkleur = 1;     // 1 donker, 2 grijs, 3 wit, 4 helwit
    float aantalbeelden = 9;   // rotation images per turn, 1..360
    float stap = 40;           // degrees per image: 360 / aantalbeelden
    float scanbeurten = 3;     // scan passes per family, 1..9
    float scanmodikleur[10] = {};  // per pass 1..9: 7 "herstellen", 11 "wissen"
    float lijnkleur = 1;       // colouring of the network: one of Lijnkleur, 1..4
};

// How the network's lines are coloured: by family (the m lines and the n
// lines each in their colour of the scheme), or by the function's value on
// each piece: its phase, its modulus, or both.
enum Lijnkleur {
    lijnkleurFamilies = 1,
    lijnkleurFase = 2,
    lijnkleurModulus = 3,
    lijnkleurFaseModulus = 4,
};
// Their names as the preference page shows them and the frame names the
// colouring: fourteen characters each, so that a shorter name never leaves
// a longer one behind (index 0 unused).
constexpr const char* lijnkleurnaam[5] = {"", "families      ", "fase          ", "modulus       ",
                                          "fase + modulus"};

// Drawing colours, derived from schermkleur each time a drawing starts.
struct Kleurenschema {
    float lijnkleurm = 0, lijnkleurn = 0;
    float scankleurm = 0, scankleurn = 0;
    float karkleur1 = 0, karkleur2 = 0, karkleur3 = 0;
};

extern Toestand toestand;

// figuurtitel as it fits in ruimte columns: cut, and ".." at the end, when it
// is longer (a typed function's title can be).
std::string figuurtitelin(int ruimte);
extern Voorkeurinstellingen voorkeur;
extern Kleurenschema kleuren;

// Background colour of each screen colour 1..4 (index 0 unused).
constexpr float kleurwaarde[5] = {0, 0, 8, 7, 15};

// The page-1 options by number, as optiekleur indexes them.
enum Optie {
    optieBeeldOpbouwen = 1,
    optieScannen = 2,
    optieKarakteristiek = 3,
    optieEenheidsvlakken = 4,
    optieAssen = 5,
    optieWachten = 6,
    optieMeer = 7,
};

void kleurenschema();
// Start-up steps 1 to 7: every piece of run state gets its start value.
void beginwaarden();
