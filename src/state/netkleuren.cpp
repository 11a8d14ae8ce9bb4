#include "state/netkleuren.h"

#include <cmath>

#include "console/getal.h"
#include "console/parallel.h"
#include "state/netwerk.h"
#include "state/toestand.h"

Netkleuren netkleuren;

namespace {
// The phase wheel: red on the positive real axis, then yellow, green, cyan,
// blue and magenta counter-clockwise, each of the six hues at its own angle
// (0, 60, ... 300 degrees) and spanning the sector on either side of it, its
// dark colour on one side and its light colour on the other. A light screen
// ("wit", "helwit") swallows light yellow, green and cyan: there their dark
// colours take both sectors.
constexpr int wieldonker[12] = {4, 6, 14, 10, 2, 3, 11, 9, 1, 5, 13, 12};
constexpr int wiellicht[12] = {4, 6, 6, 2, 2, 3, 3, 9, 1, 5, 13, 12};
// The six hues by sector (the two sectors around each hue's angle), dark and light.
constexpr int tint[12] = {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 0};
constexpr int tintdonker[6] = {4, 6, 2, 3, 1, 5};
constexpr int tintlicht[6] = {12, 14, 10, 11, 9, 13};

bool lichtscherm(int schermkleur) { return schermkleur >= 3; }
}  // namespace

int fasesector(double re, double im) {
    // Turned by whole quarters into 0 <= angle < 90 degrees, with a > 0 and
    // b >= 0, so that the axes fall in their sectors exactly; then compared
    // with the tangents of 30 and 60 degrees.
    int kwart;
    double a, b;
    if (re > 0 && im >= 0) kwart = 0, a = re, b = im;
    else if (im > 0 && re <= 0) kwart = 1, a = im, b = -re;
    else if (re < 0 && im <= 0) kwart = 2, a = -re, b = -im;
    else kwart = 3, a = -im, b = re;
    const double tan30 = 0.57735026918962576, tan60 = 1.7320508075688772;
    const int binnen = b < a * tan30 ? 0 : b < a * tan60 ? 1 : 2;
    return 3 * kwart + binnen;
}

namespace {
// The band from the square of the modulus, r2 = f * 2^e with 0.5 <= f < 1:
// log2 |F| lies in [(e - 1) / 2, e / 2), whose floor is (e - 1) / 2 rounded
// down (the shift rounds down also below 0).
int bandvankwadraat(double r2) {
    int e = 0;
    std::frexp(r2, &e);
    return (e - 1) >> 1;
}
}  // namespace

int modulusband(double re, double im) { return bandvankwadraat(re * re + im * im); }

Kleurwiel kleurwiel(int schermkleur) {
    Kleurwiel w{};
    const bool licht = lichtscherm(schermkleur);
    for (int s = 0; s < 12; ++s) {
        w.fase[s] = licht ? wiellicht[s] : wieldonker[s];
        // On a light screen the light hues vanish: the bands there are each
        // hue's dark colour and black.
        w.licht[s] = licht ? tintdonker[tint[s]] : tintlicht[tint[s]];
        w.donker[s] = licht ? 0 : tintdonker[tint[s]];
    }
    w.band[0] = licht ? 0 : 15;
    w.band[1] = licht ? 8 : 7;
    return w;
}

namespace {
const Kleurwiel wielen[2] = {kleurwiel(1), kleurwiel(3)};  // dark and light screens
}

int waardekleur(int lijnkleur, int schermkleur, double re, double im, int familiekleur) {
    if (lijnkleur <= lijnkleurFamilies || lijnkleur > lijnkleurFaseModulus) return familiekleur;
    // The squares of values that are floats neither overflow nor vanish in double.
    const double r2 = re * re + im * im;
    if (!(r2 > 0) || !std::isfinite(r2)) return familiekleur;
    const Kleurwiel& w = wielen[lichtscherm(schermkleur) ? 1 : 0];
    if (lijnkleur == lijnkleurFase) return w.fase[fasesector(re, im)];
    const bool even = (bandvankwadraat(r2) & 1) == 0;
    if (lijnkleur == lijnkleurModulus) return w.band[even ? 0 : 1];
    return even ? w.licht[fasesector(re, im)] : w.donker[fasesector(re, im)];
}

