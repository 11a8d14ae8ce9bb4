#include "render/beeld.h"

Reeks reeks;

// PLACEHOLDER: stands in until the real page is built.
void beeld() {}
// PLACEHOLDER: stands in until the real page is built.
void nulbeeld() {}
// PLACEHOLDER: stands in until the real page is built.
void parameterlijnen() {}
// PLACEHOLDER: stands in until the real page is built.
void eenheidsvlakken() {}
// PLACEHOLDER: stands in until the real page is built.
void eenheidsassen() {}
