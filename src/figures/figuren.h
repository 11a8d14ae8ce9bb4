#pragma once
// Room figures/: the figures and their network computations; it uses render/, curves/, state/ and console/.
// The figure menu, and the dialog and computation of each of the ten
// built-in figures and of the typed function, figure 11.
void kiesfiguur();

// Set by a dialog that was left for the main menu (figure 11's: Escape at
// its function prompt or during its pass over the grid): the figure menu
// then puts the figure chosen before back, as it was.
extern bool dialoogverlaten;

void vraagcirkel();
void vraagdubbelhyperbool();
void vraagcosecans();
void vraagexponentieel();
void vraagparabool();
void vraagcosinus();
void vraagtangens();
void vraagsinuoid();
void vraagquadsin();
void vraagcubischeparabool();
void vraageigenfunctie();

void berekencirkel();
void berekendubbelhyperbool();
void leescosecans();
void berekencosecans();
void berekenexponentieel();
void berekenparabool();
void berekencosinus();
void leestangens();
void berekentangens();
void berekensinuoid();
void berekenquadsin();
void berekencubischeparabool();
// False when Escape stopped it: nothing is to be drawn.
bool berekeneigenfunctie();

// The network of the selected figure (1..11): its reading step, if any, then
// its computation. The grids must be dimensioned. False when the computation
// was stopped with Escape (figure 11): the main menu follows, nothing drawn.
bool berekenfiguur();
