#include "curves/karlijnen.h"

#include <array>

#include "console/console.h"
#include "console/getal.h"
#include "console/taal.h"
#include "curves/netlijnen.h"
#include "state/netwerk.h"
#include "state/toestand.h"
#include "state/variant.h"

namespace {
// Which of the three highlight colours of the colour scheme.
enum Kar { K1 = 1, K2, K3 };
// Which line of its family a highlighted line is, by index.
enum Plaats { nul, mhelft, nhelft, nkwart, ndriekwart, nlaatste };

struct Label {
    const char* tekst;  // carries its own trailing spaces
    Kar kleur;
};

struct Lijn {
    Plaats plaats;
    Kar kleur;
};

// Lines of one family, drawn interleaved segment by segment.
struct Groep {
    bool familiem;  // lines m = k; otherwise lines n = k
    std::array<Lijn, 5> lijnen;
    int aantal;
};

struct Rij {
    int figuurnr;
    std::array<Label, 3> labels;
    int aantallabels;
    std::array<Groep, 2> groepen;
    int aantalgroepen;
};

constexpr Groep as{true, {{{nul, K1}, {mhelft, K1}}}, 2};  // the real axis of the polar figures

constexpr std::array<Rij, 8> curvetabel = {{
    {1, {{{"cirkel   ", K2}, {"hyperbool", K1}}}, 2, {{{false, {{{nhelft, K2}}}, 1}, as}}, 2},
    {2, {{{"kernlus   ", K2}, {"'hyperbool'", K1}}}, 2, {{{false, {{{nhelft, K2}}}, 1}, as}}, 2},
    {3, {{{"sech   ", K2}, {"cosecans   ", K3}, {"\xF1 cosech", K1}}}, 3,
     {{{false, {{{nlaatste, K2}, {nul, K1}}}, 2}, {true, {{{mhelft, K3}}}, 1}}}, 2},
    {4, {{{"exponentieel", K1}}}, 1, {{{true, {{{mhelft, K1}}}, 1}}}, 1},
    {5, {{{"parabool", K1}}}, 1, {{as}}, 1},
    {6, {{{"cosinus   ", K3}, {"cosh   ", K1}, {"sinh", K2}}}, 3,
     {{{true, {{{mhelft, K3}}}, 1},
       {false, {{{nlaatste, K1}, {nul, K1}, {nhelft, K1}, {nkwart, K2}, {ndriekwart, K2}}}, 5}}}, 2},
    {7, {{{"tanh   ", K1}, {"tangens   ", K3}, {"\xF1 cotanh", K2}}}, 3,
     {{{false, {{{nlaatste, K2}, {nul, K1}}}, 2}, {true, {{{mhelft, K3}}}, 1}}}, 2},
    {10, {{{"cubische parabool", K1}}}, 1, {{as}}, 1},
}};

float karkleur(Kar k) {
    switch (k) {
    case K1: return kleuren.karkleur1;
    case K2: return kleuren.karkleur2;
    case K3: return kleuren.karkleur3;
    }
    return kleuren.karkleur1;
}

// The variant prints the legend with the screen colour as background, apart
// from the cosh and sinh labels of the cosine, which set the text colour alone.
void legendekleur(const Rij& rij, int i) {
    setColor(rondaf(karkleur(rij.labels[size_t(i)].kleur)));
    if constexpr (variant) {
        if (rij.figuurnr != 6 || i == 0) {
            const int s = rondaf(voorkeur.schermkleur);
            setBackground(rondaf(kleurwaarde[s >= 1 && s <= 4 ? s : 1]));
        }
    }
}

// The legend stands on row 2 from column 27 and ends two columns before the
// name of the lines' colouring at column 60, so that the two read apart.
constexpr int legendebegin = 27, naamkolom = 60;
constexpr size_t legenderuimte = naamkolom - 2 - legendebegin;

const Rij* rijvanfiguur() {
    for (const Rij& r : curvetabel)
        if (toestand.figuurnr == float(r.figuurnr)) return &r;
    return nullptr;
}
}  // namespace

bool heeftkarlijnen() { return rijvanfiguur() != nullptr; }

void karlijnen() {
    const Rij* rij = rijvanfiguur();
    if (!rij) return;

    locate(2, legendebegin);
    for (int i = 0; i < rij->aantallabels; ++i) {
        noteerbreedte(rij->labels[size_t(i)].tekst, legenderuimte);
        legendekleur(*rij, i);
        if (i + 1 < rij->aantallabels) print(vertaal(rij->labels[size_t(i)].tekst));
        else printLine(vertaal(rij->labels[size_t(i)].tekst));
    }
    if (rij->aantallabels > 1) setColor(7);

    const float mmax = netwerk.mmax, nmax = netwerk.nmax;
    // INT of the single-precision quotient or product: 7 * 0.75 is 5.25, so 5.
    auto index = [&](Plaats p) -> float {
        switch (p) {
        case nul: return 0;
        case mhelft: return float(geheel(mmax / 2));
        case nhelft: return float(geheel(nmax / 2));
        case nkwart: return float(geheel(nmax / 4));
        case ndriekwart: return float(geheel(nmax * 0.75f));
        case nlaatste: return nmax;
        }
        return 0;
    };

    for (int g = 0; g < rij->aantalgroepen; ++g) {
        const Groep& groep = rij->groepen[size_t(g)];
        // A line m = k has its segments along n, a line n = k along m.
        const float grens = (groep.familiem ? nmax : mmax) - 1;
        for (float s = 0; s <= grens; s += 1) {
            for (int l = 0; l < groep.aantal; ++l) {
                const Lijn& lijn = groep.lijnen[size_t(l)];
                if (groep.familiem) segmentm(index(lijn.plaats), s, karkleur(lijn.kleur));
                else segmentn(index(lijn.plaats), s, karkleur(lijn.kleur));
            }
        }
    }
}
