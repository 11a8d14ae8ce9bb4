#include "figures/figuren.h"

// PLACEHOLDER: stands in until the real page is built.
void kiesfiguur() {}
