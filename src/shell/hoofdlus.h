#pragma once
// The program: start-up, the welcome pages, then the main loop for ever.
void programma();
// The main loop: menu, network, rotation series, signal, key; never returns.
void hoofdlus();
// The one-note signal that closes a series and answers Escape.
void signaaltoon();
// A melody of a menu or page: sounds only when kenmelodie is PLAY.
void melodie(const char* tune);
