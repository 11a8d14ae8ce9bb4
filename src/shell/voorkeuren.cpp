#include "shell/paginas.h"

// PLACEHOLDER: stands in until the real page is built.
void voorkeuren() {}
// PLACEHOLDER: stands in until the real page is built.
void voorkeurenvervolg() {}
// PLACEHOLDER: stands in until the real page is built.
void kiesmelodie() {}
// PLACEHOLDER: stands in until the real page is built.
void kiesschermkleur() {}
// PLACEHOLDER: stands in until the real page is built.
void kiesaantalbeelden() {}
// PLACEHOLDER: stands in until the real page is built.
void kiesscanbeurten() {}
