#pragma once
// Scanning the parameter curves of the frame, and the scan-modes page.
void scanlijnen();
void scanmodi();
