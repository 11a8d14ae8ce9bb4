#include "render/roteer.h"

// PLACEHOLDER: stands in until the real page is built.
void roteer() {}