void werknetkleurenbij() {
    Netkleuren& k = netkleuren;
    const Netwerk& w = netwerk;
    const int lijnkleur = rondaf(voorkeur.lijnkleur), schermkleur = rondaf(voorkeur.schermkleur);
    if (k.generatie == w.generatie && k.lijnkleur == lijnkleur && k.schermkleur == schermkleur) return;
    k.generatie = w.generatie;
    k.lijnkleur = lijnkleur;
    k.schermkleur = schermkleur;
    k.m.clear();
    k.n.clear();
    k.fijnbegin.clear();
    k.fijn.clear();
    k.rijen = k.kolommen = 0;
    if (lijnkleur <= lijnkleurFamilies || lijnkleur > lijnkleurFaseModulus) return;

    const Raster &a = w.waardeinx ? w.x1 : w.y1, &b = w.waardeinx ? w.x2 : w.y2;
    const int rijen = a.hoogstem() + 1, kolommen = a.hoogsten() + 1;
    const int lm = rondaf(kleuren.lijnkleurm), ln = rondaf(kleuren.lijnkleurn);
    k.rijen = rijen;
    k.kolommen = kolommen;
    k.m.assign(size_t(rijen) * size_t(kolommen), uint8_t(lm));
    k.n.assign(size_t(rijen) * size_t(kolommen), uint8_t(ln));
    // A piece's value is the value at its middle: halfway between its ends
    // in four dimensions, where the straight piece is drawn.
    const auto midden = [&](double re1, double im1, double re2, double im2, int familie) {
        return uint8_t(waardekleur(lijnkleur, schermkleur, (re1 + re2) / 2, (im1 + im2) / 2, familie));
    };
    splitRows(rijen, kolommen, [&](int van, int tot, int) {
        for (int m = van; m < tot; ++m) {
            for (int n = 0; n < kolommen; ++n) {
                const size_t i = size_t(m) * size_t(kolommen) + size_t(n);
                if (n + 1 < kolommen) k.m[i] = midden(a(m, n), b(m, n), a(m, n + 1), b(m, n + 1), lm);
                if (m + 1 < rijen) k.n[i] = midden(a(m, n), b(m, n), a(m + 1, n), b(m + 1, n), ln);
            }
        }
    });

    // Refined pieces take the values of their own points; a break (NaN) has
    // no piece to or from it, so its colour is never asked for.
    const Fijnlijnen& f = w.fijn;
    const auto waarde = [&](const Fijnpunt& p, double& re, double& im) {
        re = w.waardeinx ? p.x1 : p.y1;
        im = w.waardeinx ? p.x2 : p.y2;
    };
    k.fijnbegin.reserve(f.segmenten.size());
    for (const Fijnlijnen::Segment& s : f.segmenten) {
        const bool familiem = s.sleutel % 2 == 0;
        const int m = int(s.sleutel / 2 / uint64_t(f.kolommen)), n = int(s.sleutel / 2 % uint64_t(f.kolommen));
        const int m2 = familiem ? m : m + 1, n2 = familiem ? n + 1 : n;
        const int familie = familiem ? lm : ln;
        k.fijnbegin.push_back(uint32_t(k.fijn.size()));
        double re1 = a(m, n), im1 = b(m, n);
        for (uint32_t i = s.begin; i <= s.eind; ++i) {
            double re2 = a(m2, n2), im2 = b(m2, n2);
            if (i < s.eind) waarde(f.punten[i], re2, im2);
            k.fijn.push_back(midden(re1, im1, re2, im2, familie));
            re1 = re2;
            im1 = im2;
        }
    }
}
