#include "shell/keuzelus.h"

#include "console/console.h"

// PLACEHOLDER: stands in until the real page is built. Chooses the start index.
float keuzelus(const Keuzelijst& lijst) { return lijst.start; }

// PLACEHOLDER: stands in until the real page is built.
bool herhaling(const Key&, float) { return false; }
