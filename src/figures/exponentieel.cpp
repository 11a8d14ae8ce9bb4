#include "figures/figuren.h"

// PLACEHOLDER: stands in until the real page is built.
void vraagexponentieel() {}
// PLACEHOLDER: stands in until the real page is built.
void berekenexponentieel() {}
// PLACEHOLDER: stands in until the real page is built.
void vraagcosinus() {}
// PLACEHOLDER: stands in until the real page is built.
void berekencosinus() {}
