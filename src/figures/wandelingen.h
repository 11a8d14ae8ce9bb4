#pragma once
// Room figures/: the figures and their network computations; it uses render/, curves/, state/ and console/.
// The walks that place the lines of the figures with an adaptive step: each
// a pure function of its dialog values, giving a list and its highest index.
#include <array>

// A parameter list of the figures: room for indices 0..50, entries
// 0..hoogste in use. A walk that would need more stops when the list is full.
struct Lijst {
    std::array<float, 51> waarden{};
    int hoogste = 0;
};

constexpr int lijsthoogste = 50;

// The step of a walk at s, for the dialog's step value delta.
using Stapfunctie = float (*)(float s, float delta);

// The walk of the polar and exponential figures: entry k is s, then s grows
// by stap(s, delta); the walk ends when s passes grens, or when entry
// hoogsteK has been written. A negative step never passes its bound and so
// always fills the list.
Lijst polairewandeling(float eerste, float grens, int hoogsteK, Stapfunctie stap, float delta);

// The step functions: each divides the dialog's step by the slope factor of
// the curve the figure is named after, so that lines lie about one step apart
// along that curve.
float cirkelstap(float s, float deltr0);           // 1/s
float dubbelhyperboolstap(float s, float deltr0);  // 0.125/s^2
float paraboolstap(float s, float deltr0);         // s^2
float cubischestap(float s, float deltr0);         // s^3, closer near 0 by (s + 0.1)
float exponentieelstap(float s, float deltx1);     // exp(s)
float cosinusx1stap(float s, float ds1);           // cos(s)
float cosinusx2stap(float s, float ds2);           // cosh(s)

// The lists of the figures as their dialogs build them.
Lijst cirkelwaarden(float deltr0);            // 1/s_K .. 1 .. s_K, highest index 2K
Lijst dubbelhyperboolwaarden(float deltr0);   // 0.2 up to 3.5
Lijst paraboolwaarden(float deltr0);          // 0 up to 2
Lijst cubischeparaboolwaarden(float deltr0);  // 0 up to 2
Lijst exponentieelwaarden(float deltx1);      // -4 up to 2
// The cosine's lists: walked from 0.01 up to pi, then mirrored into
// -pi, -s_(I-1) .. -s_1, 0.01, s_1 .. s_(I-1), pi.
Lijst cosinusx1waarden(float ds1, float pi);
Lijst cosinusx2waarden(float ds2, float pi);
