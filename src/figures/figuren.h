#pragma once
// The figure menu, and the dialog and computation of each of the ten figures.
void kiesfiguur();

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

// The network of the selected figure (1..10): its reading step, if any, then
// its computation. The grids must be dimensioned.
void berekenfiguur();
