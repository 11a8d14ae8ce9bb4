// The cosecant and the tangent: cartesian grids whose lines come from
// built-in lists that crowd towards the pole and towards x2 = 0.
#include <algorithm>
#include <cmath>
#include <vector>

#include "figures/dialoog.h"
#include "figures/figuren.h"
#include "figures/figuurlijsten.h"
#include "state/netwerk.h"
#include "state/toestand.h"

namespace {

// First the x1 of the lines n, then the x2 of the lines m.
constexpr float cosecanswaarden[49] = {
    0.003f, 0.02f, 0.04f, 0.05f, 0.06f, 0.07f, 0.08f, 0.1f, 0.12f, 0.14f, 0.16f, 0.2f, 0.25f, 0.3f, 0.4f,
    0.5f, 0.75f, 1, 1.25f, 1.5f,
    -5, -4, -3, -2, -1, -0.5f, -0.3f, -0.2f, -0.15f, -0.1f, -0.08f, -0.06f, -0.04f, -0.02f, 0,
    0.02f, 0.04f, 0.06f, 0.08f, 0.1f, 0.15f, 0.2f, 0.3f, 0.5f, 1, 2, 3, 4, 5};

constexpr float tangenswaarden[48] = {
    0.1f, 0.25f, 0.5f, 0.75f, 1, 1.2f, 1.3f, 1.4f, 1.42f, 1.44f, 1.46f, 1.48f, 1.5f, 1.51f, 1.52f, 1.53f,
    1.54f, 1.55f, 1.57f,
    -5, -4, -3, -2, -1, -0.5f, -0.25f, -0.2f, -0.15f, -0.1f, -0.08f, -0.06f, -0.04f, -0.02f, 0,
    0.02f, 0.04f, 0.06f, 0.08f, 0.1f, 0.15f, 0.2f, 0.25f, 0.5f, 1, 2, 3, 4, 5};

// Fixed counts, and the lists sized to them.
void telpolen(float nmax, float mmax, std::vector<float>& x1waarden, std::vector<float>& x2waarden) {
    netwerk.nmax = nmax;
    netwerk.mmax = mmax;
    x1waarden.assign(size_t(nmax) + 1, 0.0f);
    x2waarden.assign(size_t(mmax) + 1, 0.0f);
}

// Always from the start of the built-in list, so that every drawing gets the
// same lines.
template <size_t N>
void leespolen(const float (&tabel)[N], std::vector<float>& x1waarden, std::vector<float>& x2waarden) {
    size_t i = 0;
    for (float& w : x1waarden) w = i < N ? tabel[i++] : 0.0f;
    for (float& w : x2waarden) w = i < N ? tabel[i++] : 0.0f;
}

// Every point (m, n) at x1 = x1waarden(n), x2 = x2waarden(m), with Y from beeld(a, b).
template <class Beeld>
void berekenpolen(const std::vector<float>& x1waarden, const std::vector<float>& x2waarden, Beeld beeld) {
    const int hn = lushoogste(std::min(netwerk.nmax, float(x1waarden.size()) - 1), netwerk.x1.hoogsten());
    const int hm = lushoogste(std::min(netwerk.mmax, float(x2waarden.size()) - 1), netwerk.x1.hoogstem());
    for (int n = 0; n <= hn; ++n) {
        for (int m = 0; m <= hm; ++m) {
            const float a = x1waarden[size_t(n)];
            const float b = x2waarden[size_t(m)];
            netwerk.x1(m, n) = a;
            netwerk.x2(m, n) = b;
            beeld(a, b, netwerk.y1(m, n), netwerk.y2(m, n));
        }
    }
}

}  // namespace

void vraagcosecans() {
    dialoogkop();
    formuleregels({"y2 = EXP(-x2) * COS(x1) - EXP(x2) * COS(-x1)", "y1 = EXP(-x2) * SIN(x1) - EXP(x2) * SIN(-x1)"});
    toestand.fac = vraagfac("  -> fac ? (default=.02) :", 0.02f, false);
    telpolen(19, 28, lijsten.x1cosecans, lijsten.x2cosecans);
}

void leescosecans() { leespolen(cosecanswaarden, lijsten.x1cosecans, lijsten.x2cosecans); }

void berekencosecans() {
    berekenpolen(lijsten.x1cosecans, lijsten.x2cosecans, [](float a, float b, float& y1, float& y2) {
        // P + iQ = exp(iX) - exp(-iX) = 2i sin X, so Y = 2i / (P + iQ).
        const float p = std::exp(-b) * std::cos(a) - std::exp(b) * std::cos(-a);
        const float q = std::exp(-b) * std::sin(a) - std::exp(b) * std::sin(-a);
        const float noem = std::pow(q, 2.0f) + std::pow(p, 2.0f);
        y1 = q * 2 / noem;
        y2 = p * 2 / noem;
    });
}

void vraagtangens() {
    dialoogkop();
    formuleregels({"xi1 = EXP(-x2) * COS(x1): eta1 = EXP(-x2) * SIN(x1)",
                   "xi2 = EXP(x2) * COS(-x1): eta2 = EXP(x2) * SIN(-x1)",
                   "noem = (xi1 + xi2) ^ 2 + (eta1 + eta2) ^ 2",
                   "y1 = ((eta1 - eta2) * (xi1 + xi2) + (-xi1 + xi2) * (eta1 + eta2)) / noem",
                   "y2 = (-xi1 ^ 2 + xi2 ^ 2 - eta1 ^ 2 + eta2 ^ 2) / noem"});
    toestand.fac = vraagfac("  -> fac ? (default=.0075) :", 0.0075f, true);
    telpolen(18, 28, lijsten.x1tangens, lijsten.x2tangens);
}

void leestangens() { leespolen(tangenswaarden, lijsten.x1tangens, lijsten.x2tangens); }

void berekentangens() {
    berekenpolen(lijsten.x1tangens, lijsten.x2tangens, [](float a, float b, float& y1, float& y2) {
        const float xi1 = std::exp(-b) * std::cos(a);
        const float eta1 = std::exp(-b) * std::sin(a);
        const float xi2 = std::exp(b) * std::cos(-a);
        const float eta2 = std::exp(b) * std::sin(-a);
        const float noem = std::pow(xi1 + xi2, 2.0f) + std::pow(eta1 + eta2, 2.0f);
        y1 = ((eta1 - eta2) * (xi1 + xi2) + (-xi1 + xi2) * (eta1 + eta2)) / noem;
        y2 = (-std::pow(xi1, 2.0f) + std::pow(xi2, 2.0f) - std::pow(eta1, 2.0f) + std::pow(eta2, 2.0f)) / noem;
    });
}
