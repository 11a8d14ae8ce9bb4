#include "render/projectie.h"

Projectie projectie;

// PLACEHOLDER: stands in until the real page is built.
void initprojectie() {}
// PLACEHOLDER: stands in until the real page is built.
void projecteer() {}
// PLACEHOLDER: stands in until the real page is built.
void venster() {}
