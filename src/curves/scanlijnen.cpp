#include "curves/scanlijnen.h"

// PLACEHOLDER: stands in until the real page is built.
void scanlijnen() {}
// PLACEHOLDER: stands in until the real page is built.
void scanmodi() {}
