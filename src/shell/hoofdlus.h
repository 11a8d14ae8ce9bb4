#pragma once
// Room shell/: the pages and the main loop; only app/ includes it.
// The program: start-up, the welcome pages, then the main loop for ever.
void programma();
// The main loop: menu, network, rotation series, signal, key; never returns.
void hoofdlus();
