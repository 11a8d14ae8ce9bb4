#pragma once
// Room curves/: drawn over a frame; it uses state/ and console/.
// Scanning the parameter curves of the frame, and the scan-modes page.
void scanlijnen();
void scanmodi();
