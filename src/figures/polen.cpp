#include "figures/figuren.h"

// PLACEHOLDER: stands in until the real page is built.
void vraagcosecans() {}
// PLACEHOLDER: stands in until the real page is built.
void berekencosecans() {}
// PLACEHOLDER: stands in until the real page is built.
void vraagtangens() {}
// PLACEHOLDER: stands in until the real page is built.
void berekentangens() {}
// PLACEHOLDER: stands in until the real page is built.
void leescosecans() {}
// PLACEHOLDER: stands in until the real page is built.
void leestangens() {}
