#pragma once
// Room shell/: the pages and the main loop; only app/ includes it.
// The pages of the shell.
void hoofdmenu();          // main menu: sets menukeuze; ends the program on " -> END"
void welkom();             // the four welcome pages
void kiesrotatie();        // rotation type choice
void voorkeuren();         // preference page 1
void voorkeurenvervolg();  // preference page 2
void kiesmelodie();
void kiesschermkleur();
void kiesaantalbeelden();
void kiesscanbeurten();
void kieslijnkleur();
