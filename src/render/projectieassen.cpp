#include "render/projectieassen.h"

// PLACEHOLDER: stands in until the real page is built.
void kiesprojectieassen() {}
