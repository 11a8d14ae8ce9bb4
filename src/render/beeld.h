#pragma once
// Room render/: projecting and drawing frames and series; it uses curves/, state/ and console/.
// Drawing one frame of a rotation series: a figure frame or a null-figure frame.


void beeld();
void nulbeeld();
void parameterlijnen();
void eenheidsvlakken();
void eenheidsassen();
// Row 1 says that the series is paused, or no longer.
void pauzewoord(bool tonen);
