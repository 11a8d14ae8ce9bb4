#pragma once
// Room figures/: the figures and their network computations; it uses render/, curves/, state/ and console/.
// Figure 11, the typed function: the parts of its dialog that tests call.
#include <optional>
#include <string>

#include "figures/figuurlijsten.h"
#include "figures/formule.h"

// The default function of the dialog.
inline constexpr const char* eigenstandaard = "(X^2+1)/(X^2-1)";

// The one Dutch line that tells what is wrong with a typed function, and where.
std::string foutmelding(const Leesfout& f);

// A typed line (UTF-8) read as a function: the signs of mathematics taken
// for what they mean, at most 80 characters without the spaces around
// them; a fault's position counts the characters as typed.
struct Functielezing {
    Formule formule;
    Leesfout fout;
    bool goed() const { return fout.soort == Leesfout::geen; }
};
Functielezing leesfunctie(const std::string& getypt);

// fac's default for the function on its grid, as the prompt shows it: two
// significant digits, so that the network fills the screen about as the
// built-in figures' defaults do. Poles and outliers count for nothing: the
// size is a high percentile of max(|X|, |Y|) over every point of the
// network, against the largest value, which sizes the window. Nothing when
// no point has a finite value, or when Escape stopped the pass over the
// points (rekenrijen), which sets gestopt.
std::optional<std::string> eigenfactekst(const Eigenfunctie& e, float mmax, float nmax, bool* gestopt = nullptr);

// The grid point (m, n), in the plane of the form's variable: X, or Y for X = F(Y).
void eigenpunt(const Eigenfunctie& e, float mmax, float nmax, int m, int n, float& x1, float& x2);
