#pragma once
// Room figures/: the figures and their network computations; it uses render/, curves/, state/ and console/.
// The figure menu, and the dialog and computation of each of the ten
// built-in figures and of the typed function, figure 11.
void kiesfiguur();

// Thrown where the user leaves figure 11 for the main menu: Escape at its
// function prompt, or during its computation. The figure menu puts the
// figure chosen before back; the main loop shows the main menu.
struct Terugnaarmenu {};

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
void berekeneigenfunctie();

// The network of the selected figure (1..11): its reading step, if any, then
// its computation. The grids must be dimensioned.
void berekenfiguur();
