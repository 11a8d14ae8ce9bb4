#include "curves/karlijnen.h"

// PLACEHOLDER: stands in until the real page is built.
void karlijnen() {}
