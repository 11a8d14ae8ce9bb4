#pragma once
// Room curves/: drawn over a frame; it uses state/ and console/.
// The characteristic curves of the current figure, lit up over the frame.
void karlijnen();
// Whether the current figure has characteristic curves to draw: 0, 8 and 9
// have none.
bool heeftkarlijnen();
