#pragma once
// Room figures/: the figures and their network computations; it uses render/, curves/, state/ and console/.
// Figure 11, the typed function: the parts of its dialog that tests call.
#include <string>

#include "figures/figuurlijsten.h"
#include "figures/formule.h"

// The default function of the dialog.
inline constexpr const char* eigenstandaard = "(X^2+1)/(X^2-1)";

// The one Dutch line that tells what is wrong with a typed function, and where.
std::string foutmelding(const Leesfout& f);

// fac's default for the function on its grid, as the prompt shows it: two
// significant digits, so that the network fills the screen about as the
// built-in figures' defaults do. Poles and outliers count for nothing: the
// size is a high percentile of max(|X|, |Y|) over the points, against the
// largest value, which sizes the window.
std::string eigenfactekst(const Eigenfunctie& e, float mmax, float nmax);

// The grid point (m, n), in the plane of the form's variable: X, or Y for X = F(Y).
void eigenpunt(const Eigenfunctie& e, float mmax, float nmax, int m, int n, float& x1, float& x2);
