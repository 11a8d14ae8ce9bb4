#include "figures/figuren.h"

// PLACEHOLDER: stands in until the real page is built.
void vraagcirkel() {}
// PLACEHOLDER: stands in until the real page is built.
void berekencirkel() {}
// PLACEHOLDER: stands in until the real page is built.
void vraagdubbelhyperbool() {}
// PLACEHOLDER: stands in until the real page is built.
void berekendubbelhyperbool() {}
// PLACEHOLDER: stands in until the real page is built.
void vraagparabool() {}
// PLACEHOLDER: stands in until the real page is built.
void berekenparabool() {}
// PLACEHOLDER: stands in until the real page is built.
void vraagcubischeparabool() {}
// PLACEHOLDER: stands in until the real page is built.
void berekencubischeparabool() {}
