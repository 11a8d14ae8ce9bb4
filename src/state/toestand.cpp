/*
 * Holds the run state, preferences and drawing colours, and resets them along with the network,
 * projection and series. The reset leaves kleuren all zero, so kleurenschema has to run before the
 * colours are read.
 */
#include "state/toestand.h"

#include <cmath>

#include "console/taal.h"
#include "state/netkleuren.h"
#include "state/netwerk.h"
#include "state/projectie.h"
#include "state/reeks.h"
#include "state/variant.h"

Toestand toestand;
Voorkeurinstellingen voorkeur;
Kleurenschema kleuren;

std::string figuurtitelin(int ruimte) {
    const std::string t = vertaal(toestand.figuurtitel);
    if (int(t.size()) <= ruimte) return t;
    // No room for text before the dots: a plain cut, empty when ruimte is negative. At ruimte 10 a
    // longer title keeps 8 characters and "..".
    if (ruimte <= 2) return t.substr(0, size_t(ruimte < 0 ? 0 : ruimte));
    return t.substr(0, size_t(ruimte - 2)) + "..";
}

void kleurenschema() {
    if (voorkeur.schermkleur < 3) {
        kleuren = {6, 3, 12, 11, 10, 9, 14};
    } else {
        kleuren = {4, 1, 14, 11, 2, 13, 12};
    }
}

void beginwaarden() {
    // Whole objects are replaced first, since this would wipe the values set below.
    toestand = Toestand{};
    voorkeur = Voorkeurinstellingen{};
    kleuren = Kleurenschema{};
    netwerk = Netwerk{};
    netkleuren = Netkleuren{};
    projectie = Projectie{};
    reeks = Reeks{};

    for (int i = 1; i <= 7; ++i) voorkeur.optiekleur[i] = 7;
    for (int i = 1; i <= 9; ++i) voorkeur.scanmodikleur[i] = 7;
    toestand.pi = 4 * std::atan(1.0f);
    toestand.figuurtitel = "X en Y -eenheidsassen";
    voorkeur.aantalbeelden = variant ? 180 : 9;
    // Follows aantalbeelden: 360 / 9 gives 40 degrees, 360 / 180 gives 2.
    voorkeur.stap = 360 / voorkeur.aantalbeelden;
    initprojectie();
    toestand.rotatienr = 4;
    voorkeur.scanbeurten = 3;
    voorkeur.schermkleur = 1;
    voorkeur.kenmelodie = 1;
    voorkeur.lijnkleur = lijnkleurFamilies;
}
