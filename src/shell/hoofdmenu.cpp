#include "shell/paginas.h"
#include "shell/toestand.h"

// PLACEHOLDER: stands in until the real page is built. Always chooses " -> AFBEELDEN".
void hoofdmenu() { toestand.menukeuze = 0; }
