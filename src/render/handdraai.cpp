#include "render/handdraai.h"

#include <cmath>

#include "console/taal.h"
#include "state/toestand.h"

namespace {
using Matrix = std::array<float, 16>;

// The axes of each plane, x1 = 0, x2 = 1, y1 = 2, y2 = 3, the first before
// the second so that a plane's turn sums its terms as the rotation modes do.
constexpr int vlakassen[7][2] = {{0, 0}, {0, 1}, {2, 3}, {0, 2}, {1, 3}, {0, 3}, {1, 2}};

// The rotation of the turn being made: each plane of its pair turned by its
// angle (radians rounded to single precision before the cosine and sine, as
// the series' turn).
Matrix paardraai(const Handdraai& h) {
    Matrix r{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    if (h.paar < 0) return r;
    for (int i = 0; i < 2; ++i) {
        const float a = h.hoek[i] * toestand.pi / 180;
        const float c = std::cos(a), s = std::sin(a);
        const int p = vlakassen[2 * h.paar + 1 + i][0], q = vlakassen[2 * h.paar + 1 + i][1];
        r[size_t(p * 4 + p)] = c;
        r[size_t(p * 4 + q)] = s;
        r[size_t(q * 4 + p)] = -s;
        r[size_t(q * 4 + q)] = c;
    }
    return r;
}

// a · b, each entry summed from the first term on.
Matrix maal(const Matrix& a, const Matrix& b) {
    Matrix m{};
    for (size_t i = 0; i < 4; ++i)
        for (size_t j = 0; j < 4; ++j) {
            float som = a[i * 4] * b[j];
            for (size_t k = 1; k < 4; ++k) som += a[i * 4 + k] * b[k * 4 + j];
            m[i * 4 + j] = som;
        }
    return m;
}

bool eenheid(const Matrix& m) {
    for (size_t i = 0; i < 16; ++i)
        if (m[i] != (i % 5 == 0 ? 1.0f : 0.0f)) return false;
    return true;
}

std::string graden(float h) {
    const long g = std::lround(h);
    return std::to_string(g) + "\xF8";
}
}  // namespace

std::string vlaknaam(int vlak) {
    if (vlak < 1 || vlak > 6) return {};
    const char* namen = "x1x2y1y2";
    const int p = vlakassen[vlak][0], q = vlakassen[vlak][1];
    return std::string(namen + 2 * p, 2) + "-" + std::string(namen + 2 * q, 2);
}

int complement(int vlak) {
    if (vlak < 1 || vlak > 6) return 0;
    return vlak % 2 == 1 ? vlak + 1 : vlak - 1;
}

void handdraai(Handdraai& h, int vlak, float graden) {
    if (vlak < 1 || vlak > 6 || !std::isfinite(graden)) return;
    const int paar = (vlak - 1) / 2;
    if (paar != h.paar) {
        // A turn in another pair: the one before is folded into the rest.
        if (h.paar >= 0 && (h.hoek[0] != 0 || h.hoek[1] != 0)) h.eerder = maal(paardraai(h), h.eerder);
        h.paar = paar;
        h.hoek[0] = h.hoek[1] = 0;
    }
    float& hoek = h.hoek[(vlak - 1) % 2];
    hoek = hoek + graden;
    h.aan = handaan(h);
}

bool handaan(const Handdraai& h) {
    return !eenheid(h.eerder) || (h.paar >= 0 && (h.hoek[0] != 0 || h.hoek[1] != 0));
}

Assenbeelden handgedraaid(const Assenbeelden& b, const Handdraai& h) {
    if (!h.aan) return b;
    const Matrix m = maal(paardraai(h), h.eerder);
    const float u[4] = {b.ux1, b.ux2, b.uy1, b.uy2};
    const float v[4] = {b.vx1, b.vx2, b.vy1, b.vy2};
    float nu[4], nv[4];
    for (size_t i = 0; i < 4; ++i) {
        float su = m[i * 4] * u[0], sv = m[i * 4] * v[0];
        for (size_t k = 1; k < 4; ++k) {
            su += m[i * 4 + k] * u[k];
            sv += m[i * 4 + k] * v[k];
        }
        nu[i] = su;
        nv[i] = sv;
    }
    return {nu[0], nv[0], nu[1], nv[1], nu[2], nv[2], nu[3], nv[3]};
}

std::string handtekst(const Handdraai& h, size_t breedte) {
    if (!h.aan) return {};
    const std::string hand = vertaal("+ hand");
    if (!eenheid(h.eerder) || h.paar < 0) return hand;
    std::string tekst = hand;
    for (int i = 0; i < 2; ++i)
        if (h.hoek[i] != 0) tekst += " " + vlaknaam(2 * h.paar + 1 + i) + " " + graden(h.hoek[i]);
    return tekst.size() <= breedte ? tekst : hand;
}
