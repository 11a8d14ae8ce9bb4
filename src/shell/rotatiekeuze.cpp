#include "shell/paginas.h"

// PLACEHOLDER: stands in until the real page is built.
void kiesrotatie() {}
