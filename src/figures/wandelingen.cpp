#include "figures/wandelingen.h"

#include <cmath>

namespace {

// Entry k is s; the walk goes on while verder(s) holds for the s after the
// step, and stops in any case once entry hoogsteK is written.
template <class Verder>
Lijst wandel(float eerste, int hoogsteK, Stapfunctie stap, float delta, Verder verder) {
    Lijst l;
    float s = eerste;
    int k = 0;
    for (;;) {
        l.waarden[size_t(k)] = s;
        const float d = stap(s, delta);
        s = s + d;
        if (!verder(s) || k == hoogsteK) break;
        k = k + 1;
    }
    l.hoogste = k;
    return l;
}

// The walked entries 1..K copied up to K+1..2K, the first entry moved to the
// centre K, and 1..K-1 below it filled by spiegelbeeld of the entries above.
template <class Beeld>
void spiegel(Lijst& l, Beeld spiegelbeeld) {
    const int k = l.hoogste;
    for (int j = 1; j <= k; ++j) l.waarden[size_t(k + j)] = l.waarden[size_t(j)];
    l.waarden[size_t(k)] = l.waarden[0];
    for (int j = 1; j <= k; ++j) l.waarden[size_t(k - j)] = spiegelbeeld(l.waarden[size_t(k + j)]);
    l.hoogste = 2 * k;
}

float macht(float a, float b) { return std::pow(a, b); }

// Half the list's room: the mirrored lists are twice as long as their walk.
constexpr int halvelijst = lijsthoogste / 2;

Lijst cosinuswaarden(Stapfunctie stap, float ds, float pi) {
    Lijst l = wandel(0.01f, halvelijst, stap, ds, [pi](float s) { return s <= pi; });
    spiegel(l, [](float w) { return -w; });
    // The last walked value gives way to pi itself, and its mirror to -pi;
    // with a single entry the list is pi alone.
    l.waarden[0] = -pi;
    l.waarden[size_t(l.hoogste)] = pi;
    return l;
}

}  // namespace

Lijst polairewandeling(float eerste, float grens, int hoogsteK, Stapfunctie stap, float delta) {
    return wandel(eerste, hoogsteK, stap, delta, [grens](float s) { return !(s > grens); });
}

float cirkelstap(float s, float deltr0) { return deltr0 * s * s / std::sqrt(macht(s, 4) + 1); }

float dubbelhyperboolstap(float s, float deltr0) {
    return deltr0 * 4 * macht(s, 3) / std::sqrt(16 * macht(s, 6) + 1);
}

float paraboolstap(float s, float deltr0) { return deltr0 / std::sqrt(4 * macht(s, 2) + 1); }

float cubischestap(float s, float deltr0) {
    const float t = deltr0 / std::sqrt(9 * macht(s, 4) + 1);
    return (s + 0.1f) * t;
}

float exponentieelstap(float s, float deltx1) { return deltx1 / std::sqrt(std::exp(2 * s) + 1); }

float cosinusx1stap(float s, float ds1) { return ds1 / std::sqrt(macht(std::sin(s), 2) + 1); }

float cosinusx2stap(float s, float ds2) {
    return 2 * ds2 / std::sqrt(std::exp(-2 * s) + std::exp(2 * s) + 2 * std::exp(-s) * std::exp(s) + 4);
}

Lijst cirkelwaarden(float deltr0) {
    Lijst l = polairewandeling(1, 4, halvelijst, cirkelstap, deltr0);
    spiegel(l, [](float w) { return 1 / w; });
    return l;
}

Lijst dubbelhyperboolwaarden(float deltr0) {
    return polairewandeling(0.2f, 3.5f, lijsthoogste, dubbelhyperboolstap, deltr0);
}

Lijst paraboolwaarden(float deltr0) { return polairewandeling(0, 2, lijsthoogste, paraboolstap, deltr0); }

Lijst cubischeparaboolwaarden(float deltr0) {
    return polairewandeling(0, 2, lijsthoogste, cubischestap, deltr0);
}

Lijst exponentieelwaarden(float deltx1) {
    return polairewandeling(-4, 2, lijsthoogste, exponentieelstap, deltx1);
}

Lijst cosinusx1waarden(float ds1, float pi) { return cosinuswaarden(cosinusx1stap, ds1, pi); }

Lijst cosinusx2waarden(float ds2, float pi) { return cosinuswaarden(cosinusx2stap, ds2, pi); }
