#include "figures/figuren.h"

// PLACEHOLDER: stands in until the real page is built.
void vraagsinuoid() {}
// PLACEHOLDER: stands in until the real page is built.
void berekensinuoid() {}
// PLACEHOLDER: stands in until the real page is built.
void vraagquadsin() {}
// PLACEHOLDER: stands in until the real page is built.
void berekenquadsin() {}
