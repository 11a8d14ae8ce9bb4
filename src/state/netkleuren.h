#pragma once
// Room state/: the run state under curves/, render/ and figures/; it uses console/ only.
// The network coloured by the function's values: the colour of every piece
// of every line, worked out once per drawing from the network and the
// preferences, so that a frame only looks them up.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "state/fijnlijnen.h"
#include "state/projectie.h"

// The sector of the phase arg(re + i im): twelve of 30 degrees, counter-
// clockwise from the positive real axis, each holding its first angle
// (0 holds 0 .. 30 degrees, 3 holds 90 .. 120).
int fasesector(double re, double im);
// The band of the modulus |re + i im| on a scale of factors of 2: band k
// holds 2^k <= |F| < 2^(k+1), so that every band edge is a level curve
// |F| = 2^k.
int modulusband(double re, double im);
// The colour of a piece whose value at its middle is re + i im, for a
// colouring (Lijnkleur) on a screen colour (1..4); familiekleur where the
// value has no phase or no finite modulus (0, infinite, NaN), and for the
// colouring by families.
int waardekleur(int lijnkleur, int schermkleur, double re, double im, int familiekleur);

// The twelve hues of the phase in sector order on a screen colour (1..4),
// and the two of the modulus bands, even band first, as waardekleur draws
// them: for the legend.
struct Kleurwiel {
    int fase[12];         // the colouring by phase alone
    int licht[12];        // with the modulus: sector colours in the even bands
    int donker[12];       // and in the odd bands
    int band[2];          // the modulus alone: even and odd bands
};
Kleurwiel kleurwiel(int schermkleur);

struct Netkleuren {
    // What the colours were worked out for: the network's generation, the
    // colouring and the screen colour. lijnkleur 1 (families) keeps none.
    uint64_t generatie = 0;
    int lijnkleur = 0, schermkleur = 0;
    int rijen = 0, kolommen = 0;
    // The colour of the segment (m, n)-(m, n + 1) at m * kolommen + n, and
    // of (m, n)-(m + 1, n).
    std::vector<uint8_t> m, n;
    // The refined segments' pieces: those of segment k (in the order of
    // Fijnlijnen::segmenten) from fijnbegin[k], one for each of its pieces.
    std::vector<uint32_t> fijnbegin;
    std::vector<uint8_t> fijn;

    // Colours to draw with: worked out for a colouring by values, over a grid
    // of the projected network's size (the drawing's indices stay inside it).
    bool actief() const {
        return lijnkleur > 1 && rijen == projectie.u.hoogstem() + 1 && kolommen == projectie.u.hoogsten() + 1 &&
               rijen == projectie.v.hoogstem() + 1 && kolommen == projectie.v.hoogsten() + 1;
    }
    int segment(bool familiem, int mm, int nn) const {
        return (familiem ? m : n)[size_t(mm) * size_t(kolommen) + size_t(nn)];
    }
    // The colours of the pieces of refined segment s.
    const uint8_t* stukken(const Fijnlijnen& f, const Fijnlijnen::Segment& s) const {
        return fijn.data() + fijnbegin[size_t(&s - f.segmenten.data())];
    }
};

extern Netkleuren netkleuren;

// Brings netkleuren up to date with the network and the preferences: the
// work of the first frame of a drawing; later frames find them done.
void werknetkleurenbij();
